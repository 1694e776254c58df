#pragma once

#include <QString>
#include <QVector>

/// The program-wide state that the main window keeps for the program's lifetime, shared by the
/// controllers that work on its controls. Names are those every part of the program uses.
struct ProgramState {
    // Portfolios
    bool StampTickDate = false;                         ///< new tickers get a dated note
    int MinPortSize = 4;                                ///< fewest list rows the layout keeps

    // Web workspace (whether the broker browser is in front is the web tabs' own)
    bool ActiveEdge = false;
    QString AEMode = QStringLiteral("Auto");
};
