#include "uitestmain.h"

#include "fittedbrowser.h"
#include "httpspageserver.h"
#include "scriptedprompts.h"
#include "webworkspacefixture.h"

#include "base/settingsstore.h"
#include "web/tabautorefresh.h"
#include "web/webkeys.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

class TestWebTabs : public QObject {
    Q_OBJECT
private:
    FixtureServer server;
    HttpsPageServer secureServer;
    std::unique_ptr<WebWorkspaceFixture> fx;

    QAction *menuItem(const char *name) { return fx->TabWeb->findChild<QAction *>(name); }
    QString stored(const SettingKey &key) { return settings().read(key); }

private slots:
    void initTestCase() {
        HttpsPageServer::AcceptAnyCertificate();
        QVERIFY(secureServer.start(fixturePage("secure")));
        QVERIFY(server.start());
        for (const char *name : {"/q", "/a", "/b", "/thankyou.html"})
            server.setPage(name, fixturePage(name));
    }
    void init() {
        server.clearRequests();
        fx = std::make_unique<WebWorkspaceFixture>(server);
        QVERIFY(fx->exposed);
    }
    void cleanup() { fx.reset(); }

    void freshInstallOpensIndexQuotesInCurrentTabOnly() {
        fx->tabs().restore();
        fx->tabs().openFirstPages(false);
        for (int tab = 0; tab < WebTabs::Count; ++tab)
            QCOMPARE(fx->TabWeb->tabText(tab), QString::number(tab + 1));
        QVERIFY(server.waitForRequest("/q"));
        QCOMPARE(server.requestsFor("/q").first().query,
                 "s=%5Enya+%5Espc+%5Eoex+%5Etyx+%5Edji+%5Eixic&d=t");
        QVERIFY(fx->TWeb[0]->waitUntilComplete());
        for (int tab = 1; tab < WebTabs::Count; ++tab) {
            QCOMPARE(fx->TWeb[tab]->readyState(), Browser::Uninitialized);
            QVERIFY(fx->TWeb[tab]->currentAddress().isEmpty());
        }
        QCOMPARE(server.requestsFor("/q").size(), 1);
        QCOMPARE(server.requests().size() - server.requestsFor("/favicon.ico").size(), 1);
    }

    void firstStartOpensOnlyTheThankYouPage() {
        settings().setText(Setting::DefaultWeb(2), fx->address("/a"));
        fx->tabs().restore();
        fx->tabs().openFirstPages(true);
        QVERIFY(server.waitForRequest("/thankyou.html"));
        QVERIFY(fx->TWeb[0]->waitUntilComplete());
        QVERIFY(server.requestsFor("/q").isEmpty());
        QVERIFY(server.requestsFor("/a").isEmpty());
    }

    void storedTabsAreRestored() {
        settings().setNumber(Setting::TabLoc(), 2);
        settings().setText(Setting::TabName(3), "Charts");
        settings().setFlag(Setting::AutoRefresh(1), true);
        settings().setText(Setting::DefaultWeb(2), fx->address("/a"));
        fx->TabWeb->setCurrentIndex(1);
        fx->tabs().restore();
        fx->tabs().openFirstPages(false);
        QCOMPARE(fx->TabWeb->tabPosition(), QTabWidget::West);
        QCOMPARE(fx->TabWeb->tabText(3), "Charts");
        QVERIFY(fx->window.findChild<QTimer *>("Timer3")->isActive());
        QVERIFY(server.waitForRequest("/a"));
        QVERIFY(server.waitForRequest("/q"));
        QVERIFY(fx->TWeb[1]->waitUntilComplete());
        QVERIFY(fx->TWeb[2]->waitUntilComplete());
        QVERIFY(fx->TWeb[2]->currentAddress().endsWith("/a"));
        QVERIFY(fx->TWeb[1]->currentAddress().contains("/q?"));
        QVERIFY(fx->TWeb[0]->currentAddress().isEmpty());
    }

