#include "testmain.h"

#include "base/apppaths.h"
#include "base/jsonresource.h"
#include "base/settingsstore.h"
#include "base/siteconfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

namespace TestSupport {

namespace {
std::unique_ptr<QTemporaryDir> &currentHome() {
    static std::unique_ptr<QTemporaryDir> home;
    return home;
}
} // namespace

void prepareWebApplication() {
    prepareEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("Tallyglass");
}

void prepareEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    // The web cache lies outside the program folder: a test's goes to a place of its own too.
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-background-networking --disable-component-update --no-first-run "
            "--disable-gpu");
    freshHome();
}

QString freshHome() {
    currentHome() = std::make_unique<QTemporaryDir>();
    qputenv("TALLYGLASS_HOME", currentHome()->path().toLocal8Bit());
    SettingsStore::resetInstance();
    SiteConfig::reload();
    return currentHome()->path();
}

void writeSitesJson(const QByteArray &json) {
    QFile file(AppPaths::programFile("sites.json"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(json);
    file.close();
    SiteConfig::reload();
}

QByteArray outsideSitesOn(const QString &base) {
    const QJsonObject defaults = loadJsonResource(":/data/sites.json");
    QJsonObject outside;
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        if (it.value().toString().startsWith("http"))
            outside.insert(it.key(), base);
    return QJsonDocument(outside).toJson();
}

} // namespace TestSupport
