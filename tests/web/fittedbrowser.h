#pragma once

#include <QRect>
#include <QTabBar>
#include <QTabWidget>

/// Where a fitted tab browser belongs on the tab control `tabs`: its inside less a frame of two
/// pixels, up to the row of tabs on whichever side the row sits.
inline QRect FittedBrowser(const QTabWidget *tabs) {
    const QRect row = tabs->tabBar()->geometry();
    QRect inside = tabs->rect().adjusted(2, 2, -2, -2);
    switch (tabs->tabPosition()) {
    case QTabWidget::South:
        inside.setBottom(row.top() - 1);
        break;
    case QTabWidget::West:
        inside.setLeft(row.right() + 1);
        break;
    case QTabWidget::East:
        inside.setRight(row.left() - 1);
        break;
    default:
        inside.setTop(row.bottom() + 1);
        break;
    }
    return inside;
}
