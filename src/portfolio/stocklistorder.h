#pragma once

#include <QString>
#include <QStringList>
#include <functional>

/// The stock list's order: ascending without regard to letter case, a new row going after the
/// rows that equal it but for case. Duplicates are judged exactly, letter case included.
namespace StockListOrder {

using RowAt = std::function<QString(int)>;

/// Where `ticker` goes among `count` rows already in order.
int insertPosition(int count, const RowAt &rowAt, const QString &ticker);
/// Whether some row equals `ticker` exactly.
bool containsExact(int count, const RowAt &rowAt, const QString &ticker);
/// The tickers of `tickers` that no row equals, each once, in the order given.
QStringList missing(const QStringList &rows, const QStringList &tickers);
/// `rows` in list order, as adding them one by one would leave them.
QStringList sorted(QStringList rows);
/// The row to select after row `removedRow` was removed and `remainingCount` rows are left: the
/// row that followed it, or the new last row; -1 when none is left or none was selected.
int rowAfterRemoval(int removedRow, int remainingCount);

} // namespace StockListOrder
