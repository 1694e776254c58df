#include "uitestmain.h"

#include "fixtureserver.h"
#include "webareawindow.h"

#include "base/apppaths.h"
#include "pages/condensedquerybuilder.h"
#include "pages/condensedquerypage.h"
#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QWebEngineScript>
#include <memory>

namespace {

constexpr int WaitMs = 20000;
const QString TableStart = "<TABLE BORDER=1 CELLPADDING=0 CELLSPACING=0 WIDTH=\"100%\">";

QByteArray fixture(const QString &name) {
    QFile file(QFINDTESTDATA("fixtures/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString condensedPath() {
    return AppPaths::programFile(CondensedQueryPage::FileName);
}

/// The quote service's page with `vector` among the first ticker's cells.
QString quotePageWith(const QString &vector) {
    return QString::fromUtf8(fixture("multiquote.html"))
        .replace("<B>Yahoo Inc</B>", vector + "<B>Yahoo Inc</B>");
}

/// A page whose time stamp is the table start itself: removing the stamp removes every table
/// start, so the layout puts no row break first, and assembling moves the text's first 36
/// characters behind `tail`, its last ones. The script to run stands in v's title
/// (not x's: inside an image's handler, x is the image's own position).
QString stampMovesFirstCharactersBehind(const QString &first36, const QString &tail,
                                        const QString &script) {
    const QString stamped = TableStart + QStringLiteral("\u00b7x");
    return "<html><body>" + stamped + first36 + "<b id=v title=\"" + script + "\">aol</b><br>" +
           stamped + tail + "\nQuotes delayed 15 minutes</body></html>";
}

struct WebArea : WebAreaWindow {
    WebArea() {
        QObject::connect(&builder, &CondensedQueryBuilder::titleRequested, &window,
                         &QWidget::setWindowTitle);
        window.show();
    }

    CondensedQueryBuilder builder{tabs, &window};
};

} // namespace

/// The condensed page as the tab shows it: what the fetched page would run stays inert in the
/// real browser, and a page that comes once the user has moved on is not shown.
class TestCondensedQueryBuilder : public QObject {
    Q_OBJECT
private:
    FixtureServer server;
    /// A host that only the hostile markup names: nothing may ever reach it.
    FixtureServer elsewhere;
    std::unique_ptr<WebArea> area;

    Browser *tab() { return area->tabs.currentBrowser(); }
    void openPage(const QString &path) {
        tab()->navigate(server.hostPort() + path);
        QVERIFY(tab()->waitUntilComplete(WaitMs));
    }
    void waitForBuild() { QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), WaitMs); }
    /// Whatever the page asked for while it loaded has arrived once a request made after it has.
    void waitForPageRequests() {
        tab()->page()->runJavaScript("fetch('" + server.base() + "/after')",
                                     QWebEngineScript::ApplicationWorld);
        QVERIFY(server.waitForRequest("/after", WaitMs));
    }

private slots:
    void initTestCase() {
        QVERIFY(server.start());
        QVERIFY(elsewhere.start());
        server.setPage("/start", "<html><body>start</body></html>");
        server.setPage("/other", "<html><body>other</body></html>");
        const QByteArray beacon = "<html><body><script>fetch('" + server.base().toUtf8() +
                                  "/beacon')</script></body></html>";
        elsewhere.setPage("/framed", beacon);
        elsewhere.setPage("/top", "<html><body><script>top.location='" + elsewhere.base().toUtf8() +
                                      "/moved'</script></body></html>");
    }

    void init() {
        TestSupport::freshHome();
        TestSupport::writeSitesJson(QString("{\"QuoteServiceBase\": \"%1\", \"PortalLogoBase\": "
                                            "\"%1\"}")
                                        .arg(server.base())
                                        .toUtf8());
        server.clearRequests();
        elsewhere.clearRequests();
        area = std::make_unique<WebArea>();
    }
    void cleanup() { area.reset(); }

