#include "web/webprofile.h"

#include "base/apppaths.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace WebProfile {

namespace {
QWebEngineProfile *&profile() {
    static QWebEngineProfile *current = nullptr;
    return current;
}
} // namespace

QWebEngineProfile *instance() {
    if (!profile()) {
        auto *created = new QWebEngineProfile("Tallyglass");
        created->setPersistentStoragePath(AppPaths::programFile("webprofile"));
        created->setCachePath(AppPaths::programFile("webprofile/cache"));
        created->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        // Generated pages in the program folder show remote frames and images, but must not
        // read other local files.
        QWebEngineSettings *settings = created->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        // Pop-ups only from a user's click: a script opening hundreds of windows at once would
        // choke the page that opened them.
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        profile() = created;
    }
    return profile();
}

void release() {
    delete profile();
    profile() = nullptr;
}

} // namespace WebProfile
