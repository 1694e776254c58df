#pragma once

#include <QString>
#include <QStringList>

/// The ten portfolios as the settings store keeps them: a name under "PortName" n and the
/// tickers under "Stocks" n, each ticker followed by "|". Only the current portfolio lives in
/// the stock list; the others exist only here.
namespace PortfolioStore {

inline constexpr int Count = 10;

QString stockText(int portfolio);
void setStockText(int portfolio, const QString &text);
/// Adds `text` (tickers each followed by "|") after the stored list of `portfolio`. A stored
/// list that lacks its final "|" (an imported one) gets it first, so no two tickers run together.
void appendStockText(int portfolio, const QString &text);

QString name(int portfolio);
void setName(int portfolio, const QString &name);

/// The rows of a stored list, in stored order. A list without the final "|" keeps its last
/// ticker; rows between two bars are empty rows.
QStringList parse(const QString &stored);
/// The stored form of `rows`: each trimmed and followed by "|".
QString format(const QStringList &rows);

/// Those of `tickers` (empty ones left out) that occur nowhere in the stored lists of the
/// portfolios other than `current`, in order. A plain text search: IBM is found in IBMX.
QStringList onlyIn(int current, const QStringList &tickers);

} // namespace PortfolioStore
