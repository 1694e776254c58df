#include "pages/portfolioquerymenu.h"

#include "pages/portfolioview.h"
#include "pages/sendalladdress.h"
#include "portfolio/multiquote.h"
#include "web/browser.h"
#include "web/webtabs.h"

#include <QMenu>

namespace {
constexpr int AllPortfolios = 1;
} // namespace

PortfolioQueryMenu::PortfolioQueryMenu(WebTabs &tabs, QWidget *parent)
    : QObject(parent)
    , tabs_(tabs)
    , condensed_(tabs)
    , mnuYAHOO_(new QMenu(parent))
    , mnuQAll_(new QMenu(mnuYAHOO_)) {
    mnuYAHOO_->setObjectName("mnuYAHOO");
    mnuQAll_->setObjectName("mnuQAll");
    connect(&condensed_, &CondensedQueryBuilder::titleRequested, this,
            &PortfolioQueryMenu::titleRequested);
    addEntries(mnuYAHOO_, PortfolioView::mnuPort(), "mnuPort", &PortfolioQueryMenu::mnuPort_Click);
    addEntries(mnuQAll_, PortfolioView::mnuQAll(), "mnuQAll", &PortfolioQueryMenu::mnuQAll_Click);
    // Opening the submenu is the choice of its head: only the resets.
    connect(mnuQAll_, &QMenu::aboutToShow, this, [this] { mnuPort_Click(AllPortfolios); });
}

void PortfolioQueryMenu::addEntries(QMenu *menu, const QList<PortfolioView> &entries,
                                    const QString &name, void (PortfolioQueryMenu::*chosen)(int)) {
    for (const PortfolioView &entry : entries) {
        QAction *item = nullptr;
        if (entry.action == PortfolioView::Action::Submenu) {
            mnuQAll_->setTitle(entry.caption);
            item = menu->addMenu(mnuQAll_);
        } else {
            item = menu->addAction(entry.caption);
            const int index = entry.index;
            connect(item, &QAction::triggered, this,
                    [this, chosen, index] { (this->*chosen)(index); });
        }
        item->setObjectName(name);
        item->setData(entry.index);
    }
}

void PortfolioQueryMenu::popup(const QStringList &rows, const QPoint &globalPosition) {
    rows_ = rows;
    mnuYAHOO_->exec(globalPosition);
}

void PortfolioQueryMenu::mnuPort_Click(int index) {
    QuoteAllPorts = false;
    if (index != AllPortfolios)
        LastPortView = index;
    carryOut(PortfolioView::find(PortfolioView::mnuPort(), index));
}

void PortfolioQueryMenu::mnuQAll_Click(int index) {
    QuoteAllPorts = true;
    carryOut(PortfolioView::find(PortfolioView::mnuQAll(), index));
}

void PortfolioQueryMenu::carryOut(const PortfolioView *view) {
    if (!view)
        return;
    switch (view->action) {
    case PortfolioView::Action::Submenu:
        break;
    case PortfolioView::Action::ViewCode:
        openMultiQuote(view->argument);
        break;
    case PortfolioView::Action::SendAll:
        SendAll(view->argument);
        break;
    case PortfolioView::Action::Condensed:
        condensed_.BuildCondensedQueryPage(view->argument, rows_, QuoteAllPorts);
        break;
    }
}

void PortfolioQueryMenu::openMultiQuote(const QString &viewCode) {
    // Only a list with tickers offers the menu or the repeat.
    if (rows_.isEmpty())
        return;
    const QString symbols = MultiQuote::symbolList(rows_, QuoteAllPorts).value_or(QString());
    if (Browser *web = tabs_.currentBrowser())
        web->navigate(MultiQuote::address(symbols, viewCode));
}

void PortfolioQueryMenu::SendAll(const QString &mode) {
    const QString address = SendAllAddress(mode, rows_);
    if (address.isEmpty())
        return;
    if (Browser *web = tabs_.currentBrowser())
        web->navigate(address);
}

void PortfolioQueryMenu::repeatLastView(const QStringList &rows) {
    if (rows.isEmpty())
        return;
    rows_ = rows;
    mnuPort_Click(LastPortView);
    tabs_.sendBrokerBehind();
}
