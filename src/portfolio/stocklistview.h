#pragma once

#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

class QListWidget;

/// The current portfolio's rows as the stock list shows them: kept in list order, one selected
/// row at most. The list widget is the only copy of the current portfolio in memory.
class StockListView {
public:
    explicit StockListView(QListWidget *list);

    int count() const;
    QString row(int index) const;
    QStringList rows() const;
    /// The stored form of the rows, ready for "Stocks" n.
    QString storedText() const;

    /// -1 when no row is selected.
    int selectedRow() const;
    /// Selects `index`; -1 or a row past the end leaves none selected.
    void selectRow(int index);
    /// The index of the first row shown.
    int topRow() const;
    /// Gives row `index` the text a screen reader tells of it, and takes it from the row that
    /// had it before, so only the row under the pointer carries its hint.
    void describeRow(int index, const QString &text);

    bool contains(const QString &ticker) const;
    /// Adds `ticker` at its place in the order and returns its row.
    int add(const QString &ticker);
    /// Replaces every row by `rows`, put in list order.
    void load(const QStringList &rows);
    void removeRow(int index);
    void clear();

private:
    QListWidget *list_;
    QPersistentModelIndex described_;
};
