#include "web/webworkspace.h"

#include "web/activeedges.h"
#include "web/browsercommands.h"
#include "web/browserstatus.h"
#include "web/navbuttonbar.h"
#include "web/navigationhook.h"
#include "web/webtabs.h"

WebWorkspace::WebWorkspace(const WebWorkspaceControls &controls, ProgramState &state,
                           QObject *parent)
    : QObject(parent)
    , tabs_(new WebTabs(controls.TabWeb, controls.TWeb, controls.WebB, state, this))
    , status_(new BrowserStatus(*tabs_, state, controls.WebStatus, controls.lblStat,
                                controls.padlock, this))
    , hook_(new NavigationHook(*tabs_, state, this))
    , commands_(new BrowserCommands(*tabs_, state, this))
    , edges_(new ActiveEdges(state, controls.rightPanel, controls.leftPanel, this)) {
    connect(tabs_, &WebTabs::statusLineReset, status_, &BrowserStatus::resetStatusLine);
    connect(tabs_, &WebTabs::padlockUpdateRequested, status_, &BrowserStatus::updatePadlock);
    connect(tabs_, &WebTabs::tabRowPressed, edges_, &ActiveEdges::foldAndStopTimer);
    connect(hook_, &NavigationHook::foldRequested, edges_, &ActiveEdges::fold);
    if (controls.picNav)
        connect(controls.picNav, &NavButtonBar::clicked, commands_, &BrowserCommands::picNav_Click);
    if (controls.window)
        edges_->watchSurface(controls.window);
}
