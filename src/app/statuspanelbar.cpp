#include "app/statuspanelbar.h"

#include "app/elidedlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
QPixmap padlockPicture() {
    QPixmap picture(12, 13);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.6));
    painter.drawArc(QRectF(2.5, 0.8, 7, 9), 0, 180 * 16);
    painter.drawLine(QPointF(2.5, 5.3), QPointF(2.5, 6.5));
    painter.drawLine(QPointF(9.5, 5.3), QPointF(9.5, 6.5));
    painter.setPen(QPen(QColor(120, 90, 0), 1));
    painter.setBrush(QColor(230, 180, 40));
    painter.drawRoundedRect(QRectF(0.5, 6, 11, 6.5), 1.5, 1.5);
    return picture;
}
} // namespace

StatusPanelBar::StatusPanelBar(QWidget *parent)
    : QWidget(parent) {
    setObjectName("StatusPanel");
    setMouseTracking(true);
    setAccessibleName("Index quote bar");
    // It lies over the foot of the side panels; what is under it must not show through.
    setAutoFillBackground(true);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(2, 0, 2, 0);
    layout_->setSpacing(2);
    for (int number = 1; number <= TextPanels + 1; ++number) {
        QLabel *label = number <= TextPanels ? new ElidedLabel(this) : new QLabel(this);
        label->setObjectName(QString("StatusPanel%1").arg(number));
        label->setMouseTracking(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (number <= TextPanels) {
            // The quotes are cut out of an outside page: shown as text, never as markup.
            label->setTextFormat(Qt::PlainText);
            label->setAccessibleDescription(QString("Index quote %1").arg(number));
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // The stretch alone shares the width out, by the texts' widths.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            layout_->addWidget(label, 1);
        } else {
            label->setPixmap(padlockPicture());
            label->setAccessibleName("Encrypted connection");
            label->hide();
            layout_->addWidget(label, 0);
        }
        panels_.append(label);
    }
}

QLabel *StatusPanelBar::panel(int number) const {
    return panels_.value(number - 1);
}

void StatusPanelBar::setQuote(int number, const QString &text) {
    QLabel *label = panel(number);
    if (!label || number > TextPanels)
        return;
    label->setText(text);
    label->setToolTip(text);
    // Told whole, so a screen reader reads the figures even where the panel cuts them short.
    label->setAccessibleName(text);
    layout_->setStretch(number - 1, qMax(1, label->fontMetrics().horizontalAdvance(text)));
}

void StatusPanelBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void StatusPanelBar::mouseMoveEvent(QMouseEvent *) {
    emit mouseMoved();
}
