#include "pages/condensedquerybuilder.h"

#include "pages/condensedquerypage.h"
#include "pages/pagefile.h"
#include "portfolio/multiquote.h"
#include "web/browser.h"
#include "web/webtabs.h"

#include <QApplication>

CondensedQueryBuilder::CondensedQueryBuilder(WebTabs &tabs, QObject *parent)
    : QObject(parent)
    , tabs_(tabs) {
    connect(&fetcher_, &PageFetcher::fetched, this, &CondensedQueryBuilder::show);
}

CondensedQueryBuilder::~CondensedQueryBuilder() {
    end();
}

void CondensedQueryBuilder::BuildCondensedQueryPage(const QString &viewCode,
                                                    const QStringList &rows, bool allPortfolios) {
    const std::optional<QString> symbols = MultiQuote::symbolList(rows, allPortfolios);
    if (!symbols)
        return;
    emit titleRequested(CondensedQueryPage::BuildingTitle);
    showBusyPointer();
    if (symbols->trimmed().isEmpty()) {
        fetcher_.abort();
        end();
        return;
    }
    watchTarget();
    fetcher_.fetch(MultiQuote::address(*symbols, viewCode));
}

void CondensedQueryBuilder::watchTarget() {
    disconnect(targetNavigated_);
    target_ = tabs_.currentBrowser();
    if (target_)
        targetNavigated_ =
            connect(target_, &Browser::navigationAccepted, this, [this] { target_.clear(); });
}

Browser *CondensedQueryBuilder::target() const {
    return target_ && target_ == tabs_.currentBrowser() ? target_.data() : nullptr;
}

void CondensedQueryBuilder::show(const FetchedPage &page) {
    const std::optional<QString> built =
        page.body.isEmpty()
            ? std::nullopt
            : CondensedQueryPage::build(page.body, CondensedQueryPage::Bases::configured());
    Browser *const web = target();
    disconnect(targetNavigated_);
    if (built && PageFile::write(CondensedQueryPage::FileName, *built) && web) {
        web->navigate(PageFile::path(CondensedQueryPage::FileName));
        emit titleRequested(CondensedQueryPage::ShownTitle);
    }
    end();
}

// The pointer is this build's own: the link whose menu started it restores its own pointer
// when the menu has closed, long before the quote service answers.
void CondensedQueryBuilder::showBusyPointer() {
    if (busyPointer_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busyPointer_ = true;
}

void CondensedQueryBuilder::end() {
    if (!busyPointer_)
        return;
    QApplication::restoreOverrideCursor();
    busyPointer_ = false;
}
