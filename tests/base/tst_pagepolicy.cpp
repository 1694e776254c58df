#include "uitestmain.h"

#include "fixtureserver.h"

#include "base/affiliatepair.h"
#include "base/apppaths.h"
#include "links/chartpage.h"
#include "links/linkaddress.h"
#include "links/multilinkpage.h"
#include "pages/pagefile.h"
#include "pages/portfolioreport.h"
#include "web/browser.h"

#include <QWebEngineScript>

namespace {
constexpr int WaitMs = 20000;
const TickerValues Msft = {"MSFT", "msft", "m"};
} // namespace

/// Each kind of page the program writes, with script and a frame slipped in after its head as a
/// slip in escaping would let them in, shown in the real browser: its policy runs no script,
/// and lets only the Multi Link page frame another page.
class TestPagePolicy : public QObject {
    Q_OBJECT
private:
    FixtureServer server;

private slots:
    void initTestCase() {
        QVERIFY(server.start());
        server.setPage("/framed", "<html><body>framed</body></html>");
        server.setPage("/beacon.js", "fetch('/beacon-src')");
    }
    void init() {
        TestSupport::freshHome();
        server.clearRequests();
    }

    void slippedInScriptDoesNotRun_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("framesLoad");
        const QString base = server.base();
        const ChartPage::Bases bases = {base, base, base, base};
        QTest::newRow("Report") << PortfolioReport::page({}, "3/5/24", base, AffiliatePair::lycos())
                                << false;
        QTest::newRow("ChartPage") << ChartPage::page(ChartPage::SmallCharts, Msft, bases) << false;
        QTest::newRow("MultiLinkPage")
            << MultiLinkPage::finished(MultiLinkPage::start() +
                                       MultiLinkPage::frameLine(base + "/quote"))
            << true;
    }
    void slippedInScriptDoesNotRun() {
        QFETCH(QString, page);
        QFETCH(bool, framesLoad);
        const QString base = server.base();
        const qsizetype afterHead = page.indexOf("</head>") + 7;
        QVERIFY(afterHead >= 7);
        page.insert(afterHead,
                    "<script>fetch('" + base + "/beacon-inline')</script><script src=\"" + base +
                        "/beacon.js\"></script><iframe src=\"" + base + "/framed\"></iframe>");
        QVERIFY(PageFile::write("policy.html", page));

        Browser browser;
        browser.resize(800, 600);
        browser.show();
        browser.navigate(PageFile::path("policy.html"));
        QVERIFY(browser.waitUntilComplete(WaitMs));
        // Whatever the page asked for while it loaded has arrived once this has.
        browser.page()->runJavaScript("fetch('" + base + "/after')",
                                      QWebEngineScript::ApplicationWorld);
        QVERIFY(server.waitForRequest("/after", WaitMs));
        for (const QString ran : {"/beacon-inline", "/beacon.js", "/beacon-src"})
            QVERIFY2(server.requestsFor(ran).isEmpty(), qPrintable(ran));
        QCOMPARE(!server.requestsFor("/framed").isEmpty(), framesLoad);
    }
};

TALLYGLASS_UI_TEST_MAIN(TestPagePolicy)
#include "tst_pagepolicy.moc"
