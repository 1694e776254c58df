#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/// The quote service's multi-quote page, which shows many tickers at once: the Query Portfolio
/// link, the portfolio view repeat and the condensed page all ask it for the same list.
namespace MultiQuote {

/// The tickers of the page joined by "+": with `allPortfolios`, the stored lists of portfolios
/// 1 to 10 in their stored case (a ticker held twice is listed twice), otherwise `rows` in
/// lower case. Nothing when there is no ticker at all; "" when there are only empty ones.
std::optional<QString> symbolList(const QStringList &rows, bool allPortfolios);

/// QuoteServiceBase + "/quotes?symbols=" + `symbols` + "&d=" + `viewCode`.
QString address(const QString &symbols, const QString &viewCode);

} // namespace MultiQuote
