#pragma once

#include <QList>
#include <QPointer>
#include <QWebEnginePage>

class Browser;
class WindowCatcher;

/// The page of a Browser: has the browser admit every main-frame navigation, the program's own
/// included, lets frames go only where the address rule lets frames go, and opens named-target
/// windows in place. A few new windows at most wait for their
/// address, and none outlives its opener's page.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit BrowserPage(Browser *browser);

    Browser *browser() const { return browser_; }

    /// Pages aiming at a new or named window land in this page when set.
    void setTopLevel(bool topLevel) { topLevel_ = topLevel; }

    /// New windows waiting for their address, and how long each may wait.
    static constexpr int MaxWaitingWindows = 4;
    static constexpr int WindowWaitMs = 3000;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceId) override;

private:
    static bool admitFrameNavigation(const QUrl &url);
    void dropWaitingWindows();

    Browser *browser_;
    bool topLevel_ = false;
    QList<QPointer<WindowCatcher>> waiting_;
};
