#include "uitestmain.h"

#include "base/programstate.h"
#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QAction>
#include <QTabWidget>
#include <memory>

/// The web area where the main window puts it at its first-start size: 519 by 510 pixels at
/// (74, 27) of a window 667 by 567.
class TestWebAreaWidget : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window;
    ProgramState state;
    WebAreaWidget *area = nullptr;

    QRect inWindow(const QWidget *widget) const {
        return QRect(widget->mapTo(window.get(), QPoint()), widget->size());
    }

private slots:
    void init() {
        TestSupport::freshHome();
        state = ProgramState();
        window = std::make_unique<QWidget>();
        window->resize(667, 567);
        area = new WebAreaWidget(state, window.get());
        area->setGeometry(74, 27, 519, 510);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void sizeWebsPlacesTabBrowserAndBroker_data() {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QRect>("areaRect");
        QTest::addColumn<QRect>("browser");
        QTest::addColumn<QRect>("broker");

        const QRect firstStart(74, 27, 519, 510);
        // The browser in the tab control; the broker browser in the window.
        QTest::newRow("TabsOnTop")
            << "mnuTabsLoc1" << firstStart << QRect(2, 16, 515, 492) << QRect(76, 43, 515, 492);
        QTest::newRow("TabsAtBottom")
            << "mnuTabsLoc2" << firstStart << QRect(2, 2, 515, 492) << QRect(76, 29, 515, 492);
        QTest::newRow("TabsOnLeft")
            << "mnuTabsLoc3" << firstStart << QRect(16, 2, 501, 506) << QRect(90, 29, 501, 506);
        QTest::newRow("TabsOnRight")
            << "mnuTabsLoc4" << firstStart << QRect(2, 2, 501, 506) << QRect(76, 29, 501, 506);
        // Both panels folded away: the area starts 60 twips from the edge and takes their room.
        QTest::newRow("PanelsFolded") << "mnuTabsLoc1" << QRect(4, 27, 659, 510)
                                      << QRect(2, 16, 655, 492) << QRect(6, 43, 655, 492);
    }
    void sizeWebsPlacesTabBrowserAndBroker() {
        QFETCH(QString, placement);
        QFETCH(QRect, areaRect);
        QFETCH(QRect, broker);
        constexpr int Current = 3;
        area->TabWeb()->setCurrentIndex(Current);
        area->TabWeb()->findChild<QAction *>(placement)->trigger();
        area->setGeometry(areaRect);

        QCOMPARE(area->TabWeb()->geometry(), QRect(QPoint(), areaRect.size()));
        Browser *current = area->TWeb().at(Current);
        QTEST(current->geometry(), "browser");
        QVERIFY(current->isVisible());
        for (Browser *other : area->TWeb())
            if (other != current)
                QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));

        QVERIFY(!area->WebB()->isVisible());
        area->tabs()->bringBrokerToFront();
        QVERIFY(area->WebB()->isVisible());
        QCOMPARE(inWindow(area->WebB()), broker);
        QCOMPARE(inWindow(area->WebB()), inWindow(current));
    }
};

TALLYGLASS_UI_TEST_MAIN(TestWebAreaWidget)
#include "tst_webareawidget.moc"
