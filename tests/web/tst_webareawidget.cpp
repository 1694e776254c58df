#include "uitestmain.h"

#include "fittedbrowser.h"

#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

/// The web area where the main window puts it at its first-start size: 519 by 510 pixels at
/// (74, 27) of a window 667 by 567.
class TestWebAreaWidget : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window;
    WebAreaWidget *area = nullptr;

    QRect inWindow(const QWidget *widget) const {
        return QRect(widget->mapTo(window.get(), QPoint()), widget->size());
    }

private slots:
    void init() {
        TestSupport::freshHome();
        window = std::make_unique<QWidget>();
        window->resize(667, 567);
        area = new WebAreaWidget(window.get());
        area->setGeometry(74, 27, 519, 510);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void sizeWebsPlacesTabBrowserAndBroker_data() {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QRect>("areaRect");

        const QRect firstStart(74, 27, 519, 510);
        QTest::newRow("TabsOnTop") << "mnuTabsLoc1" << firstStart;
        QTest::newRow("TabsAtBottom") << "mnuTabsLoc2" << firstStart;
        QTest::newRow("TabsOnLeft") << "mnuTabsLoc3" << firstStart;
        QTest::newRow("TabsOnRight") << "mnuTabsLoc4" << firstStart;
        // Both panels folded away: the area starts 60 twips from the edge and takes their room.
        QTest::newRow("PanelsFolded") << "mnuTabsLoc1" << QRect(4, 27, 659, 510);
    }
    void sizeWebsPlacesTabBrowserAndBroker() {
        QFETCH(QString, placement);
        QFETCH(QRect, areaRect);
        constexpr int Current = 3;
        area->TabWeb()->setCurrentIndex(Current);
        area->TabWeb()->findChild<QAction *>(placement)->trigger();
        area->setGeometry(areaRect);

        QCOMPARE(area->TabWeb()->geometry(), QRect(QPoint(), areaRect.size()));
        Browser *current = area->TWeb().at(Current);
        QTRY_COMPARE(current->geometry(), FittedBrowser(area->TabWeb()));
        QVERIFY(!current->geometry().intersects(area->TabWeb()->tabBar()->geometry()));
        QVERIFY(current->isVisible());
        for (Browser *other : area->TWeb())
            if (other != current)
                QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));

        QVERIFY(!area->WebB()->isVisible());
        area->tabs()->bringBrokerToFront();
        QVERIFY(area->WebB()->isVisible());
        QCOMPARE(inWindow(area->WebB()), current->geometry().translated(areaRect.topLeft()));
        QCOMPARE(inWindow(area->WebB()), inWindow(current));
    }
};

TALLYGLASS_UI_TEST_MAIN(TestWebAreaWidget)
#include "tst_webareawidget.moc"
