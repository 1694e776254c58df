#include "pages/portfolioview.h"

using Action = PortfolioView::Action;

const QList<PortfolioView> &PortfolioView::mnuPort() {
    static const QList<PortfolioView> entries = {
        {1, "ALL Portfolios", Action::Submenu, ""},
        {2, "Basic", Action::ViewCode, ""},
        {3, "1-Day Charts", Action::ViewCode, "1b"},
        {4, "5-Day Charts", Action::ViewCode, "2b"},
        {5, "1-Year Charts", Action::ViewCode, "0b"},
        {6, "Lycos", Action::SendAll, "lycos"},
        {7, "MSN Combined Chart", Action::SendAll, "MSN"},
        {8, "Quicken Combined Chart", Action::SendAll, "charts"},
        {9, "News", Action::SendAll, "news"},
        {10, "Fundamentals", Action::SendAll, "stats"},
        {11, "Comparison", Action::SendAll, "quotes"},
        {12, "Company Info", Action::SendAll, "snapshot"},
        {13, "Analyst Estimates", Action::SendAll, "estimates"},
        {14, "Analyst Research", Action::SendAll, "multex"},
        {15, "Evaluator", Action::SendAll, "stkeval"},
        {16, "Condensed (1-day)", Action::Condensed, "1b"},
        {17, "Condensed (5-day)", Action::Condensed, "2b"},
        {18, "Condensed (1-year)", Action::Condensed, "0b"},
    };
    return entries;
}

const QList<PortfolioView> &PortfolioView::mnuQAll() {
    static const QList<PortfolioView> entries = {
        {1, "Basic", Action::ViewCode, ""},
        {2, "1-Day Charts", Action::ViewCode, "1b"},
        {3, "5-Day Charts", Action::ViewCode, "2b"},
        {4, "1-Year Charts", Action::ViewCode, "0b"},
        {5, "Condensed (1-day)", Action::Condensed, "1b"},
        {6, "Condensed (5-day)", Action::Condensed, "2b"},
        {7, "Condensed (1-year)", Action::Condensed, "0b"},
    };
    return entries;
}

const PortfolioView *PortfolioView::find(const QList<PortfolioView> &menu, int index) {
    for (const PortfolioView &entry : menu)
        if (entry.index == index)
            return &entry;
    return nullptr;
}
