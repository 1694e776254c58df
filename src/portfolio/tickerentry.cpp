#include "portfolio/tickerentry.h"

namespace TickerEntry {

QStringList parse(const QString &text) {
    QString normalised = text.trimmed().toUpper();
    normalised.replace(',', ' ');
    QStringList tickers = normalised.split(' ', Qt::SkipEmptyParts);
    for (QString &ticker : tickers)
        ticker = ticker.trimmed();
    tickers.removeAll(QString());
    return tickers;
}

} // namespace TickerEntry
