#pragma once

#include "pages/condensedquerybuilder.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

class QMenu;
class QWidget;
class WebTabs;
struct PortfolioView;

/// The portfolio query menu `mnuYAHOO` of the Query Portfolio link: `mnuPort`, whose first entry
/// opens the all-portfolios submenu `mnuQAll`. Every entry sets `QuoteAllPorts` for its menu; then
/// it opens the multi-quote page in a view in the current tab, loads another site's page for all
/// tickers of the stock list (`SendAll`), or builds the condensed page. An `mnuPort` choice other
/// than the submenu is remembered in `LastPortView`, which a double-click on the portfolio name or
/// a selector repeats.
class PortfolioQueryMenu : public QObject {
    Q_OBJECT
public:
    PortfolioQueryMenu(WebTabs &tabs, QWidget *parent);

    QMenu *menu() const { return mnuYAHOO_; }
    QMenu *allPortfoliosMenu() const { return mnuQAll_; }

    /// Shows the menu at `globalPosition` for the stock list's `rows`; returns once it closed.
    void popup(const QStringList &rows, const QPoint &globalPosition);

    void mnuPort_Click(int index);
    void mnuQAll_Click(int index);
    /// Loads the page of `mode` for every ticker of the stock list in the current tab; an empty
    /// list loads nothing.
    void SendAll(const QString &mode);
    /// The double-click on the portfolio name or a selector: carries out `mnuPort` entry
    /// `LastPortView` for `rows` with the broker browser behind the tabs.
    void repeatLastView(const QStringList &rows);

    /// `QuoteAllPorts`: the last entry was of the all-portfolios submenu.
    bool quoteAllPorts() const { return QuoteAllPorts; }
    int lastPortView() const { return LastPortView; }

signals:
    void titleRequested(const QString &title);

private:
    void addEntries(QMenu *menu, const QList<PortfolioView> &entries, const QString &name,
                    void (PortfolioQueryMenu::*chosen)(int));
    void carryOut(const PortfolioView *view);
    /// The multi-quote page in view `viewCode` for the list's tickers, or all portfolios'.
    void openMultiQuote(const QString &viewCode);

    WebTabs &tabs_;
    CondensedQueryBuilder condensed_;
    QMenu *mnuYAHOO_;
    QMenu *mnuQAll_;
    QStringList rows_;
    int LastPortView = 2;
    bool QuoteAllPorts = false;
};
