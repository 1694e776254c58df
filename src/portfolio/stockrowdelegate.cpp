#include "portfolio/stockrowdelegate.h"

StockRowDelegate::StockRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent) {}

QSize StockRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
}
