#pragma once

#include "links/linkdispatchhost.h"
#include "menus/newsitesmenu.h"
#include "menus/onlinebrokermenu.h"
#include "menus/sitemenupopup.h"
#include "wizard/watchwizards.h"

class frmMain;

/// The main window as the link panel sees it: the ticker sources, the web area, the title and
/// the commands, menus and dialogs a link reaches, the Watch Wizards it opens, the custom slots
/// and Multi Links. It holds the site menus, the online-broker menu and the new-sites menu.
class MainWindowLinkHost : public LinkDispatchHost {
public:
    explicit MainWindowLinkHost(frmMain &window);

    NewSitesMenu &newSites() { return newSites_; }
    WatchWizards &wizards() { return wizards_; }
    SiteMenuPopup &siteMenus() { return siteMenus_; }
    OnlineBrokerMenu &brokers() { return brokers_; }
    const OnlineBrokerMenu &brokers() const { return brokers_; }

    QString entryText() const override;
    int selectedRow() const override;
    QStringList listRows() const override;
    Browser *currentBrowser() override;
    Browser *brokerBrowser() override;
    NavigationHook &navigationHook() override;
    void showBroker(const QString &caption, const QString &address) override;
    void sendBrokerBehind() override;
    QString linkCaption(int index) const override;
    void setWindowTitle(const QString &title) override;
    void repaintWindow() override;
    void lastTickerLinkChanged(int index) override;
    void runBrowserCommand(int index) override;

    void showSiteMenu(const QString &menuName) override;
    void showBrokerMenu(int slot) override;
    void showPortfolioQueryMenu() override;
    void openCustomLink(int slot, const TickerValues &ticker) override;
    void openWatchWizard() override;
    /// Shows the Browser Setup dialog and carries out its follow-up.
    void showBrowserSetup();
    void customSlotRightButton(int slot) override;
    void startCustomDrag(int slot) override;

private:
    frmMain &window_;
    WatchWizards wizards_;
    SiteMenuPopup siteMenus_;
    OnlineBrokerMenu brokers_;
    NewSitesMenu newSites_;
};
