#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QRect>

/// The main window's resize arithmetic, in twips. The window gathers its sizes and flags into a
/// LayoutInput, ComputeMainLayout says where everything goes, and the window only applies the
/// result (it skips the whole thing while minimised). ComputeBrowserPlacement fits the current
/// tab's browser, and the broker browser over it, to the tab control.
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

/// Tab positions as the "TabLoc" setting numbers them.
enum TabPlacement { TabsOnTop = 0, TabsAtBottom = 1, TabsOnLeft = 2, TabsOnRight = 3 };

struct BrowserPlacement {
    /// The current tab's browser, relative to the tab control.
    QRect browser;
    /// The broker browser, in window coordinates, covering the tab's browser exactly.
    QRect broker;
};

/// `tabRow` is the row of tabs' thickness across the side it sits on (its height on top or at
/// the bottom, its width on the left or right), as the tab control lays it out.
BrowserPlacement ComputeBrowserPlacement(const QRect &tabWebRect, int tabPlacement, int tabRow);
