#pragma once

#include <QAccessible>
#include <QList>
#include <QWebEngineView>
#include <QWidget>

namespace TestSupport {

/// Every object under `window` in the screen readers' tree, the pages' own trees left out: they
/// are the engine's, and the window's controls are what is asked about.
inline QList<QAccessibleInterface *> accessibleTree(QWidget *window) {
    QList<QAccessibleInterface *> found;
    QList<QAccessibleInterface *> pending = {QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        for (int index = 0; index < node->childCount(); ++index)
            if (QAccessibleInterface *child = node->child(index)) {
                found << child;
                if (!qobject_cast<QWebEngineView *>(child->object()))
                    pending << child;
            }
    }
    return found;
}

} // namespace TestSupport
