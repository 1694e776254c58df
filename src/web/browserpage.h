#pragma once

#include <QWebEnginePage>

class Browser;

/// The page of a Browser: has the browser admit every main-frame navigation, the program's own
/// included, and opens named-target windows in place.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit BrowserPage(Browser *browser);

    /// Pages aiming at a new or named window land in this page when set.
    void setTopLevel(bool topLevel) { topLevel_ = topLevel; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    Browser *browser_;
    bool topLevel_ = false;
};
