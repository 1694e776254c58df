#include "testmain.h"

#include "web/indexquoteschedule.h"

/// When the index quote bar fetches: at the first tick, then on the first tick more than the
/// gap after the last fetch began, whatever the clock reads.
class tst_IndexQuoteSchedule : public QObject {
    Q_OBJECT
private slots:
    void fetchesOnTheTicksDue_data();
    void fetchesOnTheTicksDue();
};

void tst_IndexQuoteSchedule::fetchesOnTheTicksDue_data() {
    QTest::addColumn<QList<qint64>>("ticks");
    QTest::addColumn<QList<bool>>("fetched");
    const qint64 minute = 60000;
    QTest::newRow("FirstTickAtOnce") << QList<qint64>{1} << QList<bool>{true};
    // Soon after the clock began, as right after midnight: still the first tick fetches.
    QTest::newRow("FirstTickAtClockStart") << QList<qint64>{0} << QList<bool>{true};
    QTest::newRow("EveryFourthMinute") << QList<qint64>{1,
                                                        1 + minute,
                                                        1 + 2 * minute,
                                                        1 + 3 * minute,
                                                        1 + 4 * minute,
                                                        1 + 5 * minute,
                                                        1 + 8 * minute}
                                       << QList<bool>{true, false, false, false, true, false, true};
    QTest::newRow("GapItselfIsNotEnough")
        << QList<qint64>{5000, 205000, 205001} << QList<bool>{true, false, true};
    // The counting starts at the fetch, not at a tick that fetched nothing.
    QTest::newRow("LateTick") << QList<qint64>{0, 150000, 250000, 400000, 450001}
                              << QList<bool>{true, false, true, false, true};
    QTest::newRow("LargeClockValues")
        << QList<qint64>{86399000, 86399000 + 4 * minute, 86399000 + 5 * minute}
        << QList<bool>{true, true, false};
}

void tst_IndexQuoteSchedule::fetchesOnTheTicksDue() {
    QFETCH(QList<qint64>, ticks);
    QFETCH(QList<bool>, fetched);
    IndexQuoteSchedule schedule;
    QList<bool> got;
    for (qint64 tick : ticks)
        got << schedule.startIfDue(tick);
    QCOMPARE(got, fetched);
}

TALLYGLASS_CORE_TEST_MAIN(tst_IndexQuoteSchedule)
#include "tst_indexquoteschedule.moc"
