#include "web/webprofile.h"

#include "base/apppaths.h"
#include "web/downloadsaver.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace WebProfile {

namespace {
const QString StorageName = QStringLiteral("Tallyglass");

/// Qt sets a named profile up at a default place, a QtWebEngine folder in the application's data
/// folder (the default program folder), and writes a preferences file there before it can be
/// told where the profile lives. While the profile is made, that place is a folder of the cache.
QWebEngineProfile *createProfile() {
    // The engine starts under the program's own name.
    QWebEngineProfile::defaultProfile();
    const QString name = QCoreApplication::applicationName();
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QCoreApplication::setApplicationName(data.relativeFilePath(AppPaths::cacheFolder() + "/setup"));
    auto *created = new QWebEngineProfile(StorageName);
    QCoreApplication::setApplicationName(name);
    return created;
}

QWebEngineProfile *&profile() {
    static QWebEngineProfile *current = nullptr;
    return current;
}
} // namespace

QWebEngineProfile *instance() {
    if (!profile()) {
        // The engine describes its set-up at every start; a user's QT_LOGGING_RULES still
        // turns it back on, since those rules take precedence over these.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\n"
                                                        "qt.webenginecontext.info=false"));
        QWebEngineProfile *created = createProfile();
        created->setPersistentStoragePath(AppPaths::programFile("webprofile"));
        created->setCachePath(AppPaths::cacheFolder());
        created->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        // Generated pages in the program folder show remote frames and images, and a Multi Link
        // page frames the program's own chart pages. Nothing local reads files with this: the
        // navigation rule admits only the program's own files as pages and frames, and every
        // page the program writes forbids script.
        QWebEngineSettings *settings = created->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        // Pop-ups only from a user's click: a script opening hundreds of windows at once would
        // choke the page that opened them.
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        // An annual report in PDF opens in the tab; the viewer is the engine's only plugin.
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
        new DownloadSaver(created);
        profile() = created;
    }
    return profile();
}

void release() {
    delete profile();
    profile() = nullptr;
}

} // namespace WebProfile
