#include "portfolio/multiquote.h"

#include "base/siteconfig.h"
#include "portfolio/portfoliostore.h"

namespace MultiQuote {

std::optional<QString> symbolList(const QStringList &rows, bool allPortfolios) {
    QString list;
    if (allPortfolios) {
        for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
            list += PortfolioStore::stockText(portfolio);
        list.replace(QLatin1Char('|'), QLatin1Char('+'));
    } else {
        for (const QString &row : rows)
            list += row.toLower() + QLatin1Char('+');
    }
    if (list.isEmpty())
        return std::nullopt;
    list.chop(1);
    return list;
}

QString address(const QString &symbols, const QString &viewCode) {
    return SiteConfig::instance().value("QuoteServiceBase") + QStringLiteral("/quotes?symbols=") +
           symbols + QStringLiteral("&d=") + viewCode;
}

} // namespace MultiQuote
