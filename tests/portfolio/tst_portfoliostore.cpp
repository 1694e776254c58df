#include "testmain.h"

#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/portfoliostore.h"

class TestPortfolioStore : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void parse_data();
    void parse();
    void formatTrimsRows();
    void appendKeepsTickersApart_data();
    void appendKeepsTickersApart();
    void onlyIn_data();
    void onlyIn();
    void namesDefaultToNumber();
};

void TestPortfolioStore::parse_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("Empty") << "" << QStringList{};
    QTest::newRow("Written") << "AOL|YHOO|MSFT|" << QStringList{"AOL", "YHOO", "MSFT"};
    QTest::newRow("ImportedWithoutFinalBar")
        << "AOL|YHOO|MSFT" << QStringList{"AOL", "YHOO", "MSFT"};
    QTest::newRow("SingleWithoutBar") << "IBM" << QStringList{"IBM"};
    QTest::newRow("EmptyRowBetweenBars") << "AOL||IBM|" << QStringList{"AOL", "", "IBM"};
    QTest::newRow("OnlyBar") << "|" << QStringList{""};
}

void TestPortfolioStore::parse() {
    QFETCH(QString, stored);
    QTEST(PortfolioStore::parse(stored), "rows");
}

void TestPortfolioStore::formatTrimsRows() {
    QCOMPARE(PortfolioStore::format({" AOL", "IBM  ", "MSFT"}), QString("AOL|IBM|MSFT|"));
    QCOMPARE(PortfolioStore::format({}), QString());
}

void TestPortfolioStore::appendKeepsTickersApart_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("Empty") << ""
                           << "AOL|";
    QTest::newRow("Written") << "IBM|"
                             << "IBM|AOL|";
    QTest::newRow("ImportedWithoutFinalBar") << "IBM"
                                             << "IBM|AOL|";
}

void TestPortfolioStore::appendKeepsTickersApart() {
    QFETCH(QString, before);
    PortfolioStore::setStockText(8, before);

    PortfolioStore::appendStockText(8, "AOL|");

    QTEST(settings().text(Setting::Stocks(8)), "after");
}

void TestPortfolioStore::onlyIn_data() {
    QTest::addColumn<QString>("ticker");
    QTest::addColumn<bool>("held");

    QTest::newRow("HeldByAnother") << "MSFT" << true;
    QTest::newRow("OnlyInCurrent") << "AOL" << false;
    QTest::newRow("PartOfAnotherTicker") << "IBM" << true;
    QTest::newRow("LetterCaseMatters") << "msft" << false;
}

void TestPortfolioStore::onlyIn() {
    QFETCH(QString, ticker);
    QFETCH(bool, held);
    PortfolioStore::setStockText(2, "AOL|");
    PortfolioStore::setStockText(5, "IBMX|");
    PortfolioStore::setStockText(10, "MSFT|");

    QCOMPARE(PortfolioStore::onlyIn(2, {ticker}).isEmpty(), held);
}

void TestPortfolioStore::namesDefaultToNumber() {
    QCOMPARE(PortfolioStore::name(4), QString("Portfolio #4"));
    PortfolioStore::setName(4, " Growth");
    QCOMPARE(PortfolioStore::name(4), QString(" Growth"));
}

TALLYGLASS_CORE_TEST_MAIN(TestPortfolioStore)
#include "tst_portfoliostore.moc"
