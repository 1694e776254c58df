#include "portfolio/portfoliostore.h"

#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliokeys.h"

namespace PortfolioStore {

QString stockText(int portfolio) {
    return settings().text(Setting::Stocks(portfolio));
}

void setStockText(int portfolio, const QString &text) {
    settings().setText(Setting::Stocks(portfolio), text);
}

void appendStockText(int portfolio, const QString &text) {
    QString stored = stockText(portfolio);
    if (!stored.isEmpty() && !stored.endsWith('|'))
        stored += '|';
    setStockText(portfolio, stored + text);
}

QString name(int portfolio) {
    return settings().text(Setting::PortName(portfolio));
}

void setName(int portfolio, const QString &name) {
    settings().setText(Setting::PortName(portfolio), name);
}

QStringList parse(const QString &stored) {
    if (stored.isEmpty())
        return {};
    QStringList rows = stored.split('|');
    if (stored.endsWith('|'))
        rows.removeLast();
    return rows;
}

QString format(const QStringList &rows) {
    QString text;
    for (const QString &row : rows)
        text += row.trimmed() + '|';
    return text;
}

QStringList onlyIn(int current, const QStringList &tickers) {
    QString others;
    for (int portfolio = 1; portfolio <= Count; ++portfolio)
        if (portfolio != current)
            others += stockText(portfolio);
    QStringList only;
    for (const QString &ticker : tickers)
        if (!ticker.isEmpty() && !others.contains(ticker))
            only.append(ticker);
    return only;
}

} // namespace PortfolioStore
