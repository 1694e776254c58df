#pragma once

#include <QString>

/// The texts the copy commands put on the clipboard, built from the stored lists.
namespace PortfolioClipboard {

/// A stored list as the user reads it: "AOL|MSFT|YHOO|" gives "AOL, MSFT, YHOO".
QString tickersText(const QString &stored);
/// One "Portfolio #" n block (heading, tickers, blank line) for every portfolio whose stored
/// list is not empty; names are not used.
QString allPortfoliosText();

} // namespace PortfolioClipboard
