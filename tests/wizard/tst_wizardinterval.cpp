#include "testmain.h"

#include "wizard/wizardinterval.h"

/// The Watch Wizard's interval as its seconds box holds it.
class tst_WizardInterval : public QObject {
    Q_OBJECT
private slots:
    void boxText_data();
    void boxText();
};

void tst_WizardInterval::boxText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leftAs");
    QTest::addColumn<int>("waitMs");
    QTest::newRow("Default") << "60"
                             << "60" << 61000;
    QTest::newRow("Least") << "30"
                           << "30" << 31000;
    QTest::newRow("UnderLeast") << "5"
                                << "30" << 6000;
    QTest::newRow("JustUnder") << "29"
                               << "30" << 30000;
    QTest::newRow("Zero") << "0"
                          << "30" << 31000;
    QTest::newRow("Empty") << ""
                           << "30" << 31000;
    QTest::newRow("LeadingZeros") << "0045"
                                  << "0045" << 46000;
    QTest::newRow("NumberThenText") << "45x"
                                    << "45x" << 46000;
    QTest::newRow("TextOnly") << "abc"
                              << "30" << 31000;
    QTest::newRow("LongerThanATimerTakes") << "99999999999999"
                                           << "99999999999999" << 2147483000;
}

void tst_WizardInterval::boxText() {
    QFETCH(QString, text);
    QFETCH(QString, leftAs);
    QFETCH(int, waitMs);
    QCOMPARE(WizardInterval::afterLeaving(text), leftAs);
    QCOMPARE(WizardInterval::waitMs(text), waitMs);
    // A shorter second shortens the wait in proportion.
    QCOMPARE(WizardInterval::waitMs(text, 10), int(qint64(waitMs) / 100));
}

TALLYGLASS_CORE_TEST_MAIN(tst_WizardInterval)
#include "tst_wizardinterval.moc"
