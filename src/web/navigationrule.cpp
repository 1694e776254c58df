#include "web/navigationrule.h"

#include "base/apppaths.h"
#include "base/siteconfig.h"

#include <QDir>
#include <QFileInfo>

NavigationRule::NavigationRule(const QStringList &localFolders)
    : localFolders_(localFolders) {}

NavigationRule NavigationRule::forProgram() {
    QStringList folders = {AppPaths::programFolder(), AppPaths::siteFolder()};
    // A deployment may keep its own site's pages in another local folder.
    const QUrl ownSite(SiteConfig::instance().value("OwnSiteBase"));
    if (ownSite.isLocalFile())
        folders << ownSite.toLocalFile();
    return NavigationRule(folders);
}

NavigationRule::Verdict NavigationRule::verdict(const QUrl &url, Place place) const {
    if (!url.isValid())
        return Refuse;
    if (place == Frame && isFrameOnly(url))
        return Show;
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return Show;
    if (scheme == "about" && url.path() == "blank")
        return Show;
    if (scheme == "mailto")
        return Desktop;
    if (scheme == "file" && isShownFile(url))
        return Show;
    return Refuse;
}

bool NavigationRule::isFrameOnly(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == "about")
        return url.path() == "srcdoc";
    if (scheme != "blob")
        return false;
    // A blob's address names the origin that made it; one made by a local page is refused.
    const QString origin = QUrl(url.path()).scheme().toLower();
    return origin == "http" || origin == "https";
}

bool NavigationRule::isShownFile(const QUrl &url) const {
    const QString path = url.toLocalFile();
    if (!url.host().isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return false;
    // The folders are resolved only here: web addresses, nearly every navigation, need no disk.
    for (const QString &folder : localFolders_) {
        QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty() || !QFileInfo(root).isDir())
            continue;
        if (!root.endsWith('/'))
            root += '/';
        if (canonical.startsWith(root))
            return true;
    }
    return false;
}
