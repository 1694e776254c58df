#include "testmain.h"

#include "portfolio/multiquote.h"
#include "portfolio/portfoliostore.h"

/// The ticker list and address of the quote service's multi-quote page.
class TestMultiQuote : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TestSupport::freshHome();
        TestSupport::writeSitesJson("{\"QuoteServiceBase\": \"http://quotes.test\"}");
    }

    void listRowsLowerCase() {
        QCOMPARE(MultiQuote::symbolList({"AOL", "YHOO", "MSFT"}, false).value_or("(none)"),
                 "aol+yhoo+msft");
    }

    void allPortfoliosInStoredCaseAndOrder() {
        PortfolioStore::setStockText(1, "AOL|YHOO|MSFT|");
        PortfolioStore::setStockText(4, "ibm|AOL|");
        QCOMPARE(MultiQuote::symbolList({"XYZ"}, true).value_or("(none)"), "AOL+YHOO+MSFT+ibm+AOL");
    }

    void nothingToList() {
        QVERIFY(!MultiQuote::symbolList({}, false).has_value());
        QVERIFY(!MultiQuote::symbolList({"AOL"}, true).has_value());
    }

    void onlyEmptyTickers() {
        PortfolioStore::setStockText(2, "|");
        QCOMPARE(MultiQuote::symbolList({}, true).value_or("(none)"), "");
    }

    void address() {
        QCOMPARE(MultiQuote::address("aol+msft", "1b"),
                 "http://quotes.test/quotes?symbols=aol+msft&d=1b");
        QCOMPARE(MultiQuote::address("aol", ""), "http://quotes.test/quotes?symbols=aol&d=");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestMultiQuote)
#include "tst_multiquote.moc"
