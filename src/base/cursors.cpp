#include "base/cursors.h"

#include <QApplication>

namespace {
bool busyShown = false;
}

void ShowBusyCursor() {
    if (busyShown)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busyShown = true;
}

void ShowNormalCursor() {
    if (!busyShown)
        return;
    QApplication::restoreOverrideCursor();
    busyShown = false;
}
