#include "app/mainlayout.h"
#include "portfolio/rowheight.h"

#include "testmain.h"

namespace {
LayoutInput windowOf(int outerWidth, int outerHeight) {
    LayoutInput input;
    input.outerWidth = outerWidth;
    input.outerHeight = outerHeight;
    input.clientWidth = outerWidth - 120;
    input.clientHeight = outerHeight - 600;
    return input;
}

QList<int> visibleLinks(const LayoutResult &result) {
    QList<int> visible;
    for (auto it = result.customLinkVisible.cbegin(); it != result.customLinkVisible.cend(); ++it) {
        if (it.value())
            visible.append(it.key());
    }
    return visible;
}
} // namespace

class TestMainLayout : public QObject {
    Q_OBJECT
private slots:
    void minimumSizeSnap_data();
    void minimumSizeSnap();
    void leftColumn_data();
    void leftColumn();
    void tabArea_data();
    void tabArea();
    void rightPanelRoomGoesToTabs_data();
    void rightPanelRoomGoesToTabs();
    void topBarCustomLinks_data();
    void topBarCustomLinks();
    void rowHeight_data();
    void rowHeight();
};

void TestMainLayout::minimumSizeSnap_data() {
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("outerHeight");
    QTest::addColumn<int>("snappedWidth");
    QTest::addColumn<int>("snappedHeight");

    QTest::newRow("LargeWindowKept") << 15000 << 10000 << 15000 << 10000;
    QTest::newRow("NarrowSnapsTo8480") << 6000 << 10000 << 8480 << 10000;
    QTest::newRow("JustBelowLimitSnaps") << 8474 << 10000 << 8480 << 10000;
    QTest::newRow("AtLimitKept") << 8475 << 10000 << 8475 << 10000;
    QTest::newRow("LowSnapsTo2000") << 15000 << 1200 << 15000 << 2000;
    QTest::newRow("AtHeightLimitKept") << 15000 << 2000 << 15000 << 2000;
    QTest::newRow("BothSnap") << 3000 << 900 << 8480 << 2000;
}

void TestMainLayout::minimumSizeSnap() {
    QFETCH(int, outerWidth);
    QFETCH(int, outerHeight);
    QFETCH(int, snappedWidth);
    QFETCH(int, snappedHeight);

    const LayoutResult result = ComputeMainLayout(windowOf(outerWidth, outerHeight));
    QCOMPARE(result.outerWidth, snappedWidth);
    QCOMPARE(result.outerHeight, snappedHeight);
    // Everything else is laid out for the snapped size, frame included.
    QCOMPARE(result.tabWeb.width(), snappedWidth - 1116 - 1220);
    QCOMPARE(result.tabWeb.height(), snappedHeight - 410 - 855);
    QCOMPARE(result.fraRightLeft, snappedWidth - 120 - 1100);
    QCOMPARE(result.lblStatTop, snappedHeight - 600 - 460);
}

void TestMainLayout::leftColumn_data() {
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("minPortSize");
    QTest::addColumn<bool>("portLabels");
    QTest::addColumn<int>("fraLeftTop");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<int>("lblPortTop");
    QTest::addColumn<int>("selectorsTop");

    QTest::newRow("ShortWindowKeepsFourRows")
        << 8000 << 210 << 4 << true << 1570 << 880 << 1120 << 1330;
    QTest::newRow("JustBelowThreshold") << 8969 << 210 << 4 << true << 1570 << 880 << 1120 << 1330;
    QTest::newRow("AtThresholdFollowsWindow")
        << 8970 << 210 << 4 << true << 1540 << 850 << 1090 << 1300;
    QTest::newRow("TallWindowGrowsList")
        << 12000 << 210 << 4 << true << 4570 << 3880 << 4120 << 4330;
    QTest::newRow("ShortWindowLabelsOff") << 8000 << 210 << 4 << false << 1350 << 880 << -1 << 1120;
    QTest::newRow("LabelsOffAtThreshold") << 8750 << 210 << 4 << false << 1320 << 840 << -1 << 1080;
    QTest::newRow("TallWindowLabelsOff")
        << 12000 << 210 << 4 << false << 4570 << 4090 << -1 << 4330;
    QTest::newRow("TenBoldNineRows") << 10000 << 240 << 10 << true << 3130 << 2440 << 2680 << 2890;
    QTest::newRow("OneSmallRow") << 8000 << 120 << 1 << true << 850 << 160 << 400 << 610;
    QTest::newRow("OneSmallRowTall") << 8300 << 120 << 1 << true << 870 << 180 << 420 << 630;
    QTest::newRow("TwentyRows") << 8000 << 210 << 20 << true << 4930 << 4240 << 4480 << 4690;
    // Stored values out of range keep four rows, and the arithmetic stays within an int.
    QTest::newRow("TwentyOneRowsCountAsFour")
        << 8000 << 210 << 21 << true << 1570 << 880 << 1120 << 1330;
    QTest::newRow("HugeCountsAsFour")
        << 8000 << 210 << 30000000 << true << 1570 << 880 << 1120 << 1330;
    QTest::newRow("NegativeCountsAsFour")
        << 8000 << 210 << -50 << true << 1570 << 880 << 1120 << 1330;
    QTest::newRow("ZeroCountsAsFour") << 8000 << 210 << 0 << true << 1570 << 880 << 1120 << 1330;
}

