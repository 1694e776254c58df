#pragma once

#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QTabWidget>
#include <QWidget>

/// The web area with its five tabs and the broker browser filling a 900 by 600 window, as the
/// main window holds it. The tabs take clicks; the window is shown by the test once its own
/// parts are connected.
struct WebAreaWindow {
    WebAreaWindow() {
        window.resize(900, 600);
        area->setGeometry(0, 0, 900, 600);
        area->TabWeb()->setEnabled(true);
    }

    QWidget window;
    WebAreaWidget *area = new WebAreaWidget(&window);
    WebTabs &tabs = *area->tabs();
    Browser *WebB = area->WebB();
};
