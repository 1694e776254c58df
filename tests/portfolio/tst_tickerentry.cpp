#include "testmain.h"

#include "portfolio/tickerentry.h"

class TestTickerEntry : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestTickerEntry::parse_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("tickers");

    QTest::newRow("One") << "msft" << QStringList{"MSFT"};
    QTest::newRow("CommasAndBlanks") << "aol, yhoo,,msft" << QStringList{"AOL", "YHOO", "MSFT"};
    QTest::newRow("SurroundingBlanks") << "  ibm   aol  " << QStringList{"IBM", "AOL"};
    QTest::newRow("TypedTwice") << "ibm ibm" << QStringList{"IBM", "IBM"};
    QTest::newRow("OnlySeparators") << " ,, , " << QStringList{};
    QTest::newRow("EmptyString") << "" << QStringList{};
    QTest::newRow("BarSeparates") << "a|b" << QStringList{"A", "B"};
    QTest::newRow("BarsCommasAndBlanks") << "|a||b, |c|" << QStringList{"A", "B", "C"};
    QTest::newRow("DotsKept") << "brk.b" << QStringList{"BRK.B"};
    QTest::newRow("TabSeparates") << "ibm\taol" << QStringList{"IBM", "AOL"};
    QTest::newRow("ControlCharacterSeparates") << "ibm\001aol\r\n" << QStringList{"IBM", "AOL"};
    QTest::newRow("NoBreakSpaceSeparates") << "ibm\u00a0aol" << QStringList{"IBM", "AOL"};
}

void TestTickerEntry::parse() {
    QFETCH(QString, typed);
    QTEST(TickerEntry::parse(typed), "tickers");
}

TALLYGLASS_CORE_TEST_MAIN(TestTickerEntry)
#include "tst_tickerentry.moc"
