#pragma once

#include <QList>
#include <QString>

/// Portfolios written for a spreadsheet or another program, and for reading back: UTF-8
/// comma-separated text with the header "Portfolio,Ticker,Note", a row for each ticker in
/// stored order with its note as the notes file holds it, lines ending CR LF. A portfolio
/// without tickers is a row of its name alone, so its name comes back too.
namespace PortfolioFileWriter {

/// The text for `portfolios` (numbers 1..10), in the order given.
QString text(const QList<int> &portfolios);
/// Writes that text to `path` in one atomic step; false with the reason in `problem` when the
/// file cannot be written.
bool write(const QString &path, const QList<int> &portfolios, QString *problem);
/// How many tickers `portfolios` hold, for what is said after writing them.
int tickerCount(const QList<int> &portfolios);

} // namespace PortfolioFileWriter
