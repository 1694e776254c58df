#pragma once

#include "base/programstate.h"
#include "pages/condensedquerybuilder.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

class QMenu;
class QWidget;
class WebTabs;
struct PortfolioView;

/// The portfolio query menu `mnuYAHOO` of the Query Portfolio link: `mnuPort`, whose first entry
/// opens the all-portfolios submenu `mnuQAll`. Every entry first leaves `PortViewCode` at "Skip"
/// and sets `QuoteAllPorts` for its menu; then it leaves a view code of the multi-quote page for
/// the link to load once the menu has closed, loads another site's page for all tickers of the
/// stock list (`SendAll`), or builds the condensed page. An `mnuPort` choice other than the
/// submenu is remembered in `LastPortView`, which a double-click on the portfolio name or a
/// selector repeats.
class PortfolioQueryMenu : public QObject {
    Q_OBJECT
public:
    PortfolioQueryMenu(WebTabs &tabs, ProgramState &state, QWidget *parent);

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
    /// `LastPortView` for `rows` and opens the multi-quote page with the view code it leaves.
    void repeatLastView(const QStringList &rows);

signals:
    void titleRequested(const QString &title);

private:
    void addEntries(QMenu *menu, const QList<PortfolioView> &entries, const QString &name,
                    void (PortfolioQueryMenu::*chosen)(int));
    void carryOut(const PortfolioView *view);

    WebTabs &tabs_;
    ProgramState &state_;
    CondensedQueryBuilder condensed_;
    QMenu *mnuYAHOO_;
    QMenu *mnuQAll_;
    QStringList rows_;
};
