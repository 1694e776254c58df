/*
 * Works out the address to offer in place of a checked link, and fills a ticker back into such an
 * address. offered() starts from where the check landed, or from the old address if it did not
 * move, and turns the ticker into placeholders so the override serves other tickers too.
 * withTicker() goes the opposite way, for overrides of that same kind.
 */
#include "tools/linkrepoint.h"

#include "base/placeholders.h"
#include "web/address.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
QString baseOf(const QUrl &url) {
    return url
        .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                  QUrl::RemoveUserInfo)
        .toString();
}

/// `text` with each `ticker` that no letter or digit adjoins replaced by `placeholder`, so
/// that a short ticker ("A", "T") leaves the words around it alone.
QString standingAlone(QString text, const QString &ticker, QLatin1String placeholder, int *found) {
    // The ticker is escaped so that the dot in "BRK.B" matches only a dot. The two look-arounds
    // consume nothing, so the characters beside the ticker stay.
    const QRegularExpression alone("(?<![A-Za-z0-9])" + QRegularExpression::escape(ticker) +
                                   "(?![A-Za-z0-9])");
    // The search goes on behind the inserted placeholder, so its own letters are not searched. In
    // "/A/" the match is at 1, and the nine letters of UCASETICK put the next search at 10.
    for (QRegularExpressionMatch match = alone.match(text); match.hasMatch();
         match = alone.match(text, match.capturedStart() + placeholder.size())) {
        text.replace(match.capturedStart(), match.capturedLength(), placeholder);
        ++*found;
    }
    return text;
}

/// `url` with the ticker turned back into its placeholders in its path and query (never its
/// host); `found` counts how many were.
QString withPlaceholders(const QUrl &url, const QString &ticker, int *found) {
    const QString base = baseOf(url);
    QString rest = url.toString().mid(base.size());
    rest = standingAlone(rest, ticker.toUpper(), QLatin1String("UCASETICK"), found);
    // A ticker without letters is spelled alike in both cases, and the first pass has already
    // replaced it.
    if (ticker.toLower() != ticker.toUpper())
        rest = standingAlone(rest, ticker.toLower(), QLatin1String("LCASETICK"), found);
    return base + rest;
}
} // namespace

QString LinkRepoint::offered(const LinkTarget &target, const LinkResult &result,
                             const QString &ticker) {
    const bool moved = result.verdict == LinkVerdict::Moved;
    const QUrl old = AddressToUrl(target.address);
    const QUrl landed = AddressToUrl(moved ? result.detail : target.address);
    // A base override stores no path, so just the site that answered is offered.
    if (target.overrideKind == LinkTarget::Override::Base)
        return baseOf(landed);
    if (target.overrideKind != LinkTarget::Override::AddressWithTicker || ticker.isEmpty())
        return moved ? result.detail : target.address;
    int found = 0;
    if (!moved)
        return withPlaceholders(old, ticker, &found);
    const QString finalText = withPlaceholders(landed, ticker, &found);
    // The landing address names the ticker, so it can serve as a pattern for others as it is.
    if (found > 0)
        return finalText;
    QUrl onNewHost = old;
    onNewHost.setScheme(landed.scheme());
    onNewHost.setHost(landed.host());
    onNewHost.setPort(landed.port());
    return withPlaceholders(onNewHost, ticker, &found);
}

QString LinkRepoint::withTicker(const LinkTarget &target, const QString &value,
                                const QString &ticker) {
    if (target.overrideKind != LinkTarget::Override::AddressWithTicker)
        return value;
    // For "ibm" the call passes "IBM", "ibm" and "i"; an empty ticker passes three empty strings.
    const QString lower = ticker.toLower();
    return FillTickerPlaceholders(value, ticker.toUpper(), lower, lower.left(1));
}
