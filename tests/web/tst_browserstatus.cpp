#include "uitestmain.h"

#include "desktopcatcher.h"
#include "webworkspacefixture.h"

#include "web/navigationhook.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>

class TestBrowserStatus : public QObject {
    Q_OBJECT
private:
    FixtureServer server;
    DesktopCatcher desktop;
    std::unique_ptr<WebWorkspaceFixture> fx;

private slots:
    void initTestCase() {
        QVERIFY(server.start());
        for (const char *name : {"/a", "/b"})
            server.setPage(name, fixturePage(name));
        FixtureServer::Page slow;
        slow.body = fixturePage("slow") + QByteArray(20000, ' ') + "<img src='/late.png'>";
        slow.chunks = 8;
        slow.chunkIntervalMs = 250;
        server.setPage("/slow", slow);
        FixtureServer::Page late;
        late.body = "x";
        late.contentType = "image/png";
        late.delayMs = 1500;
        server.setPage("/late.png", late);
    }
    void init() {
        server.clearRequests();
        desktop.opened.clear();
        fx = std::make_unique<WebWorkspaceFixture>(server);
        QVERIFY(fx->exposed);
        fx->tabs().restore();
    }
    void cleanup() { fx.reset(); }

    void loadingCaption_data() {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Percent") << 37 << 100 << "37%";
        QTest::newRow("RoundsToNearest") << 2 << 3 << "67%";
        QTest::newRow("UnderOneHalf") << 1 << 300 << "%";
        QTest::newRow("Whole") << 100 << 100 << "100%";
    }
    void loadingCaption() {
        QFETCH(int, progress);
        QFETCH(int, maximum);
        QFETCH(QString, caption);
        QCOMPARE(BrowserStatus::loadingCaption(progress, maximum), caption);
    }

    void progressOfBackgroundTab_data() {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Loading") << 37 << 100 << "37%";
        QTest::newRow("MaximumZeroIsFinished") << 50 << 0 << "2";
        QTest::newRow("ProgressZeroIsFinished") << 0 << 100 << "2";
    }
    void progressOfBackgroundTab() {
        QFETCH(int, progress);
        QFETCH(int, maximum);
        QFETCH(QString, caption);
        fx->tabs().setTabCaption(1, "99%");
        emit fx->TWeb[1]->progressChanged(progress, maximum);
        QCOMPARE(fx->TabWeb->tabText(1), caption);
        QCOMPARE(fx->lblStat->width(), 0);
    }

    void slowBackgroundPageShowsPercentThenName() {
        fx->TWeb[2]->navigate(fx->address("/slow"));
        QTRY_VERIFY_WITH_TIMEOUT(
            QRegularExpression("^\\d*%$").match(fx->TabWeb->tabText(2)).hasMatch(), 15000);
        QVERIFY(fx->TWeb[2]->waitUntilComplete());
        QCOMPARE(fx->TabWeb->tabText(2), "3");
        QCOMPARE(fx->TabWeb->tabText(0), "1");
    }

    void pageInFrontMovesProgressBar() {
        fx->TWeb[0]->navigate(fx->address("/slow"));
        QTRY_VERIFY_WITH_TIMEOUT(fx->lblStat->width() > 0, 15000);
        QVERIFY(fx->lblStat->width() <= fx->TabWeb->width());
        QCOMPARE(fx->TabWeb->tabText(0), "1");
        QVERIFY(fx->TWeb[0]->waitUntilComplete());
        QCOMPARE(fx->lblStat->width(), 0);
    }

    void progressBarWidthFollowsTabWidth() {
        emit fx->TWeb[0]->progressChanged(25, 100);
        QCOMPARE(fx->lblStat->width(), fx->TabWeb->width() / 4);
    }

    void statusTextOnlyFromPageInFront() {
        emit fx->TWeb[1]->statusTextChanged("background link");
        QCOMPARE(fx->WebStatus->text(), QString());
        emit fx->TWeb[0]->statusTextChanged("front link");
        QCOMPARE(fx->WebStatus->text(), "front link");
        emit fx->WebB->statusTextChanged("broker link");
        QCOMPARE(fx->WebStatus->text(), "front link");
    }

    void brokerInFrontOwnsTheStatusLine() {
        fx->tabs().bringBrokerToFront();
        fx->WebStatus->setText("broker");
        emit fx->TWeb[0]->statusTextChanged("tab link");
        emit fx->TWeb[0]->progressChanged(40, 100);
        QCOMPARE(fx->WebStatus->text(), "broker");
        QCOMPARE(fx->lblStat->width(), 0);
        QCOMPARE(fx->TabWeb->tabText(0), "40%");

        emit fx->WebB->statusTextChanged("broker link");
        QCOMPARE(fx->WebStatus->text(), "broker link");
        emit fx->WebB->progressChanged(50, 100);
        QCOMPARE(fx->lblStat->width(), fx->WebB->width() / 2);
        emit fx->WebB->progressChanged(0, 0);
        QCOMPARE(fx->lblStat->width(), 0);
    }

