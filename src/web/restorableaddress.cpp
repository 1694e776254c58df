#include "web/restorableaddress.h"

#include <QUrl>

QString RestorableAddress(const QString &stored, const NavigationRule &rule) {
    const QUrl url(stored, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return QString();
    if (scheme != "file" && url.host().isEmpty())
        return QString();
    return rule.verdict(url) == NavigationRule::Show ? stored : QString();
}
