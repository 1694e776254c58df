#include "popupchooser.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

PopupChooser::PopupChooser(const QStringList &path, QObject *parent)
    : QObject(parent)
    , path_(path) {
    connect(&timer_, &QTimer::timeout, this, &PopupChooser::tick);
    timer_.start(10);
}

void PopupChooser::tick() {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible() || (!open_.isEmpty() && open_.last() == menu))
        return; // waiting for the menu, or for the submenu just asked for
    if (open_.isEmpty())
        for (QAction *action : menu->actions())
            firstMenu_ << (action->isSeparator() ? QStringLiteral("-") : action->text());
    open_.append(menu);

    const QString wanted = path_.value(step_);
    if (wanted.isEmpty() && step_ == path_.size() - 1) {
        ++step_;
        closeAll();
        return;
    }
    QAction *found = nullptr;
    for (QAction *action : menu->actions()) {
        const bool named = wanted.startsWith('@') ? action->objectName() == wanted.mid(1)
                                                  : action->text() == wanted;
        if (!found && !action->isSeparator() && named)
            found = action;
    }
    if (!found) {
        failure_ = "no entry \"" + wanted + "\" in " + menu->objectName();
        step_ = path_.size();
        closeAll();
        return;
    }
    ++step_;
    menu->setActiveAction(found);
    if (found->menu()) {
        if (!found->menu()->isVisible())
            QTest::keyClick(menu, Qt::Key_Right);
        return;
    }
    timer_.stop();
    QTest::keyClick(menu, Qt::Key_Return);
}

void PopupChooser::closeAll() {
    timer_.stop();
    for (int i = open_.size() - 1; i >= 0; --i)
        if (open_[i])
            open_[i]->hide();
}
