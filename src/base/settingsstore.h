#pragma once

#include "base/settingkey.h"

#include <QList>
#include <QPair>
#include <QSettings>
#include <QString>
#include <memory>

/// The per-user settings store: text values by section and key in one INI file. Every write is
/// synced at once, so later reads in this run or the next see it; nothing is cached or deleted.
///
/// Each key type has one getter and one setter, converting as the program always has: flags
/// accept True/False and numbers (zero is false), numbers are decimal text. A stored value that
/// cannot be converted (a hand-edited or imported file) reads as the key's default instead of
/// stopping the program.
class SettingsStore {
public:
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore();

    /// The program's store, at AppPaths::settingsFile() as it was at first use.
    static SettingsStore &instance();
    /// Drops the program's store so the next instance() opens the file afresh (a "restart").
    static void resetInstance();

    /// Stored text as it stands, for the settings transfer and for checks of the stored form.
    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    void write(const QString &section, const QString &key, const QString &value);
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

    /// False when the last write could not be saved (read-only file or folder).
    bool isWritable() const;
    QString fileName() const;

    /// The text-to-flag conversion: True/False in any case, or a number (zero is false).
    static bool toFlag(const QString &text, bool *ok);

private:
    std::unique_ptr<QSettings> settings_;
};

/// Shorthand for SettingsStore::instance().
inline SettingsStore &settings() {
    return SettingsStore::instance();
}
