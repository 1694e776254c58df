#pragma once

#include <QList>
#include <QString>

/// An entry of the portfolio query menu `mnuYAHOO`: the views of a whole portfolio at once.
/// The two menus are tables: `mnuPort` for the tickers of the stock list, whose first entry
/// opens `mnuQAll`, the same quote views for all ten portfolios.
struct PortfolioView {
    enum class Action {
        /// Opens the all-portfolios submenu.
        Submenu,
        /// Leaves the multi-quote page's view code (`argument`) for the Query Portfolio link.
        ViewCode,
        /// Loads another site's page for all tickers of the list (`argument` is the mode).
        SendAll,
        /// Builds the condensed page with view code `argument`.
        Condensed
    };

    int index = 0;
    QString caption;
    Action action = Action::ViewCode;
    QString argument;

    /// `mnuPort`, entries 1 to 18.
    static const QList<PortfolioView> &mnuPort();
    /// `mnuQAll`, entries 1 to 7.
    static const QList<PortfolioView> &mnuQAll();
    /// The entry of `menu` with `index`, or nullptr.
    static const PortfolioView *find(const QList<PortfolioView> &menu, int index);
};
