#include "app/mainwindowlinkhost.h"

#include "app/frmmain.h"
#include "base/clicklabel.h"
#include "links/customlinkpanel.h"
#include "links/linkcatalogue.h"
#include "links/multilinkrecorder.h"
#include "web/activeedges.h"
#include "web/browsercommands.h"
#include "web/webtabs.h"
#include "web/webworkspace.h"

#include <QLineEdit>
#include <QListWidget>

MainWindowLinkHost::MainWindowLinkHost(frmMain &window)
    : window_(window) {}

QString MainWindowLinkHost::entryText() const {
    return window_.txtStock->text();
}

int MainWindowLinkHost::selectedRow() const {
    const QList<QListWidgetItem *> selected = window_.List1->selectedItems();
    return selected.isEmpty() ? -1 : window_.List1->row(selected.first());
}

QStringList MainWindowLinkHost::listRows() const {
    QStringList rows;
    for (int row = 0; row < window_.List1->count(); ++row)
        rows << window_.List1->item(row)->text();
    return rows;
}

Browser *MainWindowLinkHost::currentBrowser() {
    return window_.currentBrowser();
}

Browser *MainWindowLinkHost::brokerBrowser() {
    return window_.WebB;
}

void MainWindowLinkHost::bringBrokerToFront() {
    window_.workspace->tabs()->bringBrokerToFront();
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
    BrowserCommands *commands = window_.workspace->commands();
    if (index == LinkCatalogue::Navigate)
        commands->navigateLink();
    else
        commands->runBrowserCommand(index);
}

void MainWindowLinkHost::showTip(int index) {
    window_.ShowTip(window_.LinkTips.value(index));
}

void MainWindowLinkHost::restartEdgeTimer() {
    window_.workspace->edges()->restartEdgeTimer();
}

void MainWindowLinkHost::openCustomLink(int slot, const TickerValues &ticker) {
    window_.customLinks->open(slot, ticker);
}

void MainWindowLinkHost::runMultiLink(const TickerValues &ticker) {
    window_.multiLinks->run(ticker);
}

void MainWindowLinkHost::customSlotRightButton(int slot) {
    window_.customLinks->rightButton(slot);
}

void MainWindowLinkHost::startCustomDrag(int slot) {
    window_.customLinks->startDrag(slot);
}

// The site menus, the broker list, the portfolio query menu, the reminders, the Watch Wizard
// and Browser Setup come with their own features; until then their links open nothing.
void MainWindowLinkHost::showSiteMenu(const QString &) {}
void MainWindowLinkHost::showBrokerMenu(int) {}
void MainWindowLinkHost::showPortfolioQueryMenu() {}
void MainWindowLinkHost::showReminders() {}
void MainWindowLinkHost::openWatchWizard() {}
void MainWindowLinkHost::showBrowserSetup() {}
