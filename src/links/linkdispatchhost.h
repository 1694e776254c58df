#pragma once

#include <QString>
#include <QStringList>

class Browser;
class NavigationHook;
struct TickerValues;

/// What the link panel needs of the main window: the ticker sources, the web area, the title,
/// the browser commands, and the menus and dialogs a link opens. The window implements it; the
/// tests implement it with real widgets.
class LinkDispatchHost {
public:
    virtual ~LinkDispatchHost() = default;

    /// The entry box's text, untrimmed.
    virtual QString entryText() const = 0;
    /// The stock list's selected row, or -1.
    virtual int selectedRow() const = 0;
    /// The stock list's rows in list order.
    virtual QStringList listRows() const = 0;

    /// The browser of the current tab.
    virtual Browser *currentBrowser() = 0;
    virtual Browser *brokerBrowser() = 0;
    /// What the six browsers do before they navigate: divert to a new window, capture.
    virtual NavigationHook &navigationHook() = 0;
    /// Puts the broker browser in front of the tabs, on the broker named `caption` at
    /// `address` (loaded unless it shows that broker already).
    virtual void showBroker(const QString &caption, const QString &address) = 0;
    virtual void sendBrokerBehind() = 0;

    /// The caption of link label `index` as it shows now (broker and custom slots change).
    virtual QString linkCaption(int index) const = 0;
    virtual void setWindowTitle(const QString &title) = 0;
    virtual void repaintWindow() = 0;
    /// Link `index` is now the ticker link used last, the one the stock list repeats.
    virtual void lastTickerLinkChanged(int index) = 0;

    /// Reload 0, back 19, forward 20, copy address 43, stop 100, help 222 and Navigate 80.
    virtual void runBrowserCommand(int index) = 0;

    /// Pops up the site menu of that name (mnuBigchart, mnuNewSites, ...) at the pointer.
    virtual void showSiteMenu(const QString &menuName) = 0;
    /// Pops up the online-broker menu that fills broker slot 87 or 90.
    virtual void showBrokerMenu(int slot) = 0;
    /// Pops up mnuYAHOO, whose items open what they show themselves.
    virtual void showPortfolioQueryMenu() = 0;
    /// Opens custom slot 101..170 for the click's ticker.
    virtual void openCustomLink(int slot, const TickerValues &ticker) = 0;
    /// Opens a Watch Wizard on the dispatcher's WizardTarget.
    virtual void openWatchWizard() = 0;

    /// The right button on a custom slot: its menu, or the properties of an empty slot.
    virtual void customSlotRightButton(int slot) = 0;
    /// Starts dragging a defined custom slot's label.
    virtual void startCustomDrag(int slot) = 0;
};