    void defaultPageWithAddressInItsQueryLoads() {
        settings().setText(Setting::DefaultWeb(0), fx->address("/a?u=http://y.example/b"));
        fx->tabs().restore();
        fx->tabs().openFirstPages(false);
        QVERIFY(server.waitForRequest("/a"));
        QCOMPARE(server.requestsFor("/a").first().query, "u=http://y.example/b");
        QVERIFY(fx->TWeb[0]->waitUntilComplete());
        QVERIFY(fx->TWeb[0]->currentAddress().startsWith(server.base() + "/a?"));
    }

    void rename_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("NewName") << "Research"
                                 << "Research";
        QTest::newRow("BlanksKeptAroundName") << " My Tab "
                                              << " My Tab ";
        QTest::newRow("OnlyBlanks") << "   "
                                    << "3";
        QTest::newRow("Cancel") << ""
                                << "3";
    }
    void rename() {
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        ScriptedPrompts prompts;
        prompts.answerInput(answer);
        fx->tabs().restore();
        fx->TabWeb->setCurrentIndex(2);
        menuItem("mnuRenTab")->trigger();
        QCOMPARE(prompts.asked().size(), 1);
        QCOMPARE(prompts.asked().first().text, "Enter a new name:");
        QCOMPARE(prompts.asked().first().title, "Rename Tab");
        QCOMPARE(prompts.asked().first().defaultText, "3");
        QCOMPARE(fx->TabWeb->tabText(2), caption);
        QCOMPARE(stored(Setting::TabName(2)), caption);
        QCOMPARE(fx->tabs().tabName(2), caption);
    }

    void ampersandsInTabNamesShowLiterally() {
        settings().setText(Setting::TabName(0), "Q&A");
        fx->tabs().restore();
        // A tab caption shows "&&" as one "&"; a single "&" would underline the next letter.
        QCOMPARE(fx->TabWeb->tabText(0), "Q&&A");

        ScriptedPrompts prompts;
        prompts.answerInput("R&D Tab");
        fx->TabWeb->setCurrentIndex(2);
        menuItem("mnuRenTab")->trigger();
        QCOMPARE(fx->TabWeb->tabText(2), "R&&D Tab");
        QCOMPARE(stored(Setting::TabName(2)), "R&D Tab");
        QCOMPARE(fx->tabs().tabName(2), "R&D Tab");

        const QPoint over = fx->tabCentre(2);
        QMouseEvent move(QEvent::MouseMove, over, fx->tabRow()->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fx->tabRow(), &move);
        QCOMPARE(fx->tips.last(), "Web Tabs -- Current Tab : R&D Tab -- Right click for Options");

        prompts.answerInput(QString());
        menuItem("mnuRenTab")->trigger();
        QCOMPARE(prompts.asked().last().defaultText, "R&D Tab");
    }

    void defaultPageSetThenCleared() {
        fx->tabs().restore();
        Browser *current = fx->TWeb[0];
        QVERIFY(fx->open(current, "/a"));
        menuItem("mnuSetDefault")->trigger();
        QCOMPARE(stored(Setting::DefaultWeb(0)), current->currentAddress());

        QVERIFY(fx->open(current, "/b"));
        server.clearRequests();
        QTest::mouseDClick(fx->tabRow(), Qt::LeftButton, {}, fx->tabCentre(0));
        QVERIFY(server.waitForRequest("/a"));
        QVERIFY(current->waitUntilComplete());

        menuItem("mnuClearTabDef")->trigger();
        QCOMPARE(stored(Setting::DefaultWeb(0)), QString());
        QTest::mouseDClick(fx->tabRow(), Qt::LeftButton, {}, fx->tabCentre(0));
        QVERIFY(!current->busy());
    }

    void setDefaultOnBlankTabStoresWhatTheBrowserReports() {
        fx->TabWeb->setCurrentIndex(4);
        settings().setText(Setting::DefaultWeb(4), "stale");
        menuItem("mnuSetDefault")->trigger();
        QCOMPARE(stored(Setting::DefaultWeb(4)), fx->TWeb[4]->currentAddress());
    }

    void placement_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        QTest::newRow("Top") << "mnuTabsLoc1" << 0 << int(QTabWidget::North);
        QTest::newRow("Bottom") << "mnuTabsLoc2" << 1 << int(QTabWidget::South);
        QTest::newRow("Left") << "mnuTabsLoc3" << 2 << int(QTabWidget::West);
        QTest::newRow("Right") << "mnuTabsLoc4" << 3 << int(QTabWidget::East);
    }
    void placement() {
        QFETCH(QString, item);
        QFETCH(int, stored);
        QFETCH(int, position);
        // Out of place, so the test sees the new placement fit it again.
        fx->TWeb[0]->setGeometry(0, 0, 10, 10);
        menuItem(item.toLatin1())->trigger();
        QCOMPARE(settings().number(Setting::TabLoc()), stored);
        QCOMPARE(int(fx->TabWeb->tabPosition()), position);
        QTRY_COMPARE(fx->TWeb[0]->geometry(), FittedBrowser(fx->TabWeb));
    }

    void rightPressShowsMenuNamingCurrentTab() {
        settings().setFlag(Setting::AutoRefresh(1), true);
        fx->tabs().restore();
        fx->TabWeb->setCurrentIndex(1);
        QTest::mousePress(fx->tabRow(), Qt::RightButton, {}, fx->tabCentre(1));
        auto *menu = fx->TabWeb->findChild<QMenu *>("mnuTabS");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menuItem("mnuRefresh")->text(), "Refresh Tab #2");
        QVERIFY(menuItem("mnuRefresh")->isChecked());
        QCOMPARE(menuItem("mnuRenTab")->text(), "Rename Tab #2");
        QCOMPARE(menuItem("mnuClearTabDef")->text(), "Clear Default Page for Tab #2");
        QCOMPARE(menuItem("mnuSetDefault")->text(), "Set Default Page for Tab #2");
        menu->close();

        fx->TabWeb->setCurrentIndex(3);
        QTest::mousePress(fx->tabRow(), Qt::RightButton, {}, fx->tabCentre(3));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menuItem("mnuRenTab")->text(), "Rename Tab #4");
        QVERIFY(!menuItem("mnuRefresh")->isChecked());
        menu->close();
    }

    void autoRefreshMenuItemTogglesTheStoredFlag() {
        fx->tabs().restore();
        fx->TabWeb->setCurrentIndex(2);
        auto *timer = fx->window.findChild<QTimer *>("Timer3");
        QVERIFY(!timer->isActive());
        menuItem("mnuRefresh")->trigger();
        QCOMPARE(stored(Setting::AutoRefresh(2)), "True");
        QVERIFY(timer->isActive());
        menuItem("mnuRefresh")->trigger();
        QCOMPARE(stored(Setting::AutoRefresh(2)), "False");
        QVERIFY(timer->isActive());
    }

    void autoRefreshReloadsFlaggedTabsOnFifthTick() {
        settings().setFlag(Setting::AutoRefresh(3), true);
        fx->tabs().restore();
        QVERIFY(fx->open(fx->TWeb[3], "/b"));
        server.clearRequests();
        auto *timer = fx->window.findChild<QTimer *>("Timer3");
        for (int tick = 0; tick < TabAutoRefresh::TicksPerRefresh; ++tick)
            QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(server.waitForRequest("/b"));
    }

    void tabChangeResetsStatusAndCaption() {
        fx->tabs().restore();
        fx->tabs().setTabCaption(2, "45%");
        fx->lblStat->resize(300, fx->lblStat->height());
        fx->TabWeb->setCurrentIndex(2);
        QCOMPARE(fx->TabWeb->tabText(2), "3");
        QCOMPARE(fx->WebStatus->text(), "Done");
        QCOMPARE(fx->lblStat->width(), 0);
        // The new tab's browser is fitted and shown, the one left is hidden.
        QVERIFY(fx->TWeb[2]->isVisible());
        QCOMPARE(fx->TWeb[2]->geometry(), FittedBrowser(fx->TabWeb));
        QVERIFY(!fx->TWeb[0]->isVisible());
    }

    void pressSendsBrokerBehind() {
        fx->tabs().restore();
        fx->tabs().bringBrokerToFront();
        QVERIFY(fx->WebB->isVisible());
        fx->tabs().setTabCaption(0, "12%");
        fx->WebStatus->setText("broker page");
        fx->lblStat->resize(200, fx->lblStat->height());
        QTest::mousePress(fx->tabRow(), Qt::LeftButton, {}, fx->tabCentre(0));
        QVERIFY(!fx->tabs().brokerInFront());
        QVERIFY(!fx->WebB->isVisible());
        QCOMPARE(fx->WebStatus->text(), QString());
        QCOMPARE(fx->lblStat->width(), 0);
        QCOMPARE(fx->TabWeb->tabText(0), "1");
    }

    void padlockFollowsTheTabPressedToFront_data() {
        QTest::addColumn<bool>("leavingEncrypted");
        QTest::newRow("EncryptedToPlain") << true;
        QTest::newRow("PlainToEncrypted") << false;
    }
    void padlockFollowsTheTabPressedToFront() {
        QFETCH(bool, leavingEncrypted);
        fx->tabs().restore();
        const QString secure = secureServer.base() + "/secure";
        const QString plain = fx->address("/a");
        fx->TWeb[0]->navigate(leavingEncrypted ? secure : plain);
        fx->TWeb[1]->navigate(leavingEncrypted ? plain : secure);
        QVERIFY(fx->TWeb[0]->waitUntilComplete());
        QVERIFY(fx->TWeb[1]->waitUntilComplete());
        QCOMPARE(fx->TWeb[0]->isEncrypted(), leavingEncrypted);
        QCOMPARE(fx->TWeb[1]->isEncrypted(), !leavingEncrypted);
        QTest::mousePress(fx->tabRow(), Qt::LeftButton, {}, fx->tabCentre(0));
        QCOMPARE(!fx->padlock->isHidden(), leavingEncrypted);

        QTest::mousePress(fx->tabRow(), Qt::LeftButton, {}, fx->tabCentre(1));
        QCOMPARE(fx->TabWeb->currentIndex(), 1);
        QCOMPARE(!fx->padlock->isHidden(), !leavingEncrypted);
    }

    void pressFoldsPanelsWhenActiveEdgesIsOn_data() {
        QTest::addColumn<bool>("activeEdge");
        QTest::newRow("On") << true;
        QTest::newRow("Off") << false;
    }
    void pressFoldsPanelsWhenActiveEdgesIsOn() {
        QFETCH(bool, activeEdge);
        settings().setFlag(Setting::ActiveEdge(), activeEdge);
        fx->edges().restartEdgeTimer();
        QTest::mousePress(fx->tabRow(), Qt::LeftButton, {}, fx->tabCentre(0));
        QCOMPARE(fx->fraRight->isVisible(), !activeEdge);
        QCOMPARE(fx->fraLeft->isVisible(), !activeEdge);
        QCOMPARE(fx->window.findChild<QTimer *>("timAE")->isActive(), !activeEdge);
    }

    void hoverShowsHint() {
        settings().setText(Setting::TabName(0), "Quotes");
        fx->tabs().restore();
        const QPoint over = fx->tabCentre(1);
        QMouseEvent move(QEvent::MouseMove, over, fx->tabRow()->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fx->tabRow(), &move);
        QVERIFY(!fx->tips.isEmpty());
        QCOMPARE(fx->tips.last(), "Web Tabs -- Current Tab : Quotes -- Right click for Options");
    }
};

TALLYGLASS_UI_TEST_MAIN(TestWebTabs)
#include "tst_webtabs.moc"
