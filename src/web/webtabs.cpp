#include "web/webtabs.h"

#include "base/literalcaption.h"
#include "base/promptservice.h"
#include "base/settingsstore.h"
#include "base/siteconfig.h"
#include "web/browser.h"
#include "web/indexquotepage.h"
#include "web/restorableaddress.h"
#include "web/tabautorefresh.h"
#include "web/webareawidget.h"
#include "web/webkeys.h"

#include <algorithm>
#include <iterator>

#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {
const QTabWidget::TabPosition Placements[] = {QTabWidget::North, QTabWidget::South,
                                              QTabWidget::West, QTabWidget::East};
const char *const PlacementCaptions[] = {"Top", "Bottom", "Left", "Right"};
} // namespace

WebTabs::WebTabs(WebAreaWidget &area, QObject *parent)
    : QObject(parent)
    , area(area)
    , TabWeb(area.TabWeb())
    , tabBar_(TabWeb->tabBar())
    , TWeb(area.TWeb())
    , WebB(area.WebB())
    , autoRefresh_(new TabAutoRefresh(Count, this)) {
    for (int tab = 0; tab < Count; ++tab)
        names_ << QString::number(tab + 1);
    captions_ = names_;
    connect(autoRefresh_, &TabAutoRefresh::refreshDue, this, [this](int tab) {
        if (Browser *b = browser(tab))
            b->refresh();
    });
    buildMenu();
    tabBar_->setMouseTracking(true);
    tabBar_->installEventFilter(this);
    connect(TabWeb, &QTabWidget::currentChanged, this, &WebTabs::TabWeb_Click);
}

void WebTabs::buildMenu() {
    mnuTabS = new QMenu(TabWeb);
    mnuTabS->setObjectName("mnuTabS");
    QMenu *mnuTabLoc = mnuTabS->addMenu("Position of Tabs");
    mnuTabLoc->setObjectName("mnuTabLoc");
    for (int item = 1; item <= 4; ++item) {
        QAction *location = mnuTabLoc->addAction(PlacementCaptions[item - 1]);
        location->setObjectName(QString("mnuTabsLoc%1").arg(item));
        connect(location, &QAction::triggered, this, [this, item] { mnuTabsLoc_Click(item); });
    }
    mnuRefresh = mnuTabS->addAction("5-Min Auto Refresh", this, &WebTabs::mnuRefresh_Click);
    mnuRefresh->setObjectName("mnuRefresh");
    mnuRefresh->setCheckable(true);
    mnuRenTab = mnuTabS->addAction("Rename Tab", this, &WebTabs::mnuRenTab_Click);
    mnuRenTab->setObjectName("mnuRenTab");
    mnuTabS->addSeparator()->setObjectName("mnuTabSpace");
    mnuClearTabDef = mnuTabS->addAction("Clear Default Page", this, &WebTabs::mnuClearTabDef_Click);
    mnuClearTabDef->setObjectName("mnuClearTabDef");
    mnuSetDefault = mnuTabS->addAction("Set Default Page", this, &WebTabs::mnuSetDefault_Click);
    mnuSetDefault->setObjectName("mnuSetDefault");
}

QString WebTabs::indexQuoteAddress() {
    return IndexQuotePage::fullAddress();
}

void WebTabs::restore() {
    const SettingsStore &store = settings();
    applyPlacement(store.number(Setting::TabLoc()));
    for (int tab = 0; tab < Count; ++tab) {
        names_[tab] = store.text(Setting::TabName(tab));
        showTabName(tab);
        if (Browser *b = browser(tab))
            b->setTopLevel(true);
    }
    autoRefresh_->load();
    WebB->setTopLevel(true);
}

void WebTabs::openFirstPages(bool firstStart) {
    if (firstStart) {
        if (Browser *b = currentBrowser())
            b->navigate(SiteConfig::instance().value("OwnSiteBase") + "thankyou.html");
        return;
    }
    for (int tab = 0; tab < Count; ++tab)
        openFirstPage(tab);
}

void WebTabs::openFirstPage(int tab) {
    const QString page = settings().text(Setting::DefaultWeb(tab));
    if (!page.isEmpty())
        browser(tab)->navigate(page);
    else if (tab == currentIndex())
        browser(tab)->navigate(indexQuoteAddress());
}

void WebTabs::openSessionPages(const SessionState &session, const NavigationRule &rule) {
    for (int tab = 0; tab < Count && tab < session.tabs.size(); ++tab)
        if (session.tabs[tab].front)
            TabWeb->setCurrentIndex(tab);
    for (int tab = 0; tab < Count; ++tab) {
        const QString page = RestorableAddress(session.tabs.value(tab).address, rule);
        if (page.isEmpty())
            openFirstPage(tab);
        else
            browser(tab)->navigate(page);
    }
    if (const QString page = RestorableAddress(session.broker.address, rule); !page.isEmpty())
        WebB->navigate(page);
}

