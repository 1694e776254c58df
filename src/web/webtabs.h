#pragma once

#include "web/browser.h"
#include "web/sessionstate.h"

#include <QObject>
#include <QStringList>
#include <QVector>

class QAction;
class QMenu;
class QTabBar;
class QTabWidget;
class NavigationRule;
class TabAutoRefresh;
class WebAreaWidget;

/// The five web tabs `TabWeb` of the web area with their browsers `TWeb` and the broker browser
/// `WebB` over them: tab names, default pages, placement, whether the broker is in front, the
/// auto refresh, the tab row's mouse handling and its menu `mnuTabS`. Status-line work is asked
/// for through signals.
class WebTabs : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = SessionState::TabCount;

    /// Runs the tabs of `area`, which builds them.
    explicit WebTabs(WebAreaWidget &area, QObject *parent = nullptr);

    /// Placement, names, auto-refresh flags and top-level browsers, as stored.
    void restore();
    /// The first pages: the first-start page on the program's first start, else the default
    /// pages and the index quotes.
    void openFirstPages(bool firstStart);
    /// The pages of a session instead: each tab its stored page, or its first page when the
    /// rule no longer shows the stored one; the stored tab in front. The broker browser opens
    /// its page behind the tabs.
    void openSessionPages(const SessionState &session, const NavigationRule &rule);

    /// The only ways `BrokerInFront` changes.
    void sendBrokerBehind();
    void bringBrokerToFront();
    /// `BrokerInFront`: the broker browser is in front of the tabs.
    bool brokerInFront() const { return BrokerInFront; }
    /// Brings the broker browser to the front; it loads `address` unless it shows the broker
    /// named `caption` already.
    void showBroker(const QString &caption, const QString &address);
    /// `BrokerCaption`: the broker the broker browser was last sent to, by its caption.
    QString brokerCaption() const { return BrokerCaption; }

    /// Tab `tab` becomes current, in front of the broker browser, as a press on it would.
    void showTab(int tab);

    int currentIndex() const;
    /// The tab placement as "TabLoc" numbers it: 0 top, 1 bottom, 2 left, 3 right.
    int placement() const;
    Browser *currentBrowser() const;
    Browser *browser(int tab) const { return TWeb.value(tab); }
    const QVector<Browser *> &browsers() const { return TWeb; }
    Browser *broker() const { return WebB; }
    QTabWidget *tabWidget() const { return TabWeb; }
    /// `WebB` while the broker is in front, else the current tab's browser.
    Browser *frontBrowser() const;
    /// True when `tab` is current and the broker browser is behind.
    bool isInFront(int tab) const;

    QString tabName(int tab) const { return names_.value(tab); }
    /// What tab `tab` says: its name, or a loading percentage. Shown as written ("R&D").
    QString tabCaption(int tab) const { return captions_.value(tab); }
    void setTabCaption(int tab, const QString &caption);
    void showTabName(int tab) { setTabCaption(tab, tabName(tab)); }

    TabAutoRefresh *autoRefresh() const { return autoRefresh_; }
    QMenu *tabMenu() const { return mnuTabS; }

    /// The index quote page opened in a tab that has no default page.
    static QString indexQuoteAddress();

signals:
    /// The progress bar should go to 0 and the status label show `text`.
    void statusLineReset(const QString &text);
    /// The padlock should follow `browser`.
    void padlockUpdateRequested(Browser *browser);
    /// A mouse press on the tab row (the side panels fold when Active Edges is on).
    void tabRowPressed();
    /// The status-line hint for the tab row under the mouse.
    void hintRequested(const QString &text);
    /// Another tab, or the broker browser, came in front.
    void frontChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void TabWeb_Click(int tab);
    void TabWeb_DblClick();
    void TabWeb_MouseDown(Qt::MouseButton button, const QPoint &at);
    /// The broker browser behind, the status line and the current tab's caption reset.
    void putTabsInFront();
    void TabWeb_MouseMove();
    void mnuTabsLoc_Click(int item);
    void mnuRefresh_Click();
    void mnuRenTab_Click();
    void mnuClearTabDef_Click();
    void mnuSetDefault_Click();
    void applyPlacement(int location);
    /// The default page of `tab`; else the index quotes when it is current.
    void openFirstPage(int tab);

    WebAreaWidget &area;
    QTabWidget *TabWeb;
    QTabBar *tabBar_;
    QVector<Browser *> TWeb;
    Browser *WebB;
    bool BrokerInFront = false;
    QString BrokerCaption;
    QStringList names_;
    QStringList captions_;
    TabAutoRefresh *autoRefresh_;
    QMenu *mnuTabS = nullptr;
    QAction *mnuRefresh = nullptr;
    QAction *mnuRenTab = nullptr;
    QAction *mnuClearTabDef = nullptr;
    QAction *mnuSetDefault = nullptr;
};
