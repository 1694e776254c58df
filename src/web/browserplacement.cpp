#include "web/browserplacement.h"

BrowserPlacement ComputeBrowserPlacement(const QRect &tabWebRect, int tabPlacement) {
    QRect browser;
    if (tabPlacement == TabsOnTop)
        browser.moveTo(30, 240);
    else if (tabPlacement == TabsOnLeft)
        browser.moveTo(240, 30);
    else
        browser.moveTo(30, 30);

    // The tab strip takes 240 of the one side it sits on; the frame 55 of the other direction.
    if (tabPlacement == TabsOnLeft || tabPlacement == TabsOnRight)
        browser.setSize(QSize(tabWebRect.width() - 270, tabWebRect.height() - 55));
    else
        browser.setSize(QSize(tabWebRect.width() - 55, tabWebRect.height() - 270));

    return {browser, browser.translated(tabWebRect.topLeft())};
}
