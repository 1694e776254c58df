#pragma once

#include "web/pagefetcher.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

class Browser;
class WebTabs;

/// `BuildCondensedQueryPage`: fetches the quote service's multi-quote page for the tickers of
/// the stock list, or of all ten portfolios when asked, builds the condensed
/// page from it, writes "ycprint.html" and shows it in the current tab. The fetch waits for
/// nothing: the call returns at once and the page follows when the service has answered, with
/// the busy pointer shown meanwhile. A build that fails anywhere leaves the file, the tab and
/// the "Building" title as they were; nothing is reported. A page that comes once the user has
/// moved on (the tab current at the start has gone to another page, or another tab is current)
/// is written but not shown, and the title is left alone: it would replace what the user
/// opened meanwhile.
class CondensedQueryBuilder : public QObject {
    Q_OBJECT
public:
    explicit CondensedQueryBuilder(WebTabs &tabs, QObject *parent = nullptr);
    ~CondensedQueryBuilder() override;

    /// Starts a build with the view code ("1b", "2b", "0b") for the stock list's `rows`, or for
    /// all portfolios' tickers. A build still under way is dropped for the new one.
    void BuildCondensedQueryPage(const QString &viewCode, const QStringList &rows,
                                 bool allPortfolios = false);

signals:
    void titleRequested(const QString &title);

private:
    void show(const FetchedPage &page);
    /// Keeps the current tab's browser as the one the page is for, until it navigates.
    void watchTarget();
    /// The browser to show the page in: the one of the start, still current, not navigated.
    Browser *target() const;
    void showBusyPointer();
    void end();

    WebTabs &tabs_;
    PageFetcher fetcher_;
    QPointer<Browser> target_;
    QMetaObject::Connection targetNavigated_;
    bool busyPointer_ = false;
};
