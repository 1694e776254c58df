#include "portfolio/stocklistview.h"

#include "portfolio/portfoliostore.h"
#include "portfolio/stocklistorder.h"

#include <QListWidget>

StockListView::StockListView(QListWidget *list)
    : list_(list) {}

int StockListView::count() const {
    return list_->count();
}

QString StockListView::row(int index) const {
    return list_->item(index)->text();
}

QStringList StockListView::rows() const {
    QStringList texts;
    texts.reserve(count());
    for (int index = 0; index < count(); ++index)
        texts.append(row(index));
    return texts;
}

QString StockListView::storedText() const {
    return PortfolioStore::format(rows());
}

int StockListView::selectedRow() const {
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void StockListView::selectRow(int index) {
    if (index >= 0 && index < count()) {
        list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        return;
    }
    list_->clearSelection();
    list_->setCurrentRow(-1);
}

int StockListView::topRow() const {
    const QModelIndex top = list_->indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
}

void StockListView::describeRow(int index, const QString &text) {
    QAbstractItemModel *model = list_->model();
    if (described_.isValid() && described_.row() != index)
        model->setData(described_, QVariant(), Qt::AccessibleDescriptionRole);
    described_ = model->index(index, 0);
    model->setData(described_, text, Qt::AccessibleDescriptionRole);
}

bool StockListView::contains(const QString &ticker) const {
    return StockListOrder::containsExact(
        count(), [this](int index) { return row(index); }, ticker);
}

int StockListView::add(const QString &ticker) {
    const int position = StockListOrder::insertPosition(
        count(), [this](int index) { return row(index); }, ticker);
    list_->insertItem(position, ticker);
    return position;
}

void StockListView::load(const QStringList &rows) {
    list_->clear();
    list_->addItems(StockListOrder::sorted(rows));
}

void StockListView::removeRow(int index) {
    delete list_->takeItem(index);
}

void StockListView::clear() {
    list_->clear();
}
