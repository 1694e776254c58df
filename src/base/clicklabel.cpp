#include "base/clicklabel.h"

#include "base/clicklabelaccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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
    setFocusPolicy(Qt::TabFocus);
    // Setting the text while the label was made already asked for a plain label's description.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(this);
    if (known && known->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void ClickLabel::showAsLink() {
    setColors(palette().color(QPalette::Link), palette().color(QPalette::Window));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    announceAsLink();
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

void ClickLabel::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (announcedAsLink_ && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked(Qt::LeftButton);
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    // A label with a style sheet of its own shows its focus there.
    if (!hasFocus() || !styleSheet().isEmpty())
        return;
    // The labels draw no frame of their own: the keyboard's place must still show.
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = back_;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
