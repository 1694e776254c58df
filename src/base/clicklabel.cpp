#include "base/clicklabel.h"

#include "base/clicklabelaccessible.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , fore_(palette().color(QPalette::WindowText))
    , back_(palette().color(QPalette::Window)) {
    setMouseTracking(true);
}

void ClickLabel::setForeColor(const QColor &color) {
    setColors(color, back_);
}

void ClickLabel::setBackColor(const QColor &color) {
    setColors(fore_, color);
}

void ClickLabel::setColors(const QColor &fore, const QColor &back) {
    fore_ = fore;
    back_ = back;
    applyColors();
}

void ClickLabel::announceAsLink() {
    ClickLabelAccessible::install();
    announcedAsLink_ = true;
}

void ClickLabel::applyColors() {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, fore_);
    colors.setColor(QPalette::Window, back_);
    // Disabled, the text fades halfway into its own ground, so it shows as not to be clicked.
    colors.setColor(QPalette::Disabled, QPalette::WindowText,
                    QColor((fore_.red() + back_.red()) / 2, (fore_.green() + back_.green()) / 2,
                           (fore_.blue() + back_.blue()) / 2));
    setPalette(colors);
    setAutoFillBackground(true);
}

void ClickLabel::mousePressEvent(QMouseEvent *event) {
    pressedHere_ = true;
    emit mousePressed(event->button(), event->position().toPoint());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = pressedHere_ && rect().contains(event->position().toPoint());
    pressedHere_ = false;
    emit mouseReleased(event->button(), event->position().toPoint());
    if (click)
        emit clicked(event->button());
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMoved(event->buttons(), event->position().toPoint());
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event) {
    // The second press of a double click gives no second click, as the designed controls did.
    pressedHere_ = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
