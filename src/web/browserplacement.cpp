#include "web/browserplacement.h"

BrowserPlacement ComputeBrowserPlacement(const QRect &tabWebRect, int tabPlacement, int tabRow) {
    // The row of tabs takes its own thickness of the side it sits on; the frame takes 30 of the
    // other sides, 55 across the row.
    constexpr int Frame = 30;
    constexpr int FrameAcross = 55;
    const int width = tabWebRect.width();
    const int height = tabWebRect.height();
    QRect browser;
    switch (tabPlacement) {
    case TabsOnLeft:
        browser = QRect(tabRow, Frame, width - tabRow - Frame, height - FrameAcross);
        break;
    case TabsOnRight:
        browser = QRect(Frame, Frame, width - tabRow - Frame, height - FrameAcross);
        break;
    case TabsAtBottom:
        browser = QRect(Frame, Frame, width - FrameAcross, height - tabRow - Frame);
        break;
    default:
        browser = QRect(Frame, tabRow, width - FrameAcross, height - tabRow - Frame);
        break;
    }
    return {browser, browser.translated(tabWebRect.topLeft())};
}
