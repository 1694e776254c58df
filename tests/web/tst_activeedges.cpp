#include "uitestmain.h"

#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "web/activeedges.h"
#include "web/linkblinker.h"

#include <QMouseEvent>
#include <QTimer>

class TestActiveEdges : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window;
    QWidget *fraRight = nullptr;
    QWidget *fraLeft = nullptr;
    QWidget *List1 = nullptr;
    ActiveEdges *edges = nullptr;
    int relayouts = 0;

    QTimer *timAE() { return window->findChild<QTimer *>("timAE"); }
    bool rightOpen() { return fraRight->isVisible(); }
    bool leftOpen() { return fraLeft->isVisible() && List1->isVisible(); }
    void moveTo(int xPixels, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, QPointF(xPixels, 200),
                         window->mapToGlobal(QPointF(xPixels, 200)), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
    }

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(900, 600);
        fraRight = new QWidget(window.get());
        fraLeft = new QWidget(window.get());
        List1 = new QWidget(window.get());
        settings().setFlag(Setting::ActiveEdge(), true);
        settings().setText(Setting::AEMode(), "Auto");
        relayouts = 0;
        edges = new ActiveEdges({fraRight}, {fraLeft, List1}, window.get());
        connect(edges, &ActiveEdges::relayoutRequested, this, [this] { ++relayouts; });
        edges->watchSurface(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void foldAndShowAll() {
        edges->fold();
        QVERIFY(!rightOpen());
        QVERIFY(!fraLeft->isVisible() && !List1->isVisible());
        QCOMPARE(relayouts, 1);
        edges->showAll();
        QVERIFY(rightOpen());
        QVERIFY(leftOpen());
    }

    void startupFoldOnlyWhenOn_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("On") << true;
        QTest::newRow("Off") << false;
    }
    void startupFoldOnlyWhenOn() {
        QFETCH(bool, on);
        settings().setFlag(Setting::ActiveEdge(), on);
        edges->foldAtStartup();
        QCOMPARE(rightOpen(), !on);
    }

    void edgeReveal_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("leftButton");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("left");
        // 900 px = 13500 twips: the right edge starts past 13200 twips (880 px), the left
        // below 90 twips (6 px).
        QTest::newRow("AutoRightEdge") << true << "Auto" << 885 << false << true << false;
        QTest::newRow("AutoJustInsideRightEdge")
            << true << "Auto" << 880 << false << false << false;
        QTest::newRow("AutoLeftEdge") << true << "Auto" << 5 << false << false << true;
        QTest::newRow("AutoLeftBoundary") << true << "Auto" << 6 << false << false << false;
        QTest::newRow("AutoMiddle") << true << "Auto" << 450 << false << false << false;
        QTest::newRow("ClickWithoutButton") << true << "Click" << 885 << false << false << false;
        QTest::newRow("ClickWithButton") << true << "Click" << 885 << true << true << false;
        QTest::newRow("SwitchedOff") << false << "Auto" << 885 << false << false << false;
    }
    void edgeReveal() {
        QFETCH(bool, on);
        QFETCH(QString, mode);
        QFETCH(int, x);
        QFETCH(bool, leftButton);
        QFETCH(bool, right);
        QFETCH(bool, left);
        edges->fold();
        settings().setFlag(Setting::ActiveEdge(), on);
        settings().setText(Setting::AEMode(), mode);
        moveTo(x, leftButton ? Qt::LeftButton : Qt::NoButton);
        QCOMPARE(rightOpen(), right);
        QCOMPARE(leftOpen(), left);
        QCOMPARE(timAE()->isActive(), right || left);
    }

    // Whoever turns the switch on (Browser Setup, an import), the countdown starts.
    void switchingOnStartsTheCountdown() {
        settings().setFlag(Setting::ActiveEdge(), false);
        QVERIFY(!timAE()->isActive());
        settings().setFlag(Setting::ActiveEdge(), true);
        QVERIFY(timAE()->isActive());
        settings().setText(Setting::AEMode(), "Click");
        edges->stopEdgeTimer();
        settings().setText(Setting::AEMode(), "Auto");
        QVERIFY(!timAE()->isActive());
    }

    void openingOnePanelClosesTheOther() {
        moveTo(2, Qt::NoButton);
        QVERIFY(leftOpen());
        moveTo(899, Qt::NoButton);
        QVERIFY(rightOpen());
        QVERIFY(!fraLeft->isVisible());
    }

    void panelFoldsWhenEdgeTimerFires() {
        edges->fold();
        moveTo(899, Qt::NoButton);
        QVERIFY(rightOpen());
        QCOMPARE(timAE()->interval(), 6000);
        edges->restartEdgeTimer();
        QVERIFY(rightOpen());
        QMetaObject::invokeMethod(timAE(), "timeout");
        QVERIFY(!rightOpen());
        QVERIFY(!timAE()->isActive());
    }

    void noFoldByTimerWhileCollectingMultiLink() {
        moveTo(899, Qt::NoButton);
        edges->setHeld(true);
        QMetaObject::invokeMethod(timAE(), "timeout");
        QVERIFY(rightOpen());
        QVERIFY(timAE()->isActive());
    }

    void blinkerSwapsColours() {
        ClickLabel link("MultiLink");
        link.setColors(Qt::black, Qt::yellow);
        LinkBlinker blinker(&link, window.get());
        QCOMPARE(blinker.timer()->objectName(), "Timer4");
        QCOMPARE(blinker.timer()->interval(), 500);
        blinker.start();
        QVERIFY(window->findChild<QTimer *>("Timer4")->isActive());
        QMetaObject::invokeMethod(blinker.timer(), "timeout");
        QCOMPARE(link.foreColor(), QColor(Qt::yellow));
        QCOMPARE(link.backColor(), QColor(Qt::black));
        QMetaObject::invokeMethod(blinker.timer(), "timeout");
        QCOMPARE(link.foreColor(), QColor(Qt::black));
        blinker.stop();
        QVERIFY(!blinker.timer()->isActive());
    }
};

TALLYGLASS_UI_TEST_MAIN(TestActiveEdges)
#include "tst_activeedges.moc"
