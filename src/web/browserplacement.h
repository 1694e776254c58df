#pragma once

#include <QRect>

/// Tab positions as the "TabLoc" setting numbers them.
enum TabPlacement { TabsOnTop = 0, TabsAtBottom = 1, TabsOnLeft = 2, TabsOnRight = 3 };

/// Where `SizeWebs` puts the current tab's browser and the broker browser, in twips.
struct BrowserPlacement {
    /// The current tab's browser, relative to the tab control.
    QRect browser;
    /// The broker browser, in the coordinates of the tab control's parent, covering the tab's
    /// browser exactly.
    QRect broker;
};

/// Fits the browser into the tab control at `tabWebRect` (in its parent) for the tab placement.
/// `tabRow` is the row of tabs' thickness across the side it sits on (its height on top or at
/// the bottom, its width on the left or right), as the tab control lays it out.
BrowserPlacement ComputeBrowserPlacement(const QRect &tabWebRect, int tabPlacement, int tabRow);
