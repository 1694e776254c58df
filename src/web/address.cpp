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
