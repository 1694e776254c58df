#pragma once

#include "links/linkaddress.h"
#include "web/pagefetcher.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class Browser;
class LinkDispatchHost;
class MultiLinkRecorder;

/// The one operation that opens every link of the panel, `lbllink_Click`: it picks the ticker,
/// prepares the current tab's browser, sets the window title, enforces the ticker rule of the
/// ticker links and then acts on the index: a research page, a chart page, a broker slot, a
/// browser command, or a menu or dialog that the window provides. The company-site link waits
/// for no page: its lookup runs on while other clicks are handled, and opens the site when the
/// profile page is in.
class LinkDispatcher {
public:
    /// The values of one click. A dialog's own click runs inside the one that opened it, and a
    /// company-site lookup ends after its click, so each keeps its own.
    struct Click {
        int index = 0;
        TickerValues ticker;
        QString caption;
        QPointer<Browser> web;
    };
    /// What a link with an "action" name does, after the common steps of its click.
    using Action = std::function<void(const Click &click)>;

    LinkDispatcher(LinkDispatchHost &host, MultiLinkRecorder &multiLinks);

    /// Registers `action` as the one handler of the links whose catalogue rows name `name`.
    void addAction(const QString &name, Action action);
    /// The registered action names, sorted.
    QStringList actionNames() const;
    /// Clicks the first link whose row names action `name`; false when none does.
    bool runAction(const QString &name);

    /// The ticker link the stock list's double-click opens until a ticker link is used.
    static constexpr int DefaultTickerLink = 185;

    void lbllink_Click(int index);
    /// The stock list's double-click or Enter: link `index` for the list's selected row, whatever
    /// the entry box holds.
    void openForListRow(int index);

    /// The ticker link used last (a custom slot or a played Multi Link counts as one).
    int LastTickerLink() const { return lastTickerLink_; }
    /// Takes `index` as the ticker link used last and tells the host.
    void setLastTickerLink(int index);
    /// "TICKER|address" of the last Watch Wizard link, for the wizard it opens.
    QString WizardTarget() const { return wizardTarget_; }

    /// The address the last ticker link opened in a tab, which a Watch Wizard watches.
    QString LastLinkAddress() const { return lastLinkAddress_; }

private:
    void run(int index, bool listRow);
    TickerValues chooseTicker(bool listRow);
    bool entryHoldsTicker() const;
    bool hasTicker() const;
    void prepareBrowser(Click &click);
    void setCaptionTitle(const Click &click);
    bool takeTickerLink(Click &click);
    void sendBrokerBehind(int index);

    void act(const Click &click);
    void openPage(const Click &click);
    void openCompanySite(const Click &click);
    void openFoundSite(const FetchedPage &profile);
    void openChartPage(const Click &click);
    void openBrokerSlot(const Click &click);
    void queryPortfolio();
    void openWatchWizard(const Click &click);
    void startCalculator();
    void navigate(const Click &click, const QString &address);

    LinkDispatchHost &host;
    MultiLinkRecorder &multiLinks;
    QHash<QString, Action> actions_;
    PageFetcher siteLookup;
    Click siteClick; ///< the click of the lookup under way
    QString lastLinkAddress_;
    int lastTickerLink_ = DefaultTickerLink;
    QString wizardTarget_;
};
