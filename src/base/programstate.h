#pragma once

#include <QString>

/// The Browser Setup settings that several parts read while the program runs. Each mirrors its
/// stored key: frmMain::Form_Load reads it at start-up, and Browser Setup (frmUser) is the one
/// part that changes it afterwards.
struct ProgramState {
    bool StampTickDate = false;              ///< new tickers get a dated note ("TickDate")
    int MinPortSize = 4;                     ///< fewest list rows the layout keeps ("MinPortSize")
    bool ActiveEdge = false;                 ///< Active Edges is on ("ActiveEdge")
    QString AEMode = QStringLiteral("Auto"); ///< "Auto" or "Click" ("AEMode")
};