    void padlockHiddenForPlainPage() {
        fx->padlock->show();
        QVERIFY(fx->open(fx->TWeb[0], "/a"));
        QVERIFY(!fx->padlock->isVisible());
    }

    void newWindowKeepsPageAndCapturesAddress_data() {
        QTest::addColumn<bool>("capture");
        QTest::newRow("CaptureAsked") << true;
        QTest::newRow("NoCapture") << false;
    }
    void newWindowKeepsPageAndCapturesAddress() {
        QFETCH(bool, capture);
        Browser *current = fx->TWeb[0];
        QVERIFY(fx->open(current, "/a"));
        const QString before = current->currentAddress();
        QSignalSpy captured(fx->area->hook(), &NavigationHook::addressCaptured);
        fx->area->hook()->setOpenInNewWindow(true);
        fx->area->hook()->setCaptureNextAddress(capture);
        current->navigate(fx->address("/b"));
        QVERIFY(current->waitUntilComplete());
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened.first().path(), "/b");
        QCOMPARE(current->currentAddress(), before);
        QVERIFY(server.requestsFor("/b").isEmpty());
        QVERIFY(!fx->area->hook()->OpenInNewWindow());
        QCOMPARE(!captured.isEmpty() && captured.last().first().toString().endsWith("/b"), capture);
        QVERIFY(!fx->area->hook()->CaptureNextAddress());
    }

    void stepsSeeWhichBrowserNavigates_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("inTab");
        QTest::addColumn<bool>("inCurrentTab");
        QTest::newRow("CurrentTab") << 0 << true << true;
        QTest::newRow("OtherTab") << 1 << true << false;
        QTest::newRow("Broker") << -1 << false << false;
    }
    void stepsSeeWhichBrowserNavigates() {
        QFETCH(int, tab);
        QFETCH(bool, inTab);
        QFETCH(bool, inCurrentTab);
        Browser *browser = tab < 0 ? fx->WebB : fx->TWeb[tab];
        fx->area->hook()->setCaptureNextAddress(true);
        QVERIFY(fx->open(browser, "/a"));
        QCOMPARE(fx->seen.size(), 1);
        QCOMPARE(fx->seen.first().browser, browser);
        QVERIFY(fx->seen.first().address.endsWith("/a"));
        QCOMPARE(fx->seen.first().inTab, inTab);
        QCOMPARE(fx->seen.first().inCurrentTab, inCurrentTab);
        // Only a tab's page is a research address.
        QCOMPARE(fx->area->hook()->CaptureNextAddress(), !inTab);
    }

    void cancelledByAStepThePageStaysAndTheRestStillRun() {
        QVERIFY(fx->open(fx->TWeb[0], "/a"));
        QSignalSpy captured(fx->area->hook(), &NavigationHook::addressCaptured);
        fx->area->hook()->setCaptureNextAddress(true);
        fx->cancelFirst = true;
        settings().setFlag(Setting::ActiveEdge(), true);
        fx->TWeb[0]->navigate(fx->address("/b"));
        QVERIFY(fx->TWeb[0]->waitUntilComplete());
        QVERIFY(fx->TWeb[0]->currentAddress().endsWith("/a"));
        QVERIFY(server.requestsFor("/b").isEmpty());
        QCOMPARE(captured.size(), 1);
        QVERIFY(!fx->fraRight->isVisible());
    }

    void heldPanelsDoNotFold() {
        settings().setFlag(Setting::ActiveEdge(), true);
        fx->edges().setHeld(true);
        QVERIFY(fx->open(fx->TWeb[0], "/a"));
        QVERIFY(fx->fraRight->isVisible());
        QVERIFY(fx->fraLeft->isVisible());
    }

    void navigationFoldsPanels_data() {
        QTest::addColumn<bool>("broker");
        QTest::newRow("TabBrowser") << false;
        QTest::newRow("BrokerBrowser") << true;
    }
    void navigationFoldsPanels() {
        QFETCH(bool, broker);
        settings().setFlag(Setting::ActiveEdge(), true);
        QVERIFY(fx->open(broker ? fx->WebB : fx->TWeb[3], "/a"));
        QVERIFY(!fx->fraRight->isVisible());
        QVERIFY(!fx->fraLeft->isVisible());
        QVERIFY(fx->relayouts > 0);
    }
};

TALLYGLASS_UI_TEST_MAIN(TestBrowserStatus)
#include "tst_browserstatus.moc"
