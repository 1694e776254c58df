#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QRect>

/// The main window's resize arithmetic, in twips. The window gathers its sizes and flags into a
/// LayoutInput, ComputeMainLayout says where everything goes, and the window only applies the
/// result (it skips the whole thing while minimised).
struct LayoutInput {
    int outerWidth = 0;
    int outerHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    /// Height of one stock-list row (RowHeightFor).
    int rowHeight = 210;
    /// The fewest list rows kept visible, 1 to 20.
    int minPortSize = 4;
    /// Whether the portfolio name label is shown under the list.
    bool portLabels = true;
    bool leftVisible = true;
    bool rightVisible = true;
    int fraRightWidth = 1095;
    /// Custom links 147..170 with their rectangles as placed: inside the top bar for 147..164,
    /// on the window for 165..170.
    QList<QPair<int, QRect>> topBarCustomLinks;
};

struct LayoutResult {
    /// The window's size after the minimum-size snap; the window resizes itself when it differs.
    int outerWidth = 0;
    int outerHeight = 0;
    QRect tabWeb;
    QRect fraTop;
    QRect webStatus;
    int lblStatLeft = 0;
    int lblStatTop = 0;
    int fraRightLeft = 0;
    int fraLeftTop = 0;
    int list1Height = 0;
    /// -1 when the portfolio label is hidden: it keeps its place.
    int lblPortTop = -1;
    int selectorsTop = 0;
    /// Visibility of each custom link given in LayoutInput::topBarCustomLinks.
    QMap<int, bool> customLinkVisible;
};

/// The stock list's fixed place on the window.
inline constexpr int List1Left = -15;
inline constexpr int List1Top = 240;

/// Lays the window out; a minPortSize out of range counts as the default.
LayoutResult ComputeMainLayout(const LayoutInput &input);
