#include "web/browserplacement.h"

#include "testmain.h"

class TestBrowserPlacement : public QObject {
    Q_OBJECT
private slots:
    void browserPlacement_data();
    void browserPlacement();
};

void TestBrowserPlacement::browserPlacement_data() {
    QTest::addColumn<QRect>("tabWeb");
    QTest::addColumn<int>("placement");
    QTest::addColumn<int>("tabRow");
    QTest::addColumn<QRect>("browser");
    QTest::addColumn<QRect>("broker");

    // A row of tabs 240 thick gives the designed places.
    const QRect tabs(1116, 410, 12664, 8735);
    QTest::newRow("TabsOnTop") << tabs << int(TabsOnTop) << 240 << QRect(30, 240, 12609, 8465)
                               << QRect(1146, 650, 12609, 8465);
    QTest::newRow("TabsAtBottom") << tabs << int(TabsAtBottom) << 240 << QRect(30, 30, 12609, 8465)
                                  << QRect(1146, 440, 12609, 8465);
    QTest::newRow("TabsOnLeft") << tabs << int(TabsOnLeft) << 240 << QRect(240, 30, 12394, 8680)
                                << QRect(1356, 440, 12394, 8680);
    QTest::newRow("TabsOnRight") << tabs << int(TabsOnRight) << 240 << QRect(30, 30, 12394, 8680)
                                 << QRect(1146, 440, 12394, 8680);
    QTest::newRow("TabsOnLeftPanelHidden")
        << QRect(60, 410, 13720, 5000) << int(TabsOnLeft) << 240 << QRect(240, 30, 13450, 4945)
        << QRect(300, 440, 13450, 4945);
    // A thicker row, as larger captions make it, keeps the browser off the tabs.
    QTest::newRow("ThickRowOnTop") << tabs << int(TabsOnTop) << 390 << QRect(30, 390, 12609, 8315)
                                   << QRect(1146, 800, 12609, 8315);
    QTest::newRow("ThickRowAtBottom")
        << tabs << int(TabsAtBottom) << 390 << QRect(30, 30, 12609, 8315)
        << QRect(1146, 440, 12609, 8315);
    QTest::newRow("WideRowOnLeft") << tabs << int(TabsOnLeft) << 900 << QRect(900, 30, 11734, 8680)
                                   << QRect(2016, 440, 11734, 8680);
    QTest::newRow("WideRowOnRight") << tabs << int(TabsOnRight) << 900 << QRect(30, 30, 11734, 8680)
                                    << QRect(1146, 440, 11734, 8680);
}

void TestBrowserPlacement::browserPlacement() {
    QFETCH(QRect, tabWeb);
    QFETCH(int, placement);
    QFETCH(int, tabRow);
    QFETCH(QRect, browser);
    QFETCH(QRect, broker);

    const BrowserPlacement placed = ComputeBrowserPlacement(tabWeb, placement, tabRow);
    QCOMPARE(placed.browser, browser);
    QCOMPARE(placed.broker, broker);
}

TALLYGLASS_CORE_TEST_MAIN(TestBrowserPlacement)
#include "tst_browserplacement.moc"
