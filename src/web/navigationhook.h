#pragma once

#include "web/navigationpolicy.h"
#include "web/navigationrequest.h"

#include <QList>
#include <functional>

class WebTabs;

/// The navigation policy of the five tab browsers and the broker browser: before one of them
/// navigates, every step registered runs, in the order registered, and the navigation goes ahead
/// unless a step cancelled it. It keeps the two switches that a click sets for the next
/// navigation, with the steps that act on them.
class NavigationHook : public NavigationPolicy {
    Q_OBJECT
public:
    using Step = std::function<void(NavigationRequest &)>;

    explicit NavigationHook(WebTabs &tabs, QObject *parent = nullptr);

    /// Runs `step` after the steps registered before it.
    void addStep(Step step);

    bool allowNavigation(Browser &browser, const QString &address) override;

    /// The next navigation of any of the six browsers goes to a standalone window instead.
    bool OpenInNewWindow() const { return openInNewWindow_; }
    void setOpenInNewWindow(bool divert) { openInNewWindow_ = divert; }
    /// The next tab navigation is reported by `addressCaptured` as the research address.
    bool CaptureNextAddress() const { return captureNextAddress_; }
    void setCaptureNextAddress(bool capture) { captureNextAddress_ = capture; }

    /// Registers the steps of the two switches, after the steps registered so far: the
    /// capture (a tab navigation asked for is reported), then the new window (the page goes to
    /// a standalone window instead). Each switch is off again once it has acted.
    void addSwitchSteps();

signals:
    /// The research address a ticker link asked to remember.
    void addressCaptured(const QString &address);

private:
    void captureAddress(const NavigationRequest &request);
    void divertToNewWindow(NavigationRequest &request);

    WebTabs &tabs;
    QList<Step> steps_;
    bool openInNewWindow_ = false;
    bool captureNextAddress_ = false;
};
