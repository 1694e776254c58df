#include "web/address.h"

#include <QDir>

namespace {
bool hasOpaqueScheme(const QString &text) {
    static const char *const Schemes[] = {"mailto:", "about:", "javascript:", "data:", "news:"};
    for (const char *scheme : Schemes)
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

QUrl AddressToUrl(const QString &address) {
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    if (text.contains("://") || hasOpaqueScheme(text))
        return QUrl(text, QUrl::TolerantMode);
    if (QDir::isAbsolutePath(text) && !text.startsWith("//"))
        return QUrl::fromLocalFile(text);
    return QUrl("http://" + text, QUrl::TolerantMode);
}

bool IsWebScheme(const QUrl &url) {
    static const QStringList Schemes = {"http", "https", "file", "about",
                                        "data", "qrc",   "blob", "javascript"};
    return Schemes.contains(url.scheme().toLower());
}

QUrl FollowableUrl(const QString &href, const QUrl &page) {
    const QString text = href.trimmed();
    const QUrl link(text, QUrl::TolerantMode);
    if (text.isEmpty() || !link.isValid())
        return QUrl();
    const QUrl url = page.resolved(link);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    return url;
}
