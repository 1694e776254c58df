#include "web/address.h"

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
    // A path from the root; QDir::isAbsolutePath would also take ":name", a Qt resource.
    if (text.startsWith('/') && !text.startsWith("//"))
        return QUrl::fromLocalFile(text);
    return QUrl("http://" + text, QUrl::TolerantMode);
}

bool IsWebScheme(const QUrl &url) {
    static const QStringList Schemes = {"http", "https", "file", "about",
                                        "data", "qrc",   "blob", "javascript"};
    return Schemes.contains(url.scheme().toLower());
}