void TestMainLayout::leftColumn() {
    QFETCH(int, clientHeight);
    QFETCH(int, rowHeight);
    QFETCH(int, minPortSize);
    QFETCH(bool, portLabels);
    QFETCH(int, fraLeftTop);
    QFETCH(int, listHeight);
    QFETCH(int, lblPortTop);
    QFETCH(int, selectorsTop);

    LayoutInput input = windowOf(15000, clientHeight + 600);
    input.rowHeight = rowHeight;
    input.minPortSize = minPortSize;
    input.portLabels = portLabels;
    const LayoutResult result = ComputeMainLayout(input);
    QCOMPARE(result.fraLeftTop, fraLeftTop);
    QCOMPARE(result.list1Height, listHeight);
    QCOMPARE(result.lblPortTop, lblPortTop);
    QCOMPARE(result.selectorsTop, selectorsTop);
}

void TestMainLayout::tabArea_data() {
    QTest::addColumn<bool>("leftVisible");
    QTest::addColumn<bool>("rightVisible");
    QTest::addColumn<int>("fraRightWidth");
    QTest::addColumn<QRect>("tabWeb");
    QTest::addColumn<QRect>("fraTop");
    QTest::addColumn<QRect>("webStatus");

    QTest::newRow("BothPanels") << true << true << 1095 << QRect(1116, 410, 12664, 8735)
                                << QRect(1126, 0, 12634, 405) << QRect(1126, 9145, 12634, 195);
    QTest::newRow("LeftHidden") << false << true << 1095 << QRect(60, 410, 13720, 8735)
                                << QRect(70, 0, 13690, 405) << QRect(70, 9145, 13690, 195);
    QTest::newRow("RightHidden") << true << false << 1095 << QRect(1116, 410, 13709, 8735)
                                 << QRect(1126, 0, 13679, 405) << QRect(1126, 9145, 13679, 195);
    QTest::newRow("BothHidden") << false << false << 1095 << QRect(60, 410, 14765, 8735)
                                << QRect(70, 0, 14735, 405) << QRect(70, 9145, 14735, 195);
    QTest::newRow("WiderRightPanelHidden")
        << true << false << 1500 << QRect(1116, 410, 14114, 8735) << QRect(1126, 0, 14084, 405)
        << QRect(1126, 9145, 14084, 195);
}

void TestMainLayout::tabArea() {
    QFETCH(bool, leftVisible);
    QFETCH(bool, rightVisible);
    QFETCH(int, fraRightWidth);
    QFETCH(QRect, tabWeb);
    QFETCH(QRect, fraTop);
    QFETCH(QRect, webStatus);

    LayoutInput input = windowOf(15000, 10000);
    input.leftVisible = leftVisible;
    input.rightVisible = rightVisible;
    input.fraRightWidth = fraRightWidth;
    const LayoutResult result = ComputeMainLayout(input);
    QCOMPARE(result.tabWeb, tabWeb);
    QCOMPARE(result.fraTop, fraTop);
    QCOMPARE(result.webStatus, webStatus);
    QCOMPARE(result.lblStatLeft, fraTop.left());
    QCOMPARE(result.lblStatTop, 9400 - 460);
    // The right panel keeps its place at the client's right edge even while hidden.
    QCOMPARE(result.fraRightLeft, 14880 - 1100);
}

void TestMainLayout::rightPanelRoomGoesToTabs_data() {
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<bool>("leftVisible");
    QTest::addColumn<int>("fraRightWidth");

    QTest::newRow("DefaultPanel") << 15000 << true << 1095;
    QTest::newRow("LeftPanelHidden") << 15000 << false << 1095;
    QTest::newRow("SmallestWindow") << 8480 << true << 1095;
    QTest::newRow("WiderPanel") << 20000 << true << 1600;
}

