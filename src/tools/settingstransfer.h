#pragma once

#include "base/settingkey.h"
#include "base/settingsstore.h"

#include <QList>
#include <QString>
#include <optional>

/// The settings export file "FCBXport.fcb" in the program folder, which moves every setting of
/// sections "Settings" and "Colors" to another computer. One line per setting, ended by CR LF:
/// ">>>>" section ">><<" key "<<>>" value "<<<<", the value as stored, without escaping, so a
/// value holding "<<<<" is cut there when read back.
///
/// The file comes from wherever the user found it, so an import stores nothing but the program's
/// own keys of the two sections, under the names the program spells them, and no value longer
/// than LongestValue. Settings that name a program to run are listed apart, for the user to
/// keep or leave out.
namespace SettingsTransfer {

inline const QString FileName = QStringLiteral("FCBXport.fcb");
/// Longer values are not imported: each would be rewritten at every later settings write.
inline constexpr qsizetype LongestValue = 64 * 1024;

using Entry = StoredSetting;

/// The two sections an export writes and an import may set, in file order.
QList<QString> sections();

/// Every setting of the two sections, "Settings" first, each in the order the store lists them.
QList<Entry> storedEntries(const SettingsStore &store);

/// The file's text for `entries`.
QString exportText(const QList<Entry> &entries);

/// The program's key of section and key names as a file spells them, in any letter case; none
/// for anything else.
std::optional<SettingKey> knownKey(const QString &section, const QString &key);

/// A setting whose end mark is damaged: its value ran over the line end into the line of the
/// next known setting, so it ends at that line end and its value cannot be trusted.
struct Damaged {
    /// 1 for the file's first line.
    int line = 0;
    Entry entry;

    bool operator==(const Damaged &other) const {
        return line == other.line && entry == other.entry;
    }
};

struct Parsed {
    /// The settings read whole, names as the file spells them, in file order.
    QList<Entry> entries;
    QList<Damaged> damaged;
    /// False when the text ends inside a setting: a ">>>>" without all the markers after it.
    /// Reading stops there; the settings before it are read.
    bool complete = true;
};

/// The settings of the file's text. A value runs to the next "<<<<", or to the end of a line
/// followed by a line that begins a known setting; a value that ends in "<" of its own keeps it,
/// since the line's four are the last of the run.
Parsed parse(const QString &text);

/// An entry of the file that an import leaves out.
struct Unused {
    enum class Reason { UnknownKey, TooLong };
    Entry entry;
    Reason reason;
};

/// A program that the imported settings would have the program run, new to the store: the
/// "Calculator" setting, or a custom link that runs a program.
struct Program {
    /// "Calculator", or the custom link's caption.
    QString name;
    QString command;
    /// The keys left as they are when the program is not kept: the setting, or all of the link's.
    QList<SettingKey> keys;
};

/// What importing a file does to a store.
struct Plan {
    /// The settings to store, named as the program spells them, in file order.
    QList<Entry> values;
    QList<Program> programs;
    QList<Unused> unused;
    QList<Damaged> damaged;
    bool complete = true;
    /// The user chose not to keep the programs.
    bool programsLeftOut = false;

    /// Leaves the programs' keys as they are stored.
    void leaveProgramsOut();
};

/// The plan for importing `text` into `store`.
Plan plan(const QString &text, const SettingsStore &store);

/// Stores the plan's values, all of them, then syncs once.
void importPlan(SettingsStore &store, const Plan &plan);

/// The text of the import file found at a path, or why there is none.
struct FileText {
    enum class Status { Text, Missing, Folder, Unreadable, Empty };
    Status status = Status::Missing;
    QString text;
    /// Why it could not be read, for Unreadable.
    QString error;
};

/// Reads the file at `path`: UTF-8, Latin-1 where it is not, or UTF-16 or UTF-32 by its
/// byte-order mark.
FileText readFile(const QString &path);

/// Writes the export of `store` to `path` in one piece, replacing any earlier file. False, with
/// the reason in `error`, when it could not be written.
bool exportFile(const SettingsStore &store, const QString &path, QString *error);

} // namespace SettingsTransfer
