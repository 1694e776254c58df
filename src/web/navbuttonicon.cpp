#include "web/navbuttonicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int Width = 16;
constexpr int Height = 15;

const QColor Ink(40, 60, 90);
const QColor Sky(52, 120, 206);
const QColor Leaf(46, 139, 87);
const QColor Signal(200, 40, 40);

void drawArrow(QPainter &p, bool pointsLeft) {
    QPainterPath arrow;
    arrow.moveTo(2, 7.5);
    arrow.lineTo(8, 2);
    arrow.lineTo(8, 5.5);
    arrow.lineTo(14, 5.5);
    arrow.lineTo(14, 9.5);
    arrow.lineTo(8, 9.5);
    arrow.lineTo(8, 13);
    arrow.closeSubpath();
    if (!pointsLeft)
        arrow = QTransform(-1, 0, 0, 1, Width, 0).map(arrow);
    p.setPen(QPen(Sky.darker(140), 1));
    p.setBrush(Sky);
    p.drawPath(arrow);
}

void drawRefresh(QPainter &p) {
    p.setPen(QPen(Leaf, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 2.5, 10, 10), 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(9, 0.5);
    head.lineTo(13.5, 3);
    head.lineTo(9, 6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Leaf);
    p.drawPath(head);
}

void drawStop(QPainter &p) {
    QPolygonF octagon;
    for (const QPointF &corner : {QPointF(5, 1), QPointF(11, 1), QPointF(15, 5), QPointF(15, 10),
                                  QPointF(11, 14), QPointF(5, 14), QPointF(1, 10), QPointF(1, 5)})
        octagon << corner;
    p.setPen(QPen(Signal.darker(140), 1));
    p.setBrush(Signal);
    p.drawPolygon(octagon);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5), QPointF(10.5, 10));
    p.drawLine(QPointF(10.5, 5), QPointF(5.5, 10));
}

void drawSheet(QPainter &p, const QRectF &sheet) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(Sky, 1));
    for (qreal y = sheet.top() + 3; y < sheet.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.right() - 2, y));
}

void drawCopy(QPainter &p) {
    drawSheet(p, QRectF(1.5, 1.5, 8, 9));
    drawSheet(p, QRectF(6.5, 4.5, 8, 9));
}

void drawHelp(QPainter &p) {
    p.setPen(QPen(Sky.darker(140), 1));
    p.setBrush(Sky);
    p.drawEllipse(QRectF(1, 0.5, 14, 14));
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 0.5, 14, 14), Qt::AlignCenter, "?");
}

QPixmap picture(int button, qreal scale) {
    QPixmap pixmap(int(Width * scale), int(Height * scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (button) {
    case 0:
        drawRefresh(p);
        break;
    case 1:
    case 2:
        drawArrow(p, button == 1);
        break;
    case 3:
        drawStop(p);
        break;
    case 4:
        drawCopy(p);
        break;
    case 5:
        drawHelp(p);
        break;
    }
    return pixmap;
}
} // namespace

QIcon NavButtonIcon(int button) {
    if (button < 0 || button > 5)
        return QIcon();
    QIcon icon;
    icon.addPixmap(picture(button, 1));
    icon.addPixmap(picture(button, 2));
    return icon;
}
