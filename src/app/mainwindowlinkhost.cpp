#include "app/mainwindowlinkhost.h"

#include "app/frmmain.h"
#include "app/linkchecklist.h"
#include "base/clicklabel.h"
#include "base/siteconfig.h"
#include "links/customlinkpanel.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatcher.h"
#include "links/linkpanelwidget.h"
#include "links/multilinkrecorder.h"
#include "pages/portfolioquerymenu.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/stockcolumnwidget.h"
#include "tools/frmlinkcheck.h"
#include "tools/frmuser.h"
#include "web/browser.h"
#include "web/browsercommands.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QCursor>
#include <QLineEdit>

MainWindowLinkHost::MainWindowLinkHost(frmMain &window)
    : window_(window)
    , siteMenus_(*this, &window)
    , brokers_(*this, &window)
    , newSites_(*this, &window) {
    QObject::connect(&brokers_, &OnlineBrokerMenu::slotCaptionChanged, &window,
                     [&window](int slot, const QString &caption) {
                         if (ClickLabel *label = window.linkPanel().label(slot))
                             label->setText(caption);
                     });
}

QString MainWindowLinkHost::entryText() const {
    return window_.stockColumn().txtStock()->text();
}

int MainWindowLinkHost::selectedRow() const {
    return window_.stockColumn().portfolios()->selectedRow();
}

QStringList MainWindowLinkHost::listRows() const {
    return window_.stockColumn().portfolios()->rows();
}

Browser *MainWindowLinkHost::currentBrowser() {
    return window_.currentBrowser();
}

Browser *MainWindowLinkHost::brokerBrowser() {
    return window_.webArea().WebB();
}

NavigationHook &MainWindowLinkHost::navigationHook() {
    return *window_.webArea().hook();
}

void MainWindowLinkHost::showBroker(const QString &caption, const QString &address) {
    window_.webArea().tabs()->showBroker(caption, address);
}

void MainWindowLinkHost::sendBrokerBehind() {
    window_.sendBrokerBehind();
}

QString MainWindowLinkHost::linkCaption(int index) const {
    const ClickLabel *label = window_.linkPanel().label(index);
    return label ? label->text() : QString();
}

void MainWindowLinkHost::setWindowTitle(const QString &title) {
    window_.setWindowTitle(title);
}

void MainWindowLinkHost::repaintWindow() {
    window_.repaint();
}

void MainWindowLinkHost::lastTickerLinkChanged(int index) {
    window_.portfolios->setLastTickerLinkName(window_.linkPanel().linkName(index));
}

void MainWindowLinkHost::runBrowserCommand(int index) {
    BrowserCommands *commands = window_.webArea().commands();
    if (index == LinkCatalogue::Navigate)
        commands->navigateLink();
    else
        commands->runBrowserCommand(index);
}

void MainWindowLinkHost::showBrowserSetup() {
    frmUser dialog(*window_.edges, window_.multiLinks->isCollecting(), &window_);
    QObject::connect(&dialog, &frmUser::checkLinksRequested, &dialog, [this, &dialog] {
        const QString ticker = listRows().value(selectedRow()).trimmed();
        frmLinkCheck check(LinkCheckList::build(ticker, QDate::currentDate()),
                           ticker.isEmpty() ? LinkCheckList::DefaultTicker : ticker, &dialog);
        QObject::connect(&check, &frmLinkCheck::openRequested, &check,
                         [this](const QString &address) { currentBrowser()->navigate(address); });
        check.exec();
        window_.ShowLinkCheckResults();
    });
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

void MainWindowLinkHost::openWatchWizard() {
    wizards_.CreateWiz(window_.linkDispatcher().WizardTarget());
}

void MainWindowLinkHost::openCustomLink(int slot, const TickerValues &ticker) {
    window_.customLinks->open(slot, ticker);
}

void MainWindowLinkHost::customSlotRightButton(int slot) {
    window_.customLinks->rightButton(slot);
}

void MainWindowLinkHost::startCustomDrag(int slot) {
    window_.customLinks->startDrag(slot);
}

void MainWindowLinkHost::showSiteMenu(const QString &menuName) {
    if (menuName == QLatin1String(NewSitesMenu::Name))
        newSites_.popUp();
    else
        siteMenus_.popUp(menuName, window_.multiLinks->isStoring());
}

void MainWindowLinkHost::showBrokerMenu(int slot) {
    brokers_.popUp(slot);
}

void MainWindowLinkHost::showPortfolioQueryMenu() {
    window_.portfolioQuery->popup(listRows(), QCursor::pos());
}
