#pragma once

#include <QString>
#include <QVector>

/// The program-wide state that the main window keeps for the program's lifetime, shared by the
/// controllers that work on its controls. Names are those every part of the program uses.
struct ProgramState {
    // Portfolios
    int CurrentPortfolio = 1;                           ///< 1..10, shown in the stock list
    QVector<int> SavedListIndex = QVector<int>(11, -1); ///< remembered row, indexed 1..10
    bool StampTickDate = false;                         ///< new tickers get a dated note
    int ListRowHeight = 210;                            ///< twips per stock-list row
    bool PortLabels = true;                             ///< the portfolio name label is shown
    int MinPortSize = 4;                                ///< fewest list rows the layout keeps
    int LastPortView = 2;
    QString PortViewCode;
    bool QuoteAllPorts = false;

    // Web workspace (whether the broker browser is in front is the web tabs' own)
    bool ActiveEdge = false;
    QString AEMode = QStringLiteral("Auto");

    // Link dispatch
    int CustomSlot = 0;

    // Multi Links
    bool MultiLinkMode = false;
    bool MultiLinkStoring = false;
    QString MultiLinkPage;
    int MultiLinkSlot = 0;
};
