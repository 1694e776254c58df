#pragma once

#include "base/settingkey.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSettings>
#include <QString>
#include <memory>

/// One stored value by its section and key.
struct StoredSetting {
    QString section;
    QString key;
    QString value;

    /// `key` with a value in stored form.
    static StoredSetting of(const SettingKey &key, const QString &value) {
        return {key.section, key.name, value};
    }

    bool operator==(const StoredSetting &other) const {
        return section == other.section && key == other.key && value == other.value;
    }
};

/// The per-user settings store: text values by section and key in one INI file. Every write is
/// synced at once, so later reads in this run or the next see it; nothing is cached or deleted.
///
/// Each key type has one getter and one setter, converting as the program always has: flags
/// accept True/False and numbers (zero is false), numbers are decimal text. A stored value that
/// cannot be converted (a hand-edited or imported file) reads as the key's default instead of
/// stopping the program.
///
/// A file that cannot be read as it should (bytes that are no text, a NUL, UTF-16 or UTF-32 text,
/// text that is not UTF-8, a section header without its "]", a line that is neither a section,
/// a key and value, a comment nor blank) is found when the store opens: it is copied aside, then
/// rewritten with the settings that could be read, before anything else writes to it.
///
/// Each value that a write really changes is announced by `changed`, once it is saved, so the
/// part that owns a setting follows it whoever writes it (Browser Setup, an import).
class SettingsStore : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore() override;

    /// The program's store, at AppPaths::settingsFile() as it was at first use.
    static SettingsStore &instance();
    /// Drops the program's store so the next instance() opens the file afresh (a "restart").
    static void resetInstance();

    /// Stored text as it stands, for the settings transfer and for checks of the stored form.
    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    void write(const QString &section, const QString &key, const QString &value);
    /// Every value in order, the last of a key holding, then one sync: an import of thousands of
    /// keys rewrites the file once, not once a key.
    void write(const QList<StoredSetting> &values);
    /// The same by key; a missing key reads as its default in stored form.
    QString read(const SettingKey &key) const;
    void write(const SettingKey &key, const QString &value);
    QList<QPair<QString, QString>> readSection(const QString &section) const;

    QString text(const TextKey &key) const;
    bool flag(const FlagKey &key) const;
    /// A number rounded to a whole one; the default when it does not fit an int.
    int number(const NumberKey &key) const;
    /// A number with its fraction, for measures in twips and points.
    double real(const NumberKey &key) const;

    void setText(const TextKey &key, const QString &value);
    void setFlag(const FlagKey &key, bool value);
    void setNumber(const NumberKey &key, double value);

    /// A number in the stored form setNumber writes.
    static QString numberText(double value);

    /// False when the file cannot be written, or the last write could not be saved.
    bool isWritable() const;
    QString fileName() const;

    /// True when the file could not be read as it should when the store opened.
    bool wasDamaged() const { return damaged_; }
    /// Where the damaged file was copied; empty when it was not damaged or no copy could be made
    /// (then it was not rewritten by the store either).
    QString damagedCopy() const { return damagedCopy_; }

    /// The text-to-flag conversion: True/False in any case, or a number (zero is false).
    static bool toFlag(const QString &text, bool *ok);
    /// The text-to-number conversion of number(): decimal text rounded to a whole number;
    /// `defaultValue` for other text and for numbers that do not fit an int.
    static int toNumber(const QString &text, int defaultValue);

signals:
    /// The stored value of `key` ("Section/Name", as SettingKey::path() spells it) changed.
    void changed(const QString &key);

private:
    /// Sets the value unless it is stored already; true when it was set. Not synced.
    bool change(const QString &section, const QString &key, const QString &value);
    void rewriteReadable(const QByteArray &readable);

    std::unique_ptr<QSettings> settings_;
    bool damaged_ = false;
    QString damagedCopy_;
};

/// Shorthand for SettingsStore::instance().
inline SettingsStore &settings() {
    return SettingsStore::instance();
}