void TestMainLayout::rightPanelRoomGoesToTabs() {
    QFETCH(int, outerWidth);
    QFETCH(bool, leftVisible);
    QFETCH(int, fraRightWidth);

    LayoutInput input = windowOf(outerWidth, 10000);
    input.leftVisible = leftVisible;
    input.fraRightWidth = fraRightWidth;
    const LayoutResult shown = ComputeMainLayout(input);
    input.rightVisible = false;
    const LayoutResult hidden = ComputeMainLayout(input);

    QCOMPARE(hidden.tabWeb.width() - shown.tabWeb.width(), fraRightWidth - 50);
    QCOMPARE(hidden.tabWeb.left(), shown.tabWeb.left());
    QCOMPARE(hidden.fraTop.width() - shown.fraTop.width(), fraRightWidth - 50);
}

void TestMainLayout::topBarCustomLinks_data() {
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<bool>("leftVisible");
    QTest::addColumn<QList<int>>("visible");

    // The top bar is the window width less 2366 with the left panel shown, less 1310 without.
    QTest::newRow("WideShowsAll") << 25000 << true << QList<int>{147, 149, 151, 165, 167, 169};
    QTest::newRow("RightmostHidesFirst") << 24000 << true << QList<int>{147, 149, 151, 165, 167};
    QTest::newRow("TouchingMarginHides") << 22366 << true << QList<int>{147, 149, 151};
    QTest::newRow("OneTwipInsideShows") << 22367 << true << QList<int>{147, 149, 151, 165};
    QTest::newRow("InsideTheBarOnly") << 13500 << true << QList<int>{147, 149};
    QTest::newRow("NarrowHidesAll") << 12000 << true << QList<int>{};
    QTest::newRow("LeftPanelHiddenGivesRoom") << 21400 << false << QList<int>{147, 149, 151, 165};
}

void TestMainLayout::topBarCustomLinks() {
    QFETCH(int, outerWidth);
    QFETCH(bool, leftVisible);
    QFETCH(QList<int>, visible);

    LayoutInput input = windowOf(outerWidth, 10000);
    input.leftVisible = leftVisible;
    input.topBarCustomLinks = {
        {147, QRect(9000, 0, 900, 195)},  {149, QRect(9960, 0, 900, 195)},
        {151, QRect(10920, 0, 900, 195)}, {165, QRect(19080, 0, 900, 195)},
        {167, QRect(20040, 0, 900, 195)}, {169, QRect(21000, 0, 900, 195)},
    };
    const LayoutResult result = ComputeMainLayout(input);
    QCOMPARE(result.customLinkVisible.size(), input.topBarCustomLinks.size());
    QCOMPARE(visibleLinks(result), visible);
}

void TestMainLayout::rowHeight_data() {
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("rowHeight");

    QTest::newRow("Six") << 6.0 << false << 120;
    QTest::newRow("SixBold") << 6.0 << true << 165;
    QTest::newRow("SevenReported") << 6.75 << false << 180;
    QTest::newRow("SevenRequested") << 7.0 << true << 180;
    QTest::newRow("EightReported") << 8.25 << false << 210;
    QTest::newRow("EightRequested") << 8.0 << false << 210;
    QTest::newRow("EightRequestedBold") << 8.0 << true << 210;
    QTest::newRow("Nine") << 9.0 << false << 225;
    QTest::newRow("NineBold") << 9.0 << true << 240;
    QTest::newRow("TenReported") << 9.75 << false << 240;
    QTest::newRow("TenRequested") << 10.0 << true << 240;
    QTest::newRow("ElevenReported") << 11.25 << true << 255;
    QTest::newRow("ElevenRequested") << 11.0 << false << 255;
    QTest::newRow("Twelve") << 12.0 << false << 270;
    QTest::newRow("TwelveBold") << 12.0 << true << 270;
    QTest::newRow("FourteenKeepsRow") << 14.0 << false << 333;
    QTest::newRow("HalfSizeKeepsRow") << 8.5 << true << 333;
    QTest::newRow("ZeroKeepsRow") << 0.0 << false << 333;
}

void TestMainLayout::rowHeight() {
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(int, rowHeight);

    QCOMPARE(RowHeightFor(pointSize, bold, 333), rowHeight);
}

TALLYGLASS_CORE_TEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
