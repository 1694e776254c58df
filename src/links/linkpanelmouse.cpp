#include "links/linkpanelmouse.h"

#include "base/clicklabel.h"
#include "base/cursors.h"
#include "links/customlink.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatcher.h"
#include "links/linkdispatchhost.h"
#include "links/linkpanelwidget.h"
#include "links/multilinkrecorder.h"
#include "web/activeedges.h"
#include "web/navigationhook.h"

#include <QApplication>

LinkPanelMouse::LinkPanelMouse(LinkDispatcher &dispatcher, LinkDispatchHost &host,
                               const MultiLinkRecorder &multiLinks, QObject *parent)
    : QObject(parent)
    , dispatcher(dispatcher)
    , host(host)
    , multiLinks(multiLinks) {}

void LinkPanelMouse::attach(const LinkPanelWidget &panel) {
    for (auto it = panel.labels().begin(); it != panel.labels().end(); ++it)
        attachLabel(it.key(), it.value());
}

void LinkPanelMouse::attachLabel(int index, ClickLabel *label) {
    // Keyboard and screen-reader users press the link as the mouse clicks it.
    label->announceAsLink();
    connect(label, &ClickLabel::mousePressed, this,
            [this, index, label](Qt::MouseButton button, const QPoint &at) {
                pressedAt = at;
                lbllink_MouseDown(index, label, button);
            });
    connect(label, &ClickLabel::mouseMoved, this,
            [this, index, label](Qt::MouseButtons buttons, const QPoint &at) {
                lbllink_MouseMove(index, label, buttons, at);
            });
    connect(label, &ClickLabel::mouseReleased, this,
            [this, label](Qt::MouseButton button) { lbllink_MouseUp(label, button); });
    connect(label, &ClickLabel::clicked, this, [this, index](Qt::MouseButton button) {
        // The right button's press on a broker slot opened its menu; the release opens nothing.
        if (button == Qt::RightButton && LinkCatalogue::isBrokerSlot(index))
            return;
        dispatcher.lbllink_Click(index);
    });
}

void LinkPanelMouse::lbllink_MouseDown(int index, ClickLabel *label, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        host.navigationHook().setOpenInNewWindow(false);
        LinkPressed = true;
        pressedLabel = label;
        PressedForeColor = label->foreColor();
        PressedBackColor = label->backColor();
        label->setColors(PressedBackColor, PressedForeColor);
    } else if (button == Qt::RightButton) {
        rightButtonDown(index);
    }
}

void LinkPanelMouse::rightButtonDown(int index) {
    if (LinkCatalogue::isCustomSlot(index)) {
        host.customSlotRightButton(index);
        return;
    }
    if (LinkCatalogue::isBrokerSlot(index)) {
        // A filled slot can be changed this way as well.
        ShowNormalCursor();
        host.showBrokerMenu(index);
        return;
    }
    if (!LinkCatalogue::has(index, LinkTrait::IgnoresRightButton))
        host.navigationHook().setOpenInNewWindow(true);
}

void LinkPanelMouse::lbllink_MouseMove(int index, ClickLabel *label, Qt::MouseButtons buttons,
                                       const QPoint &at) {
    const bool leftHeld = buttons.testFlag(Qt::LeftButton);
    if (LinkPressed && leftHeld) {
        // A click that trembles a little is still a click, not a move of the slot.
        if (LinkCatalogue::isCustomSlot(index) && label->text() != CustomLink::emptyTitle() &&
            (at - pressedAt).manhattanLength() >= QApplication::startDragDistance())
            host.startCustomDrag(index);
        // Chosen links stay marked while a Multi Link is collected.
        if (!multiLinks.isCollecting())
            givePressedColorsBack(label);
    }
    emit tipRequested(index);
    if (ActiveEdges::isOn())
        emit userActive();
}

void LinkPanelMouse::lbllink_MouseUp(ClickLabel *label, Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    if (LinkPressed && !multiLinks.isCollecting())
        givePressedColorsBack(label);
    LinkPressed = false;
}

void LinkPanelMouse::givePressedColorsBack(ClickLabel *label) {
    if (label != pressedLabel)
        return;
    label->setColors(PressedForeColor, PressedBackColor);
    pressedLabel.clear();
}
