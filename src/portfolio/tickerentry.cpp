#include "portfolio/tickerentry.h"

namespace TickerEntry {

QStringList parse(const QString &text) {
    QString normalised = text.trimmed().toUpper();
    // "|" ends a ticker in the stored list, so it separates like a comma.
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('|')})
        normalised.replace(separator, QLatin1Char(' '));
    QStringList tickers = normalised.split(' ', Qt::SkipEmptyParts);
    for (QString &ticker : tickers)
        ticker = ticker.trimmed();
    tickers.removeAll(QString());
    return tickers;
}

} // namespace TickerEntry
