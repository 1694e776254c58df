#include "web/browsercommands.h"

#include "base/clipboard.h"
#include "base/cursors.h"
#include "base/siteconfig.h"
#include "web/browser.h"
#include "web/frmnav.h"
#include "web/webtabs.h"

#include <QTabWidget>

namespace {
constexpr int ButtonLinks[] = {0, 19, 20, 100, 43, 222};
}

BrowserCommands::BrowserCommands(WebTabs &tabs, QObject *parent)
    : QObject(parent)
    , tabs(tabs) {}

int BrowserCommands::linkIndexOfButton(int button) {
    return button >= 0 && button < int(std::size(ButtonLinks)) ? ButtonLinks[button] : -1;
}

bool BrowserCommands::runBrowserCommand(int index) {
    Browser *target = tabs.frontBrowser();
    switch (index) {
    case 0:
        target->refresh();
        return true;
    case 19:
        target->goBack();
        return true;
    case 20:
        target->goForward();
        return true;
    case 100:
        target->stopLoading();
        return true;
    case 43:
        CopyToClipboard(target->currentAddress());
        return true;
    case 222:
        emit titleRequested("Ferncastle Help");
        tabs.sendBrokerBehind();
        tabs.currentBrowser()->navigate(SiteConfig::instance().value("OwnSiteBase") + "help.html");
        return true;
    default:
        return false;
    }
}

void BrowserCommands::picNav_Click(int button) {
    const int index = linkIndexOfButton(button);
    if (index < 0)
        return;
    ShowBusyCursor();
    if (Browser *current = tabs.currentBrowser(); current && current->busy())
        current->stopLoading();
    emit linkClickRequested(index);
    if (tabs.brokerInFront())
        tabs.broker()->setFocus();
    else
        tabs.tabWidget()->setFocus();
    ShowNormalCursor();
}

QString BrowserCommands::navigateLink() {
    QString target;
    {
        frmNav dialog(tabs.tabWidget()->window());
        connect(&dialog, &frmNav::brokerBehindRequested, &tabs, &WebTabs::sendBrokerBehind);
        if (dialog.exec() == QDialog::Accepted)
            target = dialog.target();
    }
    if (target.isEmpty())
        return target;
    tabs.currentBrowser()->navigate(target);
    emit titleRequested(target);
    return target;
}
