#include "tools/linkrepoint.h"

#include "base/placeholders.h"
#include "web/address.h"

#include <QUrl>

namespace {
QString baseOf(const QString &address) {
    const QUrl url = AddressToUrl(address);
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                        QUrl::RemoveUserInfo)
        .toString();
}
} // namespace

QString LinkRepoint::offered(const LinkTarget &target, const LinkResult &result,
                             const QString &ticker) {
    const QString address =
        result.verdict == LinkVerdict::Moved ? result.detail : target.address;
    if (target.overrideKind == LinkTarget::Override::Base)
        return baseOf(address);
    if (target.overrideKind != LinkTarget::Override::AddressWithTicker || ticker.isEmpty())
        return address;
    QString text = address;
    text.replace(ticker.toUpper(), QLatin1String("UCASETICK"));
    if (ticker.toLower() != ticker.toUpper())
        text.replace(ticker.toLower(), QLatin1String("LCASETICK"));
    return text;
}

QString LinkRepoint::withTicker(const LinkTarget &target, const QString &value,
                                const QString &ticker) {
    if (target.overrideKind != LinkTarget::Override::AddressWithTicker)
        return value;
    const QString lower = ticker.toLower();
    return FillTickerPlaceholders(value, ticker.toUpper(), lower, lower.left(1));
}
