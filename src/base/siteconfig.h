#pragma once

#include <QJsonObject>
#include <QString>

/// The program's configuration values: outside addresses (scheme and host), affiliate codes and
/// the like. Defaults are compiled in from data/sites.json; a `sites.json` in the program folder
/// overrides any of them by name, so a site that moves is mended without a rebuild.
///
/// In a default, "{site}" stands for the file URL of the shipped pages of the program's own web
/// site, so help and the first-start page work offline.
class SiteConfig {
public:
    /// The program's configuration, loaded at first use.
    static SiteConfig &instance();
    /// Reads the defaults and the user file again (tests change sites.json between starts).
    static void reload();

    /// The value of `name`, or `fallback` when neither file names it.
    QString value(const QString &name, const QString &fallback = QString()) const;

    /// Why the user's sites.json was ignored; empty when it was read or is absent.
    QString userFileError() const { return userFileError_; }

    /// Writes `name` := `value` into the user's sites.json and reads the configuration again,
    /// so the new value holds at once. Every other member of the file is kept, unknown ones
    /// too; the file is replaced whole or not at all. A file that cannot be read as a JSON
    /// object is first copied aside, and `damagedCopy` names the copy. False, with `problem`
    /// set, when the file cannot be written.
    static bool store(const QString &name, const QString &value, QString *problem,
                      QString *damagedCopy = nullptr);

    /// Members of `overrides` replace those of `defaults`; others are kept. Only text values
    /// are taken from the user file.
    static QJsonObject merge(const QJsonObject &defaults, const QJsonObject &overrides);

private:
    void load();

    QJsonObject values_;
    QString userFileError_;
};
