#include "web/navigationhook.h"

#include "web/browser.h"
#include "web/webtabs.h"

NavigationHook::NavigationHook(WebTabs &tabs, ProgramState &state, QObject *parent)
    : QObject(parent)
    , tabs(tabs)
    , state(state) {
    for (int tab = 0; tab < tabs.browsers().size(); ++tab)
        connect(tabs.browser(tab), &Browser::beforeNavigate, this,
                [this, tab](const QString &address, bool *cancel) {
                    TWeb_BeforeNavigate(tab, address, cancel);
                });
    connect(tabs.broker(), &Browser::beforeNavigate, this, &NavigationHook::WebB_BeforeNavigate);
}

void NavigationHook::TWeb_BeforeNavigate(int tab, const QString &address, bool *cancel) {
    if (tab == tabs.currentIndex() && state.MultiLinkMode) {
        emit multiLinkFrameCaptured(address);
        *cancel = true;
    }
    foldForPage();
    if (state.CaptureNextAddress) {
        state.LastLinkAddress = address;
        state.CaptureNextAddress = false;
    }
    divertToNewWindow(address, cancel);
}

void NavigationHook::WebB_BeforeNavigate(const QString &address, bool *cancel) {
    foldForPage();
    divertToNewWindow(address, cancel);
}

void NavigationHook::foldForPage() {
    if (state.ActiveEdge && !state.MultiLinkMode)
        emit foldRequested();
}

void NavigationHook::divertToNewWindow(const QString &address, bool *cancel) {
    if (!state.OpenInNewWindow)
        return;
    Browser::openStandaloneWindow(address);
    *cancel = true;
    state.OpenInNewWindow = false;
}
