#include "portfolio/stocklistorder.h"

#include <QSet>

#include <algorithm>

namespace StockListOrder {

namespace {
bool before(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}
} // namespace

int insertPosition(int count, const RowAt &rowAt, const QString &ticker) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (before(ticker, rowAt(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

bool containsExact(int count, const RowAt &rowAt, const QString &ticker) {
    for (int row = 0; row < count; ++row)
        if (rowAt(row) == ticker)
            return true;
    return false;
}

QStringList missing(const QStringList &rows, const QStringList &tickers) {
    QSet<QString> held(rows.cbegin(), rows.cend());
    QStringList added;
    for (const QString &ticker : tickers)
        if (!ticker.isEmpty() && !held.contains(ticker)) {
            held.insert(ticker);
            added.append(ticker);
        }
    return added;
}

QStringList sorted(QStringList rows) {
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

int rowAfterRemoval(int removedRow, int remainingCount) {
    if (removedRow < 0)
        return -1;
    return std::min(removedRow, remainingCount - 1);
}

} // namespace StockListOrder
