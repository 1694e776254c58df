#include "app/mainwindowlinkhost.h"

#include "app/frmmain.h"
#include "base/clicklabel.h"
#include "base/siteconfig.h"
#include "links/linkcatalogue.h"
#include "portfolio/portfoliocontroller.h"
#include "tools/frmuser.h"
#include "web/browser.h"
#include "web/browsercommands.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QLineEdit>

MainWindowLinkHost::MainWindowLinkHost(frmMain &window)
    : window_(window) {}

QString MainWindowLinkHost::entryText() const {
    return window_.txtStock->text();
}

int MainWindowLinkHost::selectedRow() const {
    return window_.portfolios->selectedRow();
}

QStringList MainWindowLinkHost::listRows() const {
    return window_.portfolios->rows();
}

Browser *MainWindowLinkHost::currentBrowser() {
    return window_.currentBrowser();
}

Browser *MainWindowLinkHost::brokerBrowser() {
    return window_.WebB;
}

void MainWindowLinkHost::bringBrokerToFront() {
    window_.webArea->tabs()->bringBrokerToFront();
}

void MainWindowLinkHost::sendBrokerBehind() {
    window_.sendBrokerBehind();
}

QString MainWindowLinkHost::linkCaption(int index) const {
    const ClickLabel *label = window_.lbllink.value(index);
    return label ? label->text() : QString();
}

void MainWindowLinkHost::setWindowTitle(const QString &title) {
    window_.setWindowTitle(title);
}

void MainWindowLinkHost::repaintWindow() {
    window_.repaint();
}

void MainWindowLinkHost::runBrowserCommand(int index) {
    BrowserCommands *commands = window_.webArea->commands();
    if (index == LinkCatalogue::Navigate)
        commands->navigateLink();
    else
        commands->runBrowserCommand(index);
}

void MainWindowLinkHost::showBrowserSetup() {
    // The remove label is disabled while a Multi Link is being collected.
    frmUser dialog(window_.state, *window_.edges, !window_.Label1->isEnabled(), &window_);
    dialog.exec();
    const SetupRequests asked = dialog.requests();
    if (asked.help)
        sendBrokerBehind();
    if (const QString page = asked.pageAddress(SiteConfig::instance()); !page.isEmpty())
        currentBrowser()->navigate(page);
    else if (asked.colours)
        window_.ColorConfig();
    if (asked.layout)
        window_.Form_Resize();
}

void MainWindowLinkHost::showReminders() {
    window_.showReminders();
}

void MainWindowLinkHost::openWatchWizard() {
    wizards_.CreateWiz(window_.state.WizardTarget);
}

// The site menus, the broker list, the portfolio query menu, custom links and Multi Links come
// with their own features; until then their links open nothing.
void MainWindowLinkHost::showSiteMenu(const QString &) {}
void MainWindowLinkHost::showBrokerMenu(int) {}
void MainWindowLinkHost::showPortfolioQueryMenu() {}
void MainWindowLinkHost::openCustomLink(int) {}
void MainWindowLinkHost::runMultiLink() {}
void MainWindowLinkHost::customSlotRightButton(int) {}
void MainWindowLinkHost::startCustomDrag(int) {}
