#include "base/siteconfig.h"

#include "base/apppaths.h"
#include "base/jsonresource.h"

#include <QFile>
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
