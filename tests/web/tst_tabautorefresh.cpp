#include "testmain.h"

#include "base/settingsstore.h"
#include "web/tabautorefresh.h"
#include "web/webkeys.h"

class TestTabAutoRefresh : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TabAutoRefresh> refresh;
    QList<int> refreshed;

    void tick(int times) {
        for (int n = 0; n < times; ++n)
            QMetaObject::invokeMethod(refresh->timer(), "timeout");
    }

private slots:
    void init() {
        TestSupport::freshHome();
        refreshed.clear();
        refresh = std::make_unique<TabAutoRefresh>(5);
        connect(refresh.get(), &TabAutoRefresh::refreshDue, this,
                [this](int tab) { refreshed << tab; });
    }

    void timerIsTheDesignedOne() {
        QCOMPARE(refresh->timer()->objectName(), "Timer3");
        QCOMPARE(refresh->timer()->interval(), 60000);
        QVERIFY(!refresh->timer()->isActive());
    }

    void storedFlagStartsTimer_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("active");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("Unset") << "" << false;
    }
    void storedFlagStartsTimer() {
        QFETCH(QString, stored);
        QFETCH(bool, active);
        if (!stored.isEmpty())
            settings().write(Setting::AutoRefresh(4), stored);
        refresh->load();
        QCOMPARE(refresh->timer()->isActive(), active);
        QCOMPARE(refresh->isOn(4), active);
    }

    void everyFifthTickRefreshesFlaggedTabs() {
        refresh->setOn(1, true);
        refresh->setOn(3, true);
        tick(4);
        QVERIFY(refreshed.isEmpty());
        QCOMPARE(refresh->counter(), 4);
        tick(1);
        QCOMPARE(refreshed, QList<int>({1, 3}));
        QCOMPARE(refresh->counter(), 0);
        tick(5);
        QCOMPARE(refreshed.size(), 4);
    }

    void switchingOffLastTabStopsAtNextFifthTick() {
        refresh->setOn(2, true);
        tick(2);
        refresh->setOn(2, false);
        QCOMPARE(settings().read(Setting::AutoRefresh(2)), "False");
        tick(2);
        QVERIFY(refresh->timer()->isActive());
        tick(1);
        QVERIFY(!refresh->timer()->isActive());
        QVERIFY(refreshed.isEmpty());
        QCOMPARE(refresh->counter(), 0);
    }

    void switchingOnWhileRunningKeepsTheCount() {
        refresh->setOn(0, true);
        tick(3);
        refresh->setOn(4, true);
        QCOMPARE(settings().read(Setting::AutoRefresh(4)), "True");
        QCOMPARE(refresh->counter(), 3);
        tick(2);
        QCOMPARE(refreshed, QList<int>({0, 4}));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestTabAutoRefresh)
#include "tst_tabautorefresh.moc"
