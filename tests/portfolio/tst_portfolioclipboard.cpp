#include "testmain.h"

#include "portfolio/portfolioclipboard.h"
#include "portfolio/portfoliostore.h"

class TestPortfolioClipboard : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void tickersText_data();
    void tickersText();
    void allPortfoliosSkipsEmptyOnes();
};

void TestPortfolioClipboard::tickersText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");

    QTest::newRow("Written") << "AOL|MSFT|YHOO|"
                             << "AOL, MSFT, YHOO";
    QTest::newRow("One") << "IBM|"
                         << "IBM";
    QTest::newRow("ImportedWithoutFinalBar") << "AOL|MSFT"
                                             << "AOL, MSFT";
    QTest::newRow("Empty") << ""
                           << "";
}

void TestPortfolioClipboard::tickersText() {
    QFETCH(QString, stored);
    QTEST(PortfolioClipboard::tickersText(stored), "text");
}

void TestPortfolioClipboard::allPortfoliosSkipsEmptyOnes() {
    PortfolioStore::setStockText(1, "AOL|MSFT|");
    PortfolioStore::setStockText(3, "IBM|");
    PortfolioStore::setName(3, "Named but unused");

    QCOMPARE(PortfolioClipboard::allPortfoliosText(),
             QString("Portfolio #1\nAOL, MSFT\n\nPortfolio #3\nIBM\n\n"));
}

TALLYGLASS_CORE_TEST_MAIN(TestPortfolioClipboard)
#include "tst_portfolioclipboard.moc"
