#include "web/address.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
/// True when the text begins with a scheme. "host:8080/path" begins like one ("name:"), but
/// digits alone up to the path make it a host and port.
bool beginsWithScheme(const QString &text) {
    static const QRegularExpression Scheme(
        QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+(?:[/?#]|$))"));
    return Scheme.match(text).hasMatch();
}
} // namespace

QUrl AddressToUrl(const QString &address) {
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    if (beginsWithScheme(text))
        return QUrl(text, QUrl::TolerantMode);
    // A path from the root; QDir::isAbsolutePath would also take ":name", a Qt resource.
    if (text.startsWith('/') && !text.startsWith("//"))
        return QUrl::fromLocalFile(text);
    return QUrl("http://" + text, QUrl::TolerantMode);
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
