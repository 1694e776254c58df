#include "app/indexquotebar.h"

#include "app/statuspanelbar.h"
#include "web/indexquotepage.h"

IndexQuoteBar::IndexQuoteBar(StatusPanelBar *bar, const IndexQuoteTimings &timings, QObject *parent)
    : QObject(parent)
    , bar_(bar)
    , timings_(timings)
    , schedule_(timings.gapMs)
    , fetcher_(this)
    , Timer1(this) {
    Timer1.setObjectName("Timer1");
    Timer1.setInterval(1);
    clock_.start();
    connect(&Timer1, &QTimer::timeout, this, &IndexQuoteBar::Timer1_Timer);
    connect(&fetcher_, &PageFetcher::fetched, this, &IndexQuoteBar::writePanels);
    connect(bar, &StatusPanelBar::mouseMoved, this, [this] { emit hintRequested(Hint); });
    connect(bar, &StatusPanelBar::clicked, this,
            [this] { emit fullQuoteRequested(IndexQuotePage::fullAddress()); });
}

void IndexQuoteBar::start() {
    Timer1.start();
}

void IndexQuoteBar::Timer1_Timer() {
    if (fetcher_.busy() || !schedule_.startIfDue(clock_.elapsed()))
        return;
    Timer1.setInterval(timings_.tickMs);
    fetcher_.fetch(IndexQuotePage::address(), timings_.fetchTimeoutMs);
}

void IndexQuoteBar::writePanels(const FetchedPage &page) {
    const QStringList texts = IndexQuotePage::panelTexts(page.body);
    for (int i = 0; i < texts.size(); ++i)
        bar_->setQuote(i + 1, texts[i]);
    emit fetchEnded();
}
