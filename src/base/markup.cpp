#include "base/markup.h"

#include <QUrl>

namespace Markup {

QString escaped(const QString &text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString encodedAddress(const QString &address) {
    const QUrl url(address, QUrl::TolerantMode);
    if (url.isValid())
        return QString::fromLatin1(url.toEncoded());
    // Not an address QUrl accepts (a blank in the host name): every character outside the
    // address syntax is encoded all the same.
    return QString::fromLatin1(QUrl::toPercentEncoding(address, "!#$%&'()*+,/:;=?@[]~"));
}

QString addressAttribute(const QString &address) {
    return escaped(encodedAddress(address));
}

} // namespace Markup