    void hostileMarkupStaysInert_data() {
        QTest::addColumn<QString>("fetched");
        const QString beacon = "fetch('" + server.base() + "/beacon')";
        const QString encoded = "%3cscript%3e" + beacon + "%3c/script%3e";
        const QString other = elsewhere.base();
        QTest::newRow("DataFrameCommaReference")
            << quotePageWith("<IFRAME SRC=\"data:text/html&#44;" + encoded + "\"></IFRAME>");
        QTest::newRow("DataFrameNamedComma")
            << quotePageWith("<IFRAME SRC=\"data:text/html&comma;" + encoded + "\"></IFRAME>");
        QTest::newRow("DataObject")
            << quotePageWith("<OBJECT DATA=\"data:text/html&#44;" + encoded + "\"></OBJECT>");
        QTest::newRow("DataEmbedSvg") << quotePageWith("<EMBED SRC=\"data:image/svg+xml&#44;%3csvg "
                                                       "xmlns=%22http://www.w3.org/2000/svg%22%3e" +
                                                       encoded + "%3c/svg%3e\">");
        QTest::newRow("DataFrameSvgOnload") << quotePageWith(
            "<IFRAME SRC=\"data:text/html&#44;%3csvg%2fonload%3d" + beacon + "%3e\"></IFRAME>");
        QTest::newRow("HandlerSplitByTheMove")
            << stampMovesFirstCharactersBehind("nerror=eval(v.title)>" + QString(15, 'a'),
                                               "<img src=" + server.base() + "/none.gif o", beacon);
        QTest::newRow("ScriptSplitByTheMove") << stampMovesFirstCharactersBehind(
            "ipt>eval(v.title)</script>" + QString(10, 'a'), "<scr", beacon);
        QTest::newRow("FramedOutsidePage")
            << quotePageWith("<IFRAME SRC=\"" + other + "/framed\"></IFRAME>");
        QTest::newRow("SandboxedFrameMovesTheTab")
            << quotePageWith("<IFRAME SANDBOX=\"allow-scripts allow-top-navigation\" SRC=\"" +
                             other + "/top\"></IFRAME>");
        QTest::newRow("MetaRefresh") << quotePageWith(
            "<META HTTP-EQUIV=\"refresh\" CONTENT=\"0;url=" + other + "/refreshed\">");
        QTest::newRow("Base") << quotePageWith("<BASE HREF=\"" + other +
                                               "/\"><IMG SRC=\"based.gif\">");
    }
    void hostileMarkupStaysInert() {
        QFETCH(QString, fetched);
        server.setPage("/quotes", fetched.toUtf8());
        openPage("/start");
        area->builder.BuildCondensedQueryPage("1b", {"AOL"});
        waitForBuild();
        QCOMPARE(area->window.windowTitle(), CondensedQueryPage::ShownTitle);
        QVERIFY(tab()->waitUntilComplete(WaitMs));
        QCOMPARE(tab()->url(), QUrl::fromLocalFile(condensedPath()));
        waitForPageRequests();
        QVERIFY(server.requestsFor("/beacon").isEmpty());
        QCOMPARE(elsewhere.requests().size(), 0);
        QVERIFY(!tab()->busy());
        QCOMPARE(tab()->url(), QUrl::fromLocalFile(condensedPath()));
    }

    // A slow quote service: the user opens another page meanwhile, which the late page leaves.
    void latePageWrittenNotShown() {
        FixtureServer::Page slow;
        slow.body = fixture("multiquote.html");
        slow.delayMs = 1500;
        server.setPage("/quotes", slow);
        openPage("/start");
        area->window.setWindowTitle("Before");
        area->builder.BuildCondensedQueryPage("1b", {"AOL"});
        QCOMPARE(area->window.windowTitle(), CondensedQueryPage::BuildingTitle);
        QVERIFY(server.waitForRequest("/quotes", WaitMs));
        openPage("/other");
        area->window.setWindowTitle("AOL - Y!");
        waitForBuild();
        QVERIFY(QFile(condensedPath()).size() > 0);
        QCOMPARE(area->window.windowTitle(), "AOL - Y!");
        QVERIFY(!tab()->busy());
        QCOMPARE(tab()->url().path(), "/other");
    }

    void latePageNotShownInAnotherTab() {
        FixtureServer::Page slow;
        slow.body = fixture("multiquote.html");
        slow.delayMs = 1500;
        server.setPage("/quotes", slow);
        area->builder.BuildCondensedQueryPage("1b", {"AOL"});
        QVERIFY(server.waitForRequest("/quotes", WaitMs));
        area->tabs.tabWidget()->setCurrentIndex(1);
        waitForBuild();
        QVERIFY(QFile(condensedPath()).size() > 0);
        QCOMPARE(area->window.windowTitle(), CondensedQueryPage::BuildingTitle);
        for (Browser *browser : area->tabs.browsers())
            QVERIFY(!browser->busy() && browser->currentAddress().isEmpty());
    }
};

TALLYGLASS_UI_TEST_MAIN(TestCondensedQueryBuilder)
#include "tst_condensedquerybuilder.moc"
