#pragma once

#include <QColor>
#include <QLabel>

/// A label that reports its mouse handling as the main window's controls need it: presses and
/// releases with their button, moves with the buttons held, a click for either button (press
/// and release on the label) and a double click. It keeps its own text and back colours so a
/// pressed look can swap them and give them back.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text = QString(), QWidget *parent = nullptr);

    QColor foreColor() const { return fore_; }
    QColor backColor() const { return back_; }
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);
    void setColors(const QColor &fore, const QColor &back);

    /// Screen readers are told the label is a link that can be pressed, not plain text, and the
    /// keyboard reaches it: Tab gives it the focus, Enter or Space clicks it as the left button
    /// does.
    void announceAsLink();
    bool isAnnouncedAsLink() const { return announcedAsLink_; }
    /// Looks like a link of a dialog (the palette's link colour, underlined, a pointing hand)
    /// and is announced as one.
    void showAsLink();

signals:
    void mousePressed(Qt::MouseButton button, const QPoint &position);
    void mouseReleased(Qt::MouseButton button, const QPoint &position);
    void mouseMoved(Qt::MouseButtons buttons, const QPoint &position);
    void clicked(Qt::MouseButton button);
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColors();

    QColor fore_;
    QColor back_;
    bool pressedHere_ = false;
    bool announcedAsLink_ = false;
};
