#include "portfolio/portfolioclipboard.h"

#include "portfolio/portfoliostore.h"

namespace PortfolioClipboard {

QString tickersText(const QString &stored) {
    return PortfolioStore::parse(stored).join(QStringLiteral(", "));
}

QString allPortfoliosText() {
    QString text;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio) {
        const QString stored = PortfolioStore::stockText(portfolio);
        if (stored.isEmpty())
            continue;
        text += "Portfolio #" + QString::number(portfolio) + '\n' + tickersText(stored) + "\n\n";
    }
    return text;
}

} // namespace PortfolioClipboard
