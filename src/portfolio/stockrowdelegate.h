#pragma once

#include <QStyledItemDelegate>

/// Gives every stock-list row the height the row-height table chose, so the rows on screen are
/// those the layout sized the list for and the hover's row arithmetic finds. A selected row's
/// text is drawn in a colour that reads on the theme's highlight.
class StockRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit StockRowDelegate(QObject *parent = nullptr);

    void setRowHeight(int pixels) { rowHeight_ = pixels; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int rowHeight_ = 14;
};
