#include "web/windowcatcher.h"

#include <QTimer>

WindowCatcher::WindowCatcher(QWebEnginePage *opener, int waitMs)
    : QWebEnginePage(opener->profile(), opener) {
    QTimer::singleShot(waitMs, this, &QObject::deleteLater);
    connect(this, &QWebEnginePage::windowCloseRequested, this, &QObject::deleteLater);
}

bool WindowCatcher::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) {
    if (isMainFrame && url.isValid() && url.toString() != "about:blank") {
        deleteLater();
        emit addressCaught(url);
    }
    return false;
}
