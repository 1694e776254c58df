/*
 * Writes stored portfolios as comma-separated text with a header and one row per ticker. text()
 * builds the whole content in memory before write() hands it over to replace the file.
 */
#include "portfolio/portfoliofilewriter.h"

#include "base/recordfile.h"
#include "base/textcodec.h"
#include "portfolio/exportcell.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickernotes.h"

namespace PortfolioFileWriter {

namespace {
const QString LineEnd = QStringLiteral("\r\n");

// The order matters: quoted() has to see the value as guarded() left it.
QString cell(const QString &value) {
    return ExportCell::quoted(ExportCell::guarded(value));
}

QString row(const QString &portfolio, const QString &ticker, const QString &note) {
    return cell(portfolio) + QLatin1Char(',') + cell(ticker) + QLatin1Char(',') + cell(note) +
           LineEnd;
}

// Blank entries are dropped here, for text() and tickerCount() alike, so the reported count
// matches the ticker rows written.
QStringList tickersOf(int portfolio) {
    QStringList tickers = PortfolioStore::parse(PortfolioStore::stockText(portfolio));
    for (QString &ticker : tickers)
        ticker = ticker.trimmed();
    tickers.removeAll(QString());
    return tickers;
}
} // namespace

QString text(const QList<int> &portfolios) {
    const QHash<QString, QString> notes = RecordValues(TickerNotes::FileName);
    QString written = QStringLiteral("Portfolio,Ticker,Note") + LineEnd;
    for (int portfolio : portfolios) {
        const QString name = PortfolioStore::name(portfolio);
        const QStringList tickers = tickersOf(portfolio);
        // An empty portfolio still gets a row, holding just its name. Two portfolios with three
        // tickers and none give four rows, while tickerCount() says 3.
        if (tickers.isEmpty())
            written += row(name, QString(), QString());
        for (const QString &ticker : tickers)
            written += row(name, ticker, notes.value(ticker));
    }
    return written;
}

bool write(const QString &path, const QList<int> &portfolios, QString *problem) {
    return ReplaceWholeFile(path, TextCodec::encode(text(portfolios)), problem);
}

int tickerCount(const QList<int> &portfolios) {
    int count = 0;
    for (int portfolio : portfolios)
        count += int(tickersOf(portfolio).size());
    return count;
}

} // namespace PortfolioFileWriter
