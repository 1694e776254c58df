#pragma once

#include <QList>
#include <QString>

class SettingsStore;

/// The settings export file "FCBXport.fcb" in the program folder, which moves every setting of
/// sections "Settings" and "Colors" to another computer. One line per setting, ended by CR LF:
/// ">>>>" section ">><<" key "<<>>" value "<<<<", the value as stored, without escaping, so a
/// value holding "<<<<" is cut there when read back.
///
/// The file comes from wherever the user found it, so reading it stores nothing but keys of the
/// two sections, and only under plain names. What it stores is kept as it is: a custom link
/// that runs a program or names a Multi Link file is only a setting until the user clicks it.
namespace SettingsTransfer {

inline const QString FileName = QStringLiteral("FCBXport.fcb");

struct Entry {
    QString section;
    QString key;
    QString value;

    bool operator==(const Entry &other) const {
        return section == other.section && key == other.key && value == other.value;
    }
};

/// The two sections an export writes and an import may set, in file order.
QList<QString> sections();

/// Every setting of the two sections, "Settings" first, each in the order the store lists them.
QList<Entry> storedEntries(const SettingsStore &store);

/// The file's text for `entries`.
QString exportText(const QList<Entry> &entries);

struct Parsed {
    QList<Entry> entries;
    /// False when the text ends inside a setting: a ">>>>" without all the markers after it.
    /// Reading stops there; the settings before it are read.
    bool complete = true;
};

/// The settings of the file's text, in file order. A value runs to the next "<<<<"; a value
/// that ends in "<" of its own keeps it, since the line's four are the last of the run.
Parsed parse(const QString &text);

/// Whether an import may store `entry`: a key of "Settings" or "Colors" with a name that is no
/// path (no "/" or "\").
bool importable(const Entry &entry);

struct Imported {
    /// How many settings were stored.
    int stored = 0;
    /// As Parsed::complete.
    bool complete = true;
};

/// Stores the importable settings of `text`, in file order.
Imported importText(SettingsStore &store, const QString &text);

/// Writes the export of `store` to `path` in one piece, replacing any earlier file. False, with
/// the reason in `error`, when it could not be written.
bool exportFile(const SettingsStore &store, const QString &path, QString *error);

} // namespace SettingsTransfer
