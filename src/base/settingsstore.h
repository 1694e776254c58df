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
/// The typed readers convert as the program always has: flags accept True/False and numbers
/// (zero is false), numbers are decimal text. A stored value that cannot be converted (a
/// hand-edited or imported file) reads as the key's default instead of stopping the program.
class SettingsStore {
public:
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore();

    /// The program's store, at AppPaths::settingsFile() as it was at first use.
    static SettingsStore &instance();
    /// Drops the program's store so the next instance() opens the file afresh (a "restart").
    static void resetInstance();

    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    void write(const QString &section, const QString &key, const QString &value);
    QList<QPair<QString, QString>> readSection(const QString &section) const;

    QString text(const SettingKey &key) const;
    bool flag(const SettingKey &key) const;
    int number(const SettingKey &key) const;
    double real(const SettingKey &key) const;

    void setText(const SettingKey &key, const QString &value);
    void setFlag(const SettingKey &key, bool value);
    void setNumber(const SettingKey &key, qint64 value);

    /// False when the last write could not be saved (read-only file or folder).
    bool isWritable() const;
    QString fileName() const;

    /// The text-to-flag conversion: True/False in any case, or a number (zero is false).
    static bool toFlag(const QString &text, bool *ok);
    static QString fromFlag(bool value) { return value ? "True" : "False"; }

private:
    std::unique_ptr<QSettings> settings_;
};

/// Shorthand for SettingsStore::instance().
inline SettingsStore &settings() {
    return SettingsStore::instance();
}
