/*
 * Paints the text cut to the room inside frame and margin, and lets layouts squeeze the label down
 * to the ellipsis.
 */
#include "app/elidedlabel.h"

#include <QPainter>
#include <QStyle>

QSize ElidedLabel::minimumSizeHint() const {
    // Room for the ellipsis alone: the layout may shrink the label that far.
    const QMargins frame = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) + frame.left() +
                     frame.right() + 2 * margin(),
                 QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // QLabel's own painting is replaced, so the frame has to be drawn here.
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Cut anew at each paint, so it follows a resize; text that fits comes back unchanged.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}
