#pragma once

#include <QAccessible>
#include <QList>
#include <QWidget>

namespace TestSupport {

/// Every object under `window` in the screen readers' tree.
inline QList<QAccessibleInterface *> accessibleTree(QWidget *window) {
    QList<QAccessibleInterface *> found;
    QList<QAccessibleInterface *> pending = {QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        for (int index = 0; index < node->childCount(); ++index)
            if (QAccessibleInterface *child = node->child(index)) {
                found << child;
                pending << child;
            }
    }
    return found;
}

} // namespace TestSupport
