#pragma once

#include <QWebEnginePage>

/// The page of a Browser: routes every main-frame navigation, the program's own included,
/// through the browser's before-navigation hook, and opens named-target windows in place.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit BrowserPage(QObject *parent = nullptr);

    /// Pages aiming at a new or named window land in this page when set.
    void setTopLevel(bool topLevel) { topLevel_ = topLevel; }

signals:
    /// Emitted before the main frame navigates; set *cancel to stop it.
    void navigationRequested(const QUrl &url, bool *cancel);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    bool topLevel_ = false;
};