void WebTabs::sendBrokerBehind() {
    WebB->lower();
    WebB->hide();
    BrokerInFront = false;
    emit frontChanged();
}

void WebTabs::bringBrokerToFront() {
    area.SizeWebs();
    WebB->show();
    WebB->raise();
    BrokerInFront = true;
    emit padlockUpdateRequested(WebB);
    emit frontChanged();
}

void WebTabs::showBroker(const QString &caption, const QString &address) {
    bringBrokerToFront();
    if (caption == BrokerCaption)
        return;
    BrokerCaption = caption;
    WebB->navigate(address);
}

int WebTabs::currentIndex() const {
    return TabWeb->currentIndex();
}

Browser *WebTabs::currentBrowser() const {
    return browser(currentIndex());
}

Browser *WebTabs::frontBrowser() const {
    return BrokerInFront ? WebB : currentBrowser();
}

bool WebTabs::isInFront(int tab) const {
    return tab == currentIndex() && !BrokerInFront;
}

void WebTabs::setTabCaption(int tab, const QString &caption) {
    if (tab < 0 || tab >= captions_.size())
        return;
    captions_[tab] = caption;
    const QString shown = LiteralCaption(caption);
    if (TabWeb->tabText(tab) != shown)
        TabWeb->setTabText(tab, shown);
}

int WebTabs::placement() const {
    const auto *found =
        std::find(std::begin(Placements), std::end(Placements), TabWeb->tabPosition());
    return int(found - std::begin(Placements));
}

void WebTabs::applyPlacement(int location) {
    TabWeb->setTabPosition(Placements[qBound(0, location, 3)]);
}

// The tab row's last events come while the tab widget around it is already half destroyed, so
// the filter compares pointers only and never asks the tab widget for its row.
bool WebTabs::eventFilter(QObject *watched, QEvent *event) {
    if (watched == tabBar_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *press = static_cast<QMouseEvent *>(event);
            TabWeb_MouseDown(press->button(), press->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseButtonDblClick:
            TabWeb_DblClick();
            break;
        case QEvent::MouseMove:
            TabWeb_MouseMove();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WebTabs::TabWeb_Click(int tab) {
    area.SizeWebs();
    emit statusLineReset("Done");
    showTabName(tab);
    // A press on the tab row is seen before the row switches tabs, so the padlock follows the
    // page that ends up in front here.
    emit padlockUpdateRequested(frontBrowser());
    emit frontChanged();
}

void WebTabs::TabWeb_DblClick() {
    const QString page = settings().text(Setting::DefaultWeb(currentIndex()));
    if (!page.isEmpty())
        currentBrowser()->navigate(page);
}

void WebTabs::putTabsInFront() {
    if (!BrokerInFront)
        return;
    emit statusLineReset(QString());
    sendBrokerBehind();
    showTabName(currentIndex());
}

void WebTabs::showTab(int tab) {
    putTabsInFront();
    TabWeb->setCurrentIndex(tab);
    emit padlockUpdateRequested(currentBrowser());
}

void WebTabs::TabWeb_MouseDown(Qt::MouseButton button, const QPoint &at) {
    const int tab = currentIndex();
    putTabsInFront();
    if (button == Qt::RightButton) {
        const QString number = "#" + QString::number(tab + 1);
        mnuRefresh->setChecked(autoRefresh_->isOn(tab));
        mnuRefresh->setText("Refresh Tab " + number);
        mnuRenTab->setText("Rename Tab " + number);
        mnuClearTabDef->setText("Clear Default Page for Tab " + number);
        mnuSetDefault->setText("Set Default Page for Tab " + number);
        mnuTabS->popup(at);
    } else {
        emit padlockUpdateRequested(currentBrowser());
    }
    emit tabRowPressed();
}

void WebTabs::TabWeb_MouseMove() {
    emit hintRequested("Web Tabs -- Current Tab : " + tabCaption(currentIndex()) +
                       " -- Right click for Options");
}

void WebTabs::mnuTabsLoc_Click(int item) {
    settings().setNumber(Setting::TabLoc(), item - 1);
    applyPlacement(item - 1);
    area.SizeWebs();
}

void WebTabs::mnuRefresh_Click() {
    const int tab = currentIndex();
    autoRefresh_->setOn(tab, !autoRefresh_->isOn(tab));
    mnuRefresh->setChecked(autoRefresh_->isOn(tab));
}

void WebTabs::mnuRenTab_Click() {
    const int tab = currentIndex();
    const QString answer = prompts().inputText("Enter a new name:", "Rename Tab", tabCaption(tab));
    if (answer.trimmed().isEmpty())
        return;
    names_[tab] = answer;
    showTabName(tab);
    settings().setText(Setting::TabName(tab), answer);
}

void WebTabs::mnuClearTabDef_Click() {
    settings().setText(Setting::DefaultWeb(currentIndex()), QString());
}

void WebTabs::mnuSetDefault_Click() {
    settings().setText(Setting::DefaultWeb(currentIndex()), currentBrowser()->currentAddress());
}
