#pragma once

#include <QWebEnginePage>

/// A hidden page standing in for a new window a page opened: it hands on the first address the
/// window would show and goes. One that gets no address within `waitMs` goes as well, so a
/// page cannot keep blank windows (and scripts written into them) alive.
class WindowCatcher : public QWebEnginePage {
    Q_OBJECT
public:
    WindowCatcher(QWebEnginePage *opener, int waitMs);

signals:
    /// The address the window was to show; the catcher is gone by the next event loop pass.
    void addressCaught(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
