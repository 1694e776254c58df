#include "testmain.h"

#include "pages/sendalladdress.h"

namespace {
const QStringList Rows = {"AOL", "YHOO", "MSFT"};
const QString Pair1 = "http://click.test/bfast/click/mid1111111?siteid=11111111&bfpage=";
const QString Pair2 = "http://click.test/bfast/click/mid2222222?siteid=22222222&bfpage=";
} // namespace

/// The multi-symbol pages of other sites for the tickers of the stock list.
class TestSendAllAddress : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TestSupport::freshHome();
        TestSupport::writeSitesJson("{\"ClickTrackBase\": \"http://click.test\", "
                                    "\"LycosMerchantCode\": \"mid1111111\", "
                                    "\"LycosAffiliateNumber\": \"11111111\", "
                                    "\"QuickenMerchantCode\": \"mid2222222\", "
                                    "\"QuickenAffiliateNumber\": \"22222222\", "
                                    "\"MsnMoneyBase\": \"http://msn.test\", "
                                    "\"QuickenBase\": \"http://quicken.test\"}");
    }

    void address_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("address");
        QTest::newRow("Lycos") << "lycos" << Rows
                               << Pair1 + "stock_look&company=AOL%20YHOO%20MSFT&x=58&y=9";
        QTest::newRow("MsnCombinedChart")
            << "MSN" << Rows << "http://msn.test/investor/charts/charting.asp?Symbol=AOL+YHOO+MSFT";
        QTest::newRow("QuickenCombinedChart")
            << "charts" << Rows
            << Pair2 + "charts&symbol=AOL+YHOO+MSFT&period=3MONTH&charttype=HIST&othersymbols=";
        QTest::newRow("News") << "news" << Rows << Pair2 + "news&symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("Fundamentals")
            << "stats" << Rows << "http://quicken.test/investments/stats/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("Comparison")
            << "quotes" << Rows << Pair2 + "quotes&defview=FULL&symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("CompanyInfo")
            << "snapshot" << Rows
            << "http://quicken.test/investments/snapshot/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("AnalystEstimates")
            << "estimates" << Rows << Pair2 + "estimates&symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("AnalystResearch")
            << "multex" << Rows
            << "http://quicken.test/investments/multex/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("Evaluator")
            << "stkeval" << Rows
            << "http://quicken.test/investments/stkeval/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("OneTicker")
            << "stats" << QStringList{"IBM"} << "http://quicken.test/investments/stats/?symbol=IBM";
        QTest::newRow("RowsAsListed") << "stats" << QStringList{"ibm ", "BRK.B"}
                                      << "http://quicken.test/investments/stats/?symbol=ibm "
                                         "%20BRK.B";
        QTest::newRow("EmptyListLoadsNothing") << "quotes" << QStringList() << "";
        QTest::newRow("UnknownMode") << "lookup" << Rows << "";
    }
    void address() {
        QFETCH(QString, mode);
        QFETCH(QStringList, rows);
        QTEST(SendAllAddress(mode, rows), "address");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSendAllAddress)
#include "tst_sendalladdress.moc"
