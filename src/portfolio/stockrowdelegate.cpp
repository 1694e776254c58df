#include "portfolio/stockrowdelegate.h"

#include "colours/colorvalue.h"

StockRowDelegate::StockRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent) {}

QSize StockRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
}

void StockRowDelegate::initStyleOption(QStyleOptionViewItem *option,
                                       const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Qt's own light highlight with white text reads at only 3.7:1.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QPalette &colours = option->palette;
        colours.setColor(group, QPalette::HighlightedText,
                         ReadableOn(colours.color(group, QPalette::HighlightedText),
                                    colours.color(group, QPalette::Highlight)));
    }
}
