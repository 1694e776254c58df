#include "app/mainwindowlinkhost.h"

#include "app/frmmain.h"
#include "base/clicklabel.h"
#include "links/linkcatalogue.h"
#include "pages/portfolioquerymenu.h"
#include "web/activeedges.h"
#include "web/browsercommands.h"
#include "web/webtabs.h"
#include "web/webworkspace.h"

#include <QCursor>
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

void MainWindowLinkHost::showPortfolioQueryMenu() {
    window_.portfolioQuery->popup(listRows(), QCursor::pos());
}

void MainWindowLinkHost::showTip(int index) {
    window_.ShowTip(window_.LinkTips.value(index));
}

void MainWindowLinkHost::restartEdgeTimer() {
    window_.workspace->edges()->restartEdgeTimer();
}

// The site menus, the broker list, custom links, Multi Links, the
// reminders, the Watch Wizard and Browser Setup come with their own features; until then
// their links open nothing.
void MainWindowLinkHost::showSiteMenu(const QString &) {}
void MainWindowLinkHost::showBrokerMenu(int) {}
void MainWindowLinkHost::openCustomLink(int) {}
void MainWindowLinkHost::runMultiLink() {}
void MainWindowLinkHost::showReminders() {}
void MainWindowLinkHost::openWatchWizard() {}
void MainWindowLinkHost::showBrowserSetup() {}
void MainWindowLinkHost::customSlotRightButton(int) {}
void MainWindowLinkHost::startCustomDrag(int) {}
