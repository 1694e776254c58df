#pragma once

#include "web/navigationpolicy.h"

class WebTabs;

/// What happens before a tab browser or the broker browser navigates, in this order: a Multi
/// Link frame is collected instead (current tab only), the side panels fold, the research
/// address is remembered (tab browsers only), and the page goes to a standalone window instead.
/// It is the navigation policy of those six browsers.
class NavigationHook : public NavigationPolicy {
    Q_OBJECT
public:
    explicit NavigationHook(WebTabs &tabs, QObject *parent = nullptr);

    bool allowNavigation(Browser &browser, const QString &address) override;

    /// The next navigation of any of the six browsers goes to a standalone window instead.
    bool OpenInNewWindow() const { return openInNewWindow_; }
    void setOpenInNewWindow(bool divert) { openInNewWindow_ = divert; }
    /// The next tab navigation is reported by `addressCaptured` as the research address.
    bool CaptureNextAddress() const { return captureNextAddress_; }
    void setCaptureNextAddress(bool capture) { captureNextAddress_ = capture; }
    /// A Multi Link is being collected: the current tab's navigations become its frames.
    void setCollecting(bool collecting) { collecting_ = collecting; }

signals:
    /// A Multi Link is being collected: the address belongs to its page as a frame instead.
    void multiLinkFrameCaptured(const QString &address);
    /// Active Edges is on and no Multi Link is being collected: the panels should fold.
    void foldRequested();
    /// The research address a ticker link asked to remember.
    void addressCaptured(const QString &address);

private:
    /// Each returns false when the navigation is cancelled.
    bool TWeb_BeforeNavigate(int tab, const QString &address);
    bool WebB_BeforeNavigate(const QString &address);
    void foldForPage();
    /// True when the address went to a standalone window instead.
    bool divertToNewWindow(const QString &address);

    WebTabs &tabs;
    bool openInNewWindow_ = false;
    bool captureNextAddress_ = false;
    bool collecting_ = false;
};
