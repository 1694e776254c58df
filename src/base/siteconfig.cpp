#include "base/siteconfig.h"

#include "base/apppaths.h"
#include "base/damagedcopy.h"
#include "base/jsonresource.h"
#include "base/recordfile.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QUrl>
#include <memory>

namespace {
std::unique_ptr<SiteConfig> &programConfig() {
    static std::unique_ptr<SiteConfig> config;
    return config;
}
} // namespace

SiteConfig &SiteConfig::instance() {
    auto &config = programConfig();
    if (!config) {
        config = std::make_unique<SiteConfig>();
        config->load();
    }
    return *config;
}

void SiteConfig::reload() {
    programConfig().reset();
}

QJsonObject SiteConfig::merge(const QJsonObject &defaults, const QJsonObject &overrides) {
    QJsonObject merged = defaults;
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        if (it.value().isString())
            merged.insert(it.key(), it.value());
    return merged;
}

bool SiteConfig::store(const QString &name, const QString &value, QString *problem,
                       QString *damagedCopy) {
    const QString path = AppPaths::programFile("sites.json");
    QJsonObject values;
    QFile current(path);
    if (current.exists()) {
        QString reason;
        if (current.open(QIODevice::ReadOnly))
            values = parseJsonObject(current.readAll(), &reason);
        else
            reason = current.errorString();
        current.close();
        if (!reason.isEmpty()) {
            const QString copy = KeepDamagedCopy(path, QDateTime::currentDateTime());
            if (copy.isEmpty()) {
                *problem = path + ": " + reason;
                return false;
            }
            if (damagedCopy)
                *damagedCopy = copy;
        }
    }
    values.insert(name, value);
    QString reason;
    if (!ReplaceWholeFile(path, QJsonDocument(values).toJson(QJsonDocument::Indented), &reason)) {
        *problem = path + ": " + reason;
        return false;
    }
    reload();
    return true;
}

void SiteConfig::load() {
    const QJsonObject defaults = loadJsonResource(":/data/sites.json");
    QJsonObject overrides;
    QFile userFile(AppPaths::programFile("sites.json"));
    if (userFile.exists()) {
        if (userFile.open(QIODevice::ReadOnly)) {
            QString reason;
            overrides = parseJsonObject(userFile.readAll(), &reason);
            if (!reason.isEmpty())
                userFileError_ = userFile.fileName() + ": " + reason;
        } else {
            userFileError_ = userFile.fileName() + ": " + userFile.errorString();
        }
    }
    values_ = merge(defaults, overrides);
}

QString SiteConfig::value(const QString &name, const QString &fallback) const {
    const QJsonValue found = values_.value(name);
    if (!found.isString())
        return fallback;
    QString text = found.toString();
    if (text.contains("{site}")) {
        const QString siteUrl = QUrl::fromLocalFile(AppPaths::siteFolder()).toString();
        text.replace("{site}", siteUrl);
    }
    return text;
}
