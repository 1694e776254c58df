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
    QTest::addColumn<QRect>("browser");
    QTest::addColumn<QRect>("broker");

    const QRect tabs(1116, 410, 12664, 8735);
    QTest::newRow("TabsOnTop") << tabs << int(TabsOnTop) << QRect(30, 240, 12609, 8465)
                               << QRect(1146, 650, 12609, 8465);
    QTest::newRow("TabsAtBottom") << tabs << int(TabsAtBottom) << QRect(30, 30, 12609, 8465)
                                  << QRect(1146, 440, 12609, 8465);
    QTest::newRow("TabsOnLeft") << tabs << int(TabsOnLeft) << QRect(240, 30, 12394, 8680)
                                << QRect(1356, 440, 12394, 8680);
    QTest::newRow("TabsOnRight") << tabs << int(TabsOnRight) << QRect(30, 30, 12394, 8680)
                                 << QRect(1146, 440, 12394, 8680);
    QTest::newRow("TabsOnLeftPanelHidden")
        << QRect(60, 410, 13720, 5000) << int(TabsOnLeft) << QRect(240, 30, 13450, 4945)
        << QRect(300, 440, 13450, 4945);
}

void TestBrowserPlacement::browserPlacement() {
    QFETCH(QRect, tabWeb);
    QFETCH(int, placement);
    QFETCH(QRect, browser);
    QFETCH(QRect, broker);

    const BrowserPlacement placed = ComputeBrowserPlacement(tabWeb, placement);
    QCOMPARE(placed.browser, browser);
    QCOMPARE(placed.broker, broker);
}

TALLYGLASS_CORE_TEST_MAIN(TestBrowserPlacement)
#include "tst_browserplacement.moc"
