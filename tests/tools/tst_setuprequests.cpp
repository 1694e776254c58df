#include "testmain.h"

#include "base/siteconfig.h"
#include "tools/setuprequests.h"

/// The page Browser Setup's opener shows for what was asked.
class TestSetupRequests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TestSupport::freshHome();
        TestSupport::writeSitesJson("{\"OwnSiteBase\": \"http://own.test/\", "
                                    "\"SupportMailbox\": \"help@own.test\"}");
    }

    void pageAddress_data() {
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("problemReport");
        QTest::addColumn<bool>("tellFriend");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<QString>("address");
        QTest::newRow("NothingAsked") << false << false << false << false << "";
        QTest::newRow("Help") << true << false << false << false << "http://own.test/help.html";
        QTest::newRow("ProblemReport") << false << true << false << false << "mailto:help@own.test";
        QTest::newRow("TellAFriend")
            << false << false << true << false << "http://own.test/cgi-bin/tellfriend.cgi";
        QTest::newRow("ColoursOnly") << false << false << false << true << "";
        QTest::newRow("HelpComesFirst")
            << true << true << true << true << "http://own.test/help.html";
        QTest::newRow("ReportBeforeFriend")
            << false << true << true << false << "mailto:help@own.test";
    }
    void pageAddress() {
        SetupRequests requests;
        QFETCH(bool, help);
        QFETCH(bool, problemReport);
        QFETCH(bool, tellFriend);
        QFETCH(bool, colours);
        requests.help = help;
        requests.problemReport = problemReport;
        requests.tellFriend = tellFriend;
        requests.colours = colours;
        QTEST(requests.pageAddress(SiteConfig::instance()), "address");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSetupRequests)
#include "tst_setuprequests.moc"
