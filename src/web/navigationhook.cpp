#include "web/navigationhook.h"

#include "web/activeedges.h"
#include "web/browser.h"
#include "web/webtabs.h"

NavigationHook::NavigationHook(WebTabs &tabs, QObject *parent)
    : NavigationPolicy(parent)
    , tabs(tabs) {
    for (Browser *browser : tabs.browsers())
        browser->setNavigationPolicy(this);
    tabs.broker()->setNavigationPolicy(this);
}

bool NavigationHook::allowNavigation(Browser &browser, const QString &address) {
    if (&browser == tabs.broker())
        return WebB_BeforeNavigate(address);
    return TWeb_BeforeNavigate(int(tabs.browsers().indexOf(&browser)), address);
}

bool NavigationHook::TWeb_BeforeNavigate(int tab, const QString &address) {
    bool go = true;
    if (tab == tabs.currentIndex() && collecting_) {
        emit multiLinkFrameCaptured(address);
        go = false;
    }
    foldForPage();
    if (captureNextAddress_) {
        captureNextAddress_ = false;
        emit addressCaptured(address);
    }
    return !divertToNewWindow(address) && go;
}

bool NavigationHook::WebB_BeforeNavigate(const QString &address) {
    foldForPage();
    return !divertToNewWindow(address);
}

void NavigationHook::foldForPage() {
    if (ActiveEdges::isOn() && !collecting_)
        emit foldRequested();
}

bool NavigationHook::divertToNewWindow(const QString &address) {
    if (!openInNewWindow_)
        return false;
    Browser::openStandaloneWindow(address);
    openInNewWindow_ = false;
    return true;
}
