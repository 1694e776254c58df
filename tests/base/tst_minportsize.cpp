#include "testmain.h"

#include "base/minportsize.h"

/// The one rule for the stock list's fewest rows: what the Browser Setup box keeps of typed
/// text, the number it stores, and how the layout reads a stored number.
class TestMinPortSize : public QObject {
    Q_OBJECT
private slots:
    void typedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("InRange") << "7"
                                 << "7" << 7;
        QTest::newRow("TrailingLetters") << "7x"
                                         << "7" << 7;
        QTest::newRow("AboveTwenty") << "25"
                                     << "4" << 4;
        QTest::newRow("Twenty") << "20"
                                << "20" << 20;
        QTest::newRow("One") << "1"
                             << "1" << 1;
        QTest::newRow("Zero") << "0"
                              << "4" << 4;
        QTest::newRow("Negative") << "-3"
                                  << "4" << 4;
        QTest::newRow("Empty") << ""
                               << "4" << 4;
        QTest::newRow("NoLeadingNumber") << "x7"
                                         << "4" << 4;
        QTest::newRow("LeadingBlanks") << "  12 rows"
                                       << "12" << 12;
        QTest::newRow("LeadingZeros") << "007"
                                      << "7" << 7;
        QTest::newRow("FractionRoundsWhenStored") << "3.6"
                                                  << "3.6" << 4;
        QTest::newRow("FractionJustAboveTwenty") << "20.4"
                                                 << "4" << 4;
        QTest::newRow("FractionBelowOne") << "0.9"
                                          << "4" << 4;
        QTest::newRow("HugeNumber") << "99999999999999999999"
                                    << "4" << 4;
    }
    void typedText() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(MinPortSize::boxText(typed), shown);
        QTEST(MinPortSize::fromBoxText(shown), "stored");
        // Text stored without the box's own tidying still gives a number in range.
        QTEST(MinPortSize::fromBoxText(typed), "stored");
    }

    void storedNumber_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("rows");
        QTest::newRow("InRange") << 12 << 12;
        QTest::newRow("Zero") << 0 << 4;
        QTest::newRow("TooLarge") << 21 << 4;
        QTest::newRow("Negative") << -5 << 4;
    }
    void storedNumber() {
        QFETCH(int, stored);
        QTEST(MinPortSize::orDefault(stored), "rows");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestMinPortSize)
#include "tst_minportsize.moc"
