#include "app/mainlayout.h"

#include "base/minportsize.h"

#include <cmath>

namespace {
constexpr int MinimumWidthLimit = 8475;
constexpr int SnappedWidth = 8480;
constexpr int MinimumHeight = 2000;
constexpr int TabTop = 410;
constexpr int FraTopHeight = 405;
constexpr int WebStatusHeight = 195;
constexpr int LinkRightMargin = 20;
} // namespace

LayoutResult ComputeMainLayout(const LayoutInput &input) {
    LayoutResult result;

    // The snap is lower than the threshold on purpose: 8475 itself is a legal width.
    result.outerWidth = input.outerWidth < MinimumWidthLimit ? SnappedWidth : input.outerWidth;
    result.outerHeight = qMax(input.outerHeight, MinimumHeight);
    // The frame keeps its thickness, so the client area grows with the snap.
    const int clientWidth = input.clientWidth + result.outerWidth - input.outerWidth;
    const int clientHeight = input.clientHeight + result.outerHeight - input.outerHeight;

    const int tabLeft = input.leftVisible ? 1116 : 60;
    const int tabWidth = input.rightVisible
                             ? result.outerWidth - tabLeft - 1220
                             : result.outerWidth - tabLeft - 1270 + input.fraRightWidth;
    const int tabHeight = result.outerHeight - TabTop - 855;
    result.tabWeb = QRect(tabLeft, TabTop, tabWidth, tabHeight);

    const int barLeft = tabLeft + 10;
    const int barWidth = tabWidth - 30;
    result.fraTop = QRect(barLeft, 0, barWidth, FraTopHeight);
    result.webStatus = QRect(barLeft, TabTop + tabHeight, barWidth, WebStatusHeight);
    result.lblStatLeft = barLeft;
    result.lblStatTop = clientHeight - 460;
    result.fraRightLeft = clientWidth - 1100;

    const int minimumList = input.rowHeight * MinPortSize::orDefault(input.minPortSize);
    const int room = clientHeight - (input.portLabels ? 6630 : 6410);
    if (room < minimumList + 1500) {
        result.fraLeftTop = minimumList + (input.portLabels ? 730 : 510);
        result.list1Height = minimumList + 40;
    } else {
        result.fraLeftTop = clientHeight - 7430;
        result.list1Height = clientHeight - (input.portLabels ? 8120 : 7910);
    }

    for (const auto &[index, rect] : input.topBarCustomLinks)
        result.customLinkVisible.insert(index,
                                        rect.left() + rect.width() + LinkRightMargin < barWidth);

    const int listBottom = List1Top + result.list1Height;
    if (input.portLabels) {
        result.lblPortTop = listBottom;
        result.selectorsTop = listBottom + 210;
    } else {
        result.selectorsTop = listBottom;
    }
    return result;
}
