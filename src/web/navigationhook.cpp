#include "web/navigationhook.h"

#include "web/browser.h"
#include "web/webtabs.h"

NavigationHook::NavigationHook(WebTabs &tabs, QObject *parent)
    : NavigationPolicy(parent)
    , tabs(tabs) {
    for (Browser *browser : tabs.browsers())
        browser->setNavigationPolicy(this);
    tabs.broker()->setNavigationPolicy(this);
}

void NavigationHook::addStep(Step step) {
    steps_.append(std::move(step));
}

bool NavigationHook::allowNavigation(Browser &browser, const QString &address) {
    const qsizetype tab = tabs.browsers().indexOf(&browser);
    NavigationRequest request{&browser, address, tab >= 0, tab >= 0 && tab == tabs.currentIndex()};
    for (const Step &step : std::as_const(steps_))
        step(request);
    return !request.cancelled;
}

void NavigationHook::addSwitchSteps() {
    addStep([this](const NavigationRequest &request) { captureAddress(request); });
    addStep([this](NavigationRequest &request) { divertToNewWindow(request); });
}

void NavigationHook::captureAddress(const NavigationRequest &request) {
    if (!request.inTab || !captureNextAddress_)
        return;
    captureNextAddress_ = false;
    emit addressCaptured(request.address);
}

void NavigationHook::divertToNewWindow(NavigationRequest &request) {
    if (!openInNewWindow_)
        return;
    Browser::openStandaloneWindow(request.address);
    openInNewWindow_ = false;
    request.cancelled = true;
}
