#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>

class ClickLabel;
class LinkDispatchHost;
class LinkDispatcher;
class LinkPanelWidget;
class MultiLinkRecorder;

/// The link panel's mouse handling: the pressed look of a label under the left button, the
/// right button that opens the following click in the desktop's browser or changes a broker
/// slot, the tip and the Active Edges timer on every move, and the click itself.
class LinkPanelMouse : public QObject {
    Q_OBJECT
public:
    LinkPanelMouse(LinkDispatcher &dispatcher, LinkDispatchHost &host,
                   const MultiLinkRecorder &multiLinks, QObject *parent = nullptr);

    /// Routes the mouse of every label of `panel` here and its clicks, and its presses by the
    /// keyboard or a screen reader, to the dispatcher.
    void attach(const LinkPanelWidget &panel);

signals:
    /// The mouse moved over link `index`: its tip belongs in the status line.
    void tipRequested(int index);
    /// The mouse moved over a link while Active Edges is on: the panel stays open a while.
    void userActive();

private:
    void attachLabel(int index, ClickLabel *label);
    void lbllink_MouseDown(int index, ClickLabel *label, Qt::MouseButton button);
    void lbllink_MouseMove(int index, ClickLabel *label, Qt::MouseButtons buttons,
                           const QPoint &at);
    void lbllink_MouseUp(ClickLabel *label, Qt::MouseButton button);
    void rightButtonDown(int index);
    void givePressedColorsBack(ClickLabel *label);

    LinkDispatcher &dispatcher;
    LinkDispatchHost &host;
    const MultiLinkRecorder &multiLinks;

    bool LinkPressed = false;
    QPoint pressedAt;
    QColor PressedForeColor;
    QColor PressedBackColor;
    QPointer<ClickLabel> pressedLabel;
};
