#pragma once

#include "web/indexquoteschedule.h"
#include "web/pagefetcher.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class StatusPanelBar;

/// The index quote bar's times: a tick every minute, a fetch on the first tick more than 200 s
/// after the previous one began, and the fetch's time limit. Tests run the bar with short ones.
struct IndexQuoteTimings {
    int tickMs = 60000;
    qint64 gapMs = IndexQuoteSchedule::GapMs;
    int fetchTimeoutMs = PageFetcher::DefaultTimeoutMs;
};

/// The index quote bar on panels 1 to 6 of the status bar. `Timer1` ticks at once when started
/// and then every minute; a tick on which a fetch is due fetches the index quote page without
/// blocking and writes each index's value and change into its panel. A page that never answers
/// ends at the fetch's time limit, and no other fetch starts meanwhile. Moving over the bar asks
/// for its hint; a click asks for the full quote page.
class IndexQuoteBar : public QObject {
    Q_OBJECT
public:
    static inline const QString Hint =
        QStringLiteral("Index Quote Bar : Click for full quote & charts");

    explicit IndexQuoteBar(StatusPanelBar *bar, const IndexQuoteTimings &timings = {},
                           QObject *parent = nullptr);

    /// `Timer1`, disabled until `start`.
    QTimer *timer() { return &Timer1; }
    /// Enables Timer1; its first tick comes at once.
    void start();
    bool fetching() const { return fetcher_.busy(); }

signals:
    void hintRequested(const QString &text);
    /// The bar was clicked: the current tab should open `address`, with the broker behind.
    void fullQuoteRequested(const QString &address);
    /// A fetch ended, with a page or without; the panels it gave are written.
    void fetchEnded();

private:
    void Timer1_Timer();
    void writePanels(const FetchedPage &page);

    StatusPanelBar *bar_;
    IndexQuoteTimings timings_;
    IndexQuoteSchedule schedule_;
    QElapsedTimer clock_;
    PageFetcher fetcher_;
    QTimer Timer1;
};
