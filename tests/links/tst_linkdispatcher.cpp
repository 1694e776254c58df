#include "uitestmain.h"

#include "desktopcatcher.h"
#include "fixtureserver.h"
#include "linkpanelfixture.h"
#include "scriptedprompts.h"

#include "base/apppaths.h"
#include "base/siteconfig.h"
#include "links/chartpage.h"
#include "links/multilinkpage.h"

#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTcpServer>
#include <QWebEngineScript>
#include <memory>

/// Catches what the program hands to the desktop's own browser.
namespace {
const QString FirstOfLastMonth = QDate::currentDate().addMonths(-1).toString("M-1-yyyy");
const QString Today = QDate::currentDate().toString("'d='MM'&e='dd'&f='yyyy");
const QString HomeAnchor = "<p><a href=\"%1/company\">Home Page</A></p>";

void moveOver(QWidget *widget, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}
} // namespace

class TestLinkDispatcher : public QObject {
    Q_OBJECT
private:
    FixtureServer server;
    DesktopCatcher desktop;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<LinkPanelFixture> panel;

    void click(int index) { panel->dispatcher.lbllink_Click(index); }
    Browser *tab() { return panel->tabs.currentBrowser(); }
    QString title() { return panel->window.windowTitle(); }
    /// Path and query of the first request for `path`, as the browser sent it.
    QString requested(const QString &path) {
        if (!server.waitForRequest(path))
            return "(no request for " + path + ")";
        return server.requestsFor(path).first().target;
    }
    /// The company-site lookup runs on after its click, under the busy pointer.
    void waitForSiteLookup() {
        QVERIFY(QApplication::overrideCursor());
        QTRY_VERIFY(!QApplication::overrideCursor());
    }
    /// What the page in the current tab finds for a selector, counted in its own
    /// DOM; -1 when the page does not answer.
    int countInPage(const QString &selector) {
        auto count = std::make_shared<int>(-1);
        tab()->page()->runJavaScript(
            QString("document.querySelectorAll('%1').length").arg(selector),
            QWebEngineScript::ApplicationWorld, [count](const QVariant &n) { *count = n.toInt(); });
        return QTest::qWaitFor([&] { return *count >= 0; }, 10000) ? *count : -1;
    }
    /// Sends a request from the page in the current tab and waits for it:
    /// whatever the page asked for while it loaded has arrived by then.
    void waitForPageRequests() {
        tab()->page()->runJavaScript("fetch('" + server.base() + "/after')",
                                     QWebEngineScript::ApplicationWorld);
        QVERIFY(server.waitForRequest("/after"));
    }
    void openFirstPage() {
        tab()->navigate(server.hostPort() + "/start");
        QVERIFY(tab()->waitUntilComplete());
        server.clearRequests();
    }

private slots:
    void initTestCase() {
        QVERIFY(server.start());
        server.setPage("/start", "<html><body>start</body></html>");
    }

    void init() {
        TestSupport::freshHome();
        QString json = QString(R"({"QuoteServiceBase": "%1", "ChartImageBase": "%1",
            "IntradayChartBase": "%1", "PortalLogoBase": "%1",
            "QuickenMerchantCode": "mid1234567", "QuickenAffiliateNumber": "12345678",
            "LycosMerchantCode": "mid7654321", "LycosAffiliateNumber": "87654321",
            "RealtimeQuoteServiceAddress": "rt.example")")
                           .arg(server.base());
        for (int index : {1, 3, 11, 30, 32, 38, 47, 59, 71, 79, 185, 198, 218})
            json += QString(R"(, "LinkHost.%1": "%2")").arg(index).arg(server.hostPort());
        TestSupport::writeSitesJson((json + "}").toUtf8());
        server.clearRequests();
        desktop.opened.clear();
        prompts = std::make_unique<ScriptedPrompts>();
        panel = std::make_unique<LinkPanelFixture>();
    }
    void cleanup() {
        panel.reset();
        prompts.reset();
    }

    void tickerSource_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("useListTicker");
        QTest::addColumn<QString>("ticker");
        QTest::newRow("EntryWithTrailingBlank")
            << "msft " << QStringList() << -1 << false << "msft";
        QTest::newRow("BlankInsideEntryUsesRow")
            << "MS FT" << QStringList{"AOL", "IBM"} << 1 << false << "ibm";
        QTest::newRow("EntryBeatsRow") << "msft" << QStringList{"IBM"} << 0 << false << "msft";
        QTest::newRow("RowAfterListDoubleClick")
            << "msft" << QStringList{"IBM"} << 0 << true << "ibm";
        QTest::newRow("OnlyRow") << "" << QStringList{"AOL", "IBM"} << 0 << false << "aol";
    }
    void tickerSource() {
        QFETCH(QString, entry);
        QFETCH(QStringList, rows);
        QFETCH(int, selected);
        QFETCH(bool, useListTicker);
        QFETCH(QString, ticker);
        panel->txtStock->setText(entry);
        panel->setRows(rows, selected);
        if (useListTicker)
            panel->dispatcher.openForListRow(3);
        else
            click(3);
        QCOMPARE(requested("/q"), "/q?s=" + ticker + "&d=2b");
        QCOMPARE(title(), ticker.toUpper() + " - Y!");
        QCOMPARE(panel->dispatcher.LastTickerLink(), 3);
        QVERIFY(prompts->asked().isEmpty());
    }

    void listRowOpensLink185UntilATickerLinkIsUsed() {
        panel->setRows({"IBM"}, 0);
        QCOMPARE(panel->dispatcher.LastTickerLink(), 185);
        click(3);
        QCOMPARE(panel->dispatcher.LastTickerLink(), 3);
    }

    void tickerLinkWithoutTickerAsks_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("EmptyEntry") << "";
        QTest::newRow("OnlyBlanks") << "   ";
        QTest::newRow("BlankInside") << "MS FT";
    }
    void tickerLinkWithoutTickerAsks() {
        QFETCH(QString, entry);
        panel->txtStock->setText(entry);
        click(3);
        QCOMPARE(prompts->messages(), QStringList{"Select a Ticker"});
        QCOMPARE(prompts->asked().first().icon, PromptService::Icon::Information);
        QCOMPARE(prompts->asked().first().title, "Ferncastle");
        QVERIFY(!tab()->busy());
        QVERIFY(tab()->currentAddress().isEmpty());
        QCOMPARE(title(), "Y!");
        QCOMPARE(panel->dispatcher.LastTickerLink(), 3);
        QVERIFY(panel->navigationHook().CaptureNextAddress());
    }

    void researchPageAddress_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::newRow("YH") << 1 << "/"
                            << "/?action=q&board=msft";
        QTest::newRow("HV") << 11 << "/cgi-bin/co_search"
                            << "/cgi-bin/co_search?which=ticker&query_string=MSFT";
        QTest::newRow("QuickThroughRedirect")
            << 32 << "/bfast/click/mid1234567"
            << "/bfast/click/"
               "mid1234567?siteid=12345678&bfpage=quotes&symbol=msft&button=Go";
        QTest::newRow("NewsInLetterFolder") << 38 << "/n/m/msft.html"
                                            << "/n/m/msft.html";
        QTest::newRow("TickerTwice") << 71 << "/search/bbs"
                                     << "/search/"
                                        "bbs?p=MSFT&r=Business+and+Finance%"
                                        "02Stocks%02Technology%02Software+and+"
                                        "Programming%02MSFT&r=y&M=g";
        QTest::newRow("LYC") << 185 << "/bfast/click/mid7654321"
                             << "/bfast/click/mid7654321?siteid=87654321&bfpage=stock_look&"
                                "company=MSFT&x=58&y=9";
        QTest::newRow("MonthlyVolume")
            << 198 << "/asp/TDResp.asp"
            << "/asp/"
               "TDResp.asp?TradeType=1&TotalType=m&SymbolType=1&Issue=msft&SortBy="
               "1&Month=" +
                   FirstOfLastMonth;
        QTest::newRow("DividendsOnChartServer") << 207 << "/t"
                                                << "/t?a=01&b=01&c=96&" + Today + "&g=v&s=msft";
        QTest::newRow("AfterHoursEscapes")
            << 218 << "/asp/quotes_afterhours.asp"
            << "/asp/quotes_afterhours.asp?symbol=MSFT%60&selected=MSFT%60";
    }
    void researchPageAddress() {
        QFETCH(int, index);
        QFETCH(QString, path);
        panel->txtStock->setText("msft");
        click(index);
        QTEST(requested(path), "target");
        QCOMPARE(title(), "MSFT - " + panel->labels[index]->text());
        QCOMPARE(panel->dispatcher.LastLinkAddress(), server.base() + requested(path));
        QVERIFY(!panel->navigationHook().CaptureNextAddress());
    }

    void rightClickOpensDesktopBrowserOnce() {
        openFirstPage();
        panel->txtStock->setText("msft");
        panel->window.setWindowTitle("before");
        ClickLabel *quote = panel->labels[3];
        QTest::mouseClick(quote, Qt::RightButton);
        QTRY_COMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened.first().path(), "/q");
        QCOMPARE(desktop.opened.first().query(), "s=msft&d=2b");
        QTRY_VERIFY(!tab()->busy());
        QVERIFY(tab()->currentAddress().endsWith("/start"));
        QCOMPARE(title(), "before");
        QVERIFY(!panel->navigationHook().OpenInNewWindow());
        QCOMPARE(QUrl(panel->dispatcher.LastLinkAddress()).query(), "s=msft&d=2b");

        QTest::mouseClick(quote, Qt::LeftButton);
        QCOMPARE(requested("/q"), "/q?s=msft&d=2b");
        QCOMPARE(title(), "MSFT - Y!");
        QCOMPARE(desktop.opened.size(), 1);
    }

    void leftPressClearsNewWindow() {
        panel->navigationHook().setOpenInNewWindow(true);
        QTest::mousePress(panel->labels[45], Qt::LeftButton);
        QVERIFY(!panel->navigationHook().OpenInNewWindow());
        QTest::mouseRelease(panel->labels[45], Qt::LeftButton);
        QCOMPARE(panel->calls, QStringList{"showReminders"});
    }

    void filledBrokerSlotLoadsOnce() {
        settings().setText(Setting::LBroker(87), server.hostPort() + "/broker");
        panel->labels[87]->setText("MyBroker");
        panel->txtStock->setText("msft");
        click(87);
        QVERIFY(server.waitForRequest("/broker"));
        QVERIFY(panel->tabs.brokerInFront());
        QVERIFY(panel->WebB->isVisible());
        QCOMPARE(panel->tabs.brokerCaption(), "MyBroker");
        QVERIFY(panel->WebB->waitUntilComplete());

        click(3);
        QVERIFY(!panel->tabs.brokerInFront());
        QVERIFY(!panel->WebB->isVisible());
        QVERIFY(server.waitForRequest("/q"));

        click(87);
        QVERIFY(!panel->WebB->busy());
        QVERIFY(panel->tabs.brokerInFront());
        QVERIFY(panel->WebB->isVisible());
        QCOMPARE(server.requestsFor("/broker").size(), 1);
    }

    void brokerSlotInNewWindow() {
        settings().setText(Setting::LBroker(90), server.hostPort() + "/broker");
        panel->labels[90]->setText("MyBroker");
        panel->navigationHook().setOpenInNewWindow(true);
        click(90);
        QTRY_COMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened.first().path(), "/broker");
        QVERIFY(!panel->tabs.brokerInFront());
        QVERIFY(panel->tabs.brokerCaption().isEmpty());
    }

    void emptyBrokerSlotOpensBrokerMenu() {
        click(90);
        QCOMPARE(panel->calls, QStringList{"showBrokerMenu:90"});
        QVERIFY(!panel->WebB->busy());
        QVERIFY(!panel->tabs.brokerInFront());
    }

    void companySite_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("found");
        QTest::newRow("HomePageAnchor")
            << ("<html><body><a href=\"/other\">Other</A>" +
                HomeAnchor.arg(server.base()).toUtf8() + "</body></html>")
            << true;
        QTest::newRow("NoHomePageAnchor")
            << QByteArray("<html><body><a href=\"/x\">Home</a></body></html>") << false;
        QTest::newRow("LowerCaseClosingTag")
            << HomeAnchor.arg(server.base()).replace("</A>", "</a>").toUtf8() << false;
    }
    void companySite() {
        QFETCH(QByteArray, profile);
        QFETCH(bool, found);
        server.setPage("/p/m/msft.html", profile);
        panel->txtStock->setText("msft");
        click(28);
        waitForSiteLookup();
        QCOMPARE(server.requestsFor("/p/m/msft.html").size(), 1);
        if (found) {
            QCOMPARE(requested("/company"), "/company");
            QCOMPARE(title(), "MSFT - " + server.base() + "/company");
            QVERIFY(prompts->asked().isEmpty());
        } else {
            QCOMPARE(prompts->messages(), QStringList{"Website Not Found"});
            QCOMPARE(panel->calls, QStringList{"repaintWindow"});
            QCOMPARE(title(), "MSFT - Finding Website");
            QVERIFY(!tab()->busy());
        }
    }

    void companySiteFollowsOnlyWebAddresses_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Script") << "javascript:fetch('@base/beacon')"
                                << "";
        QTest::newRow("LocalFile") << "file:///etc/hostname"
                                   << "";
        QTest::newRow("DataPage") << "data:text/html,<script>fetch('@base/beacon')</script>"
                                  << "";
        QTest::newRow("DesktopScheme") << "tgx://x"
                                       << "";
        QTest::newRow("PathOnProfileSite") << "/home"
                                           << "@base/home";
        QTest::newRow("Https") << "https://@closed/secure"
                               << "https://@closed/secure";
    }
    void companySiteFollowsOnlyWebAddresses() {
        QFETCH(QString, href);
        QFETCH(QString, opened);
        // A port nothing listens on: the https page fails at once instead of waiting for an
        // answer the plain fixture server cannot give.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString closedHost = "127.0.0.1:" + QString::number(closed.serverPort());
        closed.close();
        for (QString *text : {&href, &opened})
            text->replace("@base", server.base()).replace("@closed", closedHost);
        DesktopCatcher otherSchemes({"tgx", "sftp", "data", "javascript"});
        server.setPage("/home", "<html><body>home</body></html>");
        server.setPage("/p/m/msft.html",
                       "<html><body><a href=\"" + href.toUtf8() + "\">Home Page</A></body></html>");
        openFirstPage();
        QStringList navigations;
        connect(tab(), &Browser::navigationAccepted, this,
                [&](const QString &address) { navigations << address; });
        panel->txtStock->setText("msft");
        click(28);
        waitForSiteLookup();
        if (opened.isEmpty()) {
            QCOMPARE(prompts->messages(), QStringList{"Website Not Found"});
            QCOMPARE(title(), "MSFT - Finding Website");
            QVERIFY(navigations.isEmpty());
            QVERIFY(tab()->currentAddress().endsWith("/start"));
        } else {
            QVERIFY(prompts->asked().isEmpty());
            QCOMPARE(title(), "MSFT - " + opened);
            QCOMPARE(navigations, QStringList{opened});
            if (opened.startsWith("http:"))
                QCOMPARE(requested("/home"), "/home");
        }
        QVERIFY(tab()->waitUntilComplete());
        waitForPageRequests();
        QVERIFY(server.requestsFor("/beacon").isEmpty());
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(otherSchemes.opened.isEmpty());
    }

    void secondClickDuringSiteLookup_data() {
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("secondTicker");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("notOpened");
        QTest::addColumn<QString>("finalTitle");
        // The lookup goes on and opens the site after the research page.
        QTest::newRow("ResearchLinkMeanwhile") << 3 << "msft" << QStringList{"/q", "/company"}
                                               << QStringList() << "MSFT - @base/company";
        // A newer lookup replaces the one under way, whose page, though it comes first, opens
        // nothing.
        QTest::newRow("SiteAgainMeanwhile") << 28 << "ibm" << QStringList{"/ibmsite"}
                                            << QStringList{"/company"} << "IBM - @base/ibmsite";
    }
    void secondClickDuringSiteLookup() {
        QFETCH(int, second);
        QFETCH(QString, secondTicker);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, notOpened);
        QFETCH(QString, finalTitle);
        FixtureServer::Page msft;
        msft.body = HomeAnchor.arg(server.base()).toUtf8();
        msft.delayMs = 300;
        server.setPage("/p/m/msft.html", msft);
        FixtureServer::Page ibm;
        ibm.body = "<a href=\"/ibmsite\">Home Page</A>";
        ibm.delayMs = 1000;
        server.setPage("/p/i/ibm.html", ibm);
        for (const char *page : {"/company", "/ibmsite", "/q"})
            server.setPage(page, "<html><body>page</body></html>");

        bool firstRunning = false;
        bool secondInsideFirst = false;
        QObject whileClicking; // ends the connection however the test ends
        connect(&server, &FixtureServer::requestReceived, &whileClicking,
                [&](const FixtureServer::Request &request) {
                    if (request.path != "/p/m/msft.html")
                        return;
                    secondInsideFirst = firstRunning;
                    panel->txtStock->setText(secondTicker);
                    QTest::mouseClick(panel->labels[second], Qt::LeftButton);
                });
        panel->txtStock->setText("msft");
        firstRunning = true;
        QTest::mouseClick(panel->labels[28], Qt::LeftButton);
        firstRunning = false;
        QVERIFY(server.waitForRequest("/p/m/msft.html"));
        QVERIFY(!secondInsideFirst);

        waitForSiteLookup();
        for (const QString &page : opened)
            QVERIFY2(server.waitForRequest(page), qPrintable(page));
        QTRY_VERIFY(tab()->currentAddress().endsWith(opened.last()));
        QVERIFY(tab()->waitUntilComplete());
        for (const QString &page : notOpened)
            QVERIFY2(server.requestsFor(page).isEmpty(), qPrintable(page));
        QCOMPARE(title(), finalTitle.replace("@base", server.base()));
        QVERIFY(prompts->asked().isEmpty());
    }

    void realtimeNoticeOnFirstUse_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("firstPath");
        QTest::addColumn<QString>("firstTarget");
        QTest::addColumn<int>("nextIndex");
        QTest::addColumn<QString>("nextPath");
        QTest::addColumn<QString>("nextTarget");
        const QString quote = "/rt/frt/quotes?symbol=MSFT&type=Quote";
        QTest::newRow("YesOpensServiceHome") << 30 << true << "/"
                                             << "/" << 79 << "/rt/frt/stocktalk"
                                             << "/rt/frt/stocktalk?symbol=MSFT";
        QTest::newRow("NoOpensTickerPage")
            << 30 << false << "/rt/frt/quotes" << quote << 30 << "/rt/frt/quotes" << quote;
        QTest::newRow("SecondServiceAsksOnItsOwn")
            << 59 << false << "/quote.cgi"
            << "/quote.cgi?1003=msft&mode=rt" << 59 << "/quote.cgi"
            << "/quote.cgi?1003=msft&mode=rt";
    }
    void realtimeNoticeOnFirstUse() {
        QFETCH(int, index);
        QFETCH(bool, yes);
        QFETCH(QString, firstPath);
        QFETCH(QString, nextPath);
        panel->txtStock->setText("msft");
        prompts->answerYesNo(yes);
        click(index);
        QTEST(requested(firstPath), "firstTarget");
        QCOMPARE(prompts->asked().size(), 1);
        QCOMPARE(prompts->asked().first().kind, ScriptedPrompts::Kind::YesNo);
        QCOMPARE(prompts->asked().first().title, "Ferncastle");
        QVERIFY(prompts->asked().first().text.startsWith(
            index == 59 ? "To use Raging Bull's Realtime quotes, you need"
                        : "To use rt.example, you need to setup an account with "
                          "their service.  "
                          "If you need to setup an account, click Yes."));
        QCOMPARE(settings().text(index == 59 ? Setting::RBRT() : Setting::FRT()), "Done");

        QVERIFY(tab()->waitUntilComplete());
        server.clearRequests();
        QFETCH(int, nextIndex);
        click(nextIndex);
        QTEST(requested(nextPath), "nextTarget");
        QCOMPARE(prompts->asked().size(), 1);
    }

    void largeChartPage() {
        panel->txtStock->setText("msft");
        click(175);
        QFile page(AppPaths::programFile("ycl.htm"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY(text.contains("src=\"" + server.base() + "/c/1y/m/msft.gif\""));
        QVERIFY(text.contains("/q?s=MSFT&amp;d=1y\""));
        QCOMPARE(text.count("<img "), 5);
        QVERIFY(text.endsWith("</html>\r\n"));
        QVERIFY(server.waitForRequest("/c/1y/m/msft.gif"));
        QCOMPARE(tab()->url(), QUrl::fromLocalFile(AppPaths::programFile("ycl.htm")));
        QCOMPARE(title(), "MSFT - 4L");
    }

    void chartPageTickerStaysText_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ticker");
        const QString script = "\"><script>fetch('@base/beacon')</script>";
        QTest::newRow("ScriptSmallCharts") << 6 << script;
        QTest::newRow("ScriptLargeCharts") << 175 << script;
        QTest::newRow("Tag") << 6 << "<b>";
        QTest::newRow("Ampersand") << 6 << "A&B";
        QTest::newRow("Apostrophe") << 6 << "'";
    }
    void chartPageTickerStaysText() {
        QFETCH(int, index);
        QFETCH(QString, ticker);
        ticker.replace("@base", server.base());
        panel->txtStock->setText(ticker);
        click(index);
        QVERIFY(tab()->waitUntilComplete());
        QCOMPARE(tab()->url(),
                 QUrl::fromLocalFile(AppPaths::programFile(ChartPage::fileName(index))));

        QFile file(AppPaths::programFile(ChartPage::fileName(index)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        const QRegularExpression value("\"([^\"]*)\"");
        // With the attribute values emptied, the page is an ordinary ticker's: no
        // markup added.
        const QString ordinary =
            ChartPage::page(index, {"MSFT", "msft", "m"}, ChartPage::Bases::configured());
        QCOMPARE(QString(page).replace(value, "\"\""), QString(ordinary).replace(value, "\"\""));
        // The values of the body, where the ticker goes; the head holds the page's policy.
        for (auto it = value.globalMatch(page.mid(page.indexOf("<body"))); it.hasNext();) {
            const QString text = it.next().captured(1);
            QVERIFY2(!text.contains(QRegularExpression("[<>']|&(?!amp;|#39;)")), qPrintable(text));
        }

        const int charts = index == ChartPage::LargeCharts ? 5 : 4;
        QCOMPARE(countInPage("img"), charts);
        QCOMPARE(countInPage("a"), charts);
        QCOMPARE(countInPage("script, b, h3 *"), 0);
        waitForPageRequests();
        QVERIFY(server.requestsFor("/beacon").isEmpty());
    }

    void chartPageIsReplaced() {
        panel->txtStock->setText("msft");
        click(6);
        QVERIFY(tab()->waitUntilComplete());
        panel->txtStock->setText("ibm");
        click(6);
        QFile page(AppPaths::programFile("ycs.htm"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY(text.contains("/c/0b/i/ibm.gif"));
        QVERIFY(!text.contains("msft", Qt::CaseInsensitive));
        QCOMPARE(text.count("<html>"), 1);
    }

    void chartPageRecordedForStoredMultiLink() {
        panel->multiLinks.prepareStored(120);
        panel->multiLinks.run({});
        click(175);
        const QString page = panel->multiLinks.page();
        QVERIFY(page.startsWith(MultiLinkPage::start() + "<span  width=\"100%\" ><a href="));
        QVERIFY(page.endsWith("</span>\r\n"));
        QVERIFY(page.contains("/q?s=UCASETICK&amp;d=1y"));
        QVERIFY(page.contains("/c/1y/LEFTONE/LCASETICK.gif"));
        QVERIFY(page.contains("/w?s=LCASETICK"));
        QVERIFY(!QFile::exists(AppPaths::programFile("ycl.htm")));
        QVERIFY(!tab()->busy());
        QVERIFY(prompts->asked().isEmpty());
    }

    void collectionTakesOnlyTheCurrentTabsPages_data() {
        QTest::addColumn<bool>("collecting");
        QTest::addColumn<bool>("inTab");
        QTest::addColumn<bool>("inCurrentTab");
        QTest::addColumn<bool>("taken");
        QTest::newRow("CurrentTab") << true << true << true << true;
        QTest::newRow("OtherTab") << true << true << false << false;
        QTest::newRow("Broker") << true << false << false << false;
        QTest::newRow("NotCollecting") << false << true << true << false;
    }
    void collectionTakesOnlyTheCurrentTabsPages() {
        QFETCH(bool, collecting);
        QFETCH(bool, inTab);
        QFETCH(bool, inCurrentTab);
        QFETCH(bool, taken);
        if (collecting)
            panel->multiLinks.run({"MSFT", "msft", "m"});
        const QString before = panel->multiLinks.page();
        const QString address = "http://quotes.example/q?s=MSFT";
        NavigationRequest request{tab(), address, inTab, inCurrentTab};
        panel->multiLinks.takeFrame(request);
        QCOMPARE(request.cancelled, taken);
        QCOMPARE(panel->multiLinks.page(),
                 taken ? before + MultiLinkPage::frameLine(address) : before);
    }

    void storedMultiLinkNeedsNoTicker() {
        panel->multiLinks.prepareStored(120);
        click(3);
        QCOMPARE(requested("/q"), "/q?s=LCASETICK&d=2b");
        QVERIFY(prompts->asked().isEmpty());
        QCOMPARE(title(), "Y!");
    }

    void queryPortfolioLoadsNothing_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("EmptyList") << QStringList() << QStringList();
        QTest::newRow("MenuClosedUnchosen")
            << QStringList{"AOL"} << QStringList{"showPortfolioQueryMenu"};
    }
    void queryPortfolioLoadsNothing() {
        QFETCH(QStringList, rows);
        panel->setRows(rows, -1);
        click(27);
        QTEST(panel->calls, "calls");
        QVERIFY(!tab()->busy());
    }

    void watchWizardNeedsAResearchPage() {
        click(61);
        QCOMPARE(prompts->messages(),
                 QStringList{"You must select a ticker symbol and a research link from below "
                             "before using this feature."});
        QVERIFY(panel->calls.isEmpty());

        panel->txtStock->setText("msft");
        click(3);
        QVERIFY(server.waitForRequest("/q"));
        click(61);
        QCOMPARE(panel->dispatcher.WizardTarget(), "MSFT|" + panel->dispatcher.LastLinkAddress());
        QVERIFY(panel->dispatcher.LastLinkAddress().endsWith("/q?s=msft&d=2b"));
        QCOMPARE(panel->calls, QStringList{"openWatchWizard"});
        QCOMPARE(title(), "MSFT - Y!");
    }

    void routedToWindow_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("title");
        for (int command : {0, 19, 20, 43, 100})
            QTest::addRow("Command%d", command)
                << command << QString("runBrowserCommand:%1").arg(command) << "before";
        QTest::newRow("Help") << 222 << "runBrowserCommand:222"
                              << "";
        QTest::newRow("Navigate") << 80 << "runBrowserCommand:80"
                                  << "before";
        QTest::newRow("TickerMenu") << 4 << "showSiteMenu:mnuBigchart"
                                    << "MSFT - BIG";
        QTest::newRow("NewSitesMenu") << 186 << "showSiteMenu:mnuNewSites"
                                      << "New Sites";
        QTest::newRow("Reminders") << 45 << "showReminders"
                                   << "before";
        QTest::newRow("Setup") << 66 << "showBrowserSetup"
                               << "Setup--Help";
        QTest::newRow("CustomSlot") << 120 << "openCustomLink:120"
                                    << "before";
        QTest::newRow("MultiLink") << 211 << "runMultiLink"
                                   << "MultiLink";
    }
    void routedToWindow() {
        QFETCH(int, index);
        QFETCH(QString, call);
        QFETCH(QString, title);
        panel->txtStock->setText("msft");
        panel->window.setWindowTitle("before");
        click(index);
        QCOMPARE(panel->calls, QStringList{call});
        if (!title.isEmpty())
            QCOMPARE(this->title(), title);
        QVERIFY(!tab()->busy());
    }

    void brokerGoesBehindUnlessKept_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("newWindowCustom");
        QTest::addColumn<bool>("behind");
        QTest::newRow("ResearchLink") << 3 << false << true;
        QTest::newRow("Reload") << 0 << false << false;
        QTest::newRow("Reminders") << 45 << false << false;
        QTest::newRow("Calculator") << 92 << false << false;
        QTest::newRow("CustomSlot") << 120 << false << true;
        QTest::newRow("CustomSlotInNewWindow") << 120 << true << false;
    }
    void brokerGoesBehindUnlessKept() {
        QFETCH(int, index);
        QFETCH(bool, newWindowCustom);
        settings().setText(Setting::Calculator(), "/nonexistent/calculator");
        settings().setNumber(Setting::EWin(120), newWindowCustom ? 1 : 0);
        panel->txtStock->setText("msft");
        panel->tabs.bringBrokerToFront();
        click(index);
        QTEST(!panel->tabs.brokerInFront(), "behind");
        QCOMPARE(panel->WebB->isVisible(), panel->tabs.brokerInFront());
    }

    void busyTabIsStopped() {
        FixtureServer::Page slow;
        slow.body = "<html>slow</html>";
        slow.delayMs = 3000;
        server.setPage("/slow", slow);
        tab()->navigate(server.hostPort() + "/slow");
        QVERIFY(server.waitForRequest("/slow"));
        QVERIFY(tab()->busy());
        click(45);
        QVERIFY(tab()->busy());
        click(186);
        QVERIFY(!tab()->busy());
    }

    void calculatorStartsConfiguredProgram() {
        const QString marker = AppPaths::programFile("calculator.ran");
        const QString program = AppPaths::programFile("calculator.sh");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho ran > '" + marker + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        settings().setText(Setting::Calculator(), program);
        panel->window.setWindowTitle("before");
        click(92);
        QTRY_VERIFY(QFile::exists(marker));
        QCOMPARE(title(), "before");
        QVERIFY(panel->calls.isEmpty());
    }

    void pressedLook_data() {
        QTest::addColumn<bool>("collecting");
        QTest::addColumn<bool>("moveFirst");
        QTest::addColumn<bool>("restored");
        QTest::newRow("Release") << false << false << true;
        QTest::newRow("MoveThenRelease") << false << true << true;
        QTest::newRow("CollectingRelease") << true << false << false;
        QTest::newRow("CollectingMove") << true << true << false;
    }
    void pressedLook() {
        QFETCH(bool, collecting);
        QFETCH(bool, moveFirst);
        QFETCH(bool, restored);
        // The Multi Link label, as it stays enabled while links are collected.
        ClickLabel *label = panel->labels[LinkCatalogue::MultiLink];
        label->setColors(Qt::red, Qt::white);
        if (collecting)
            panel->multiLinks.run({"MSFT", "msft", "m"});
        QTest::mousePress(label, Qt::LeftButton);
        QCOMPARE(label->foreColor(), QColor(Qt::white));
        QCOMPARE(label->backColor(), QColor(Qt::red));
        if (moveFirst) {
            moveOver(label, Qt::LeftButton);
            QCOMPARE(label->foreColor(), QColor(restored ? Qt::red : Qt::white));
        }
        QTest::mouseRelease(label, Qt::LeftButton);
        QCOMPARE(label->foreColor(), QColor(restored ? Qt::red : Qt::white));
        QCOMPARE(label->backColor(), QColor(restored ? Qt::white : Qt::red));
    }

    void rightButton_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("newWindow");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("ResearchLink") << 3 << true << QStringList();
        QTest::newRow("MenuOpener") << 4 << true << QStringList();
        QTest::newRow("MultiLink") << 211 << true << QStringList();
        for (int kept : {0, 19, 20, 43, 45, 66, 92, 100})
            QTest::addRow("Kept%d", kept) << kept << false << QStringList();
        QTest::newRow("BrokerSlot") << 87 << false << QStringList{"showBrokerMenu:87"};
        QTest::newRow("CustomSlot") << 120 << false << QStringList{"customSlotRightButton:120"};
    }
    void rightButton() {
        QFETCH(int, index);
        ClickLabel *label = panel->labels[index];
        label->setColors(Qt::red, Qt::white);
        QTest::mousePress(label, Qt::RightButton);
        QTEST(panel->navigationHook().OpenInNewWindow(), "newWindow");
        QTEST(panel->calls, "calls");
        QCOMPARE(label->foreColor(), QColor(Qt::red));
    }

    void moveShowsTip_data() {
        QTest::addColumn<bool>("activeEdge");
        QTest::addColumn<int>("edgeRestarts");
        QTest::newRow("EdgesOff") << false << 0;
        QTest::newRow("EdgesOn") << true << 2;
    }
    void moveShowsTip() {
        QFETCH(bool, activeEdge);
        settings().setFlag(Setting::ActiveEdge(), activeEdge);
        moveOver(panel->labels[3]);
        moveOver(panel->labels[38]);
        QCOMPARE(panel->tips, QList<int>({3, 38}));
        QTEST(panel->edgeRestarts, "edgeRestarts");
    }

    void dragOfCustomSlot_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("DefinedSlot") << "Tech" << QStringList{"startCustomDrag:120"};
        QTest::newRow("EmptySlot") << "< Custom >" << QStringList();
    }
    void dragOfCustomSlot() {
        QFETCH(QString, caption);
        panel->labels[120]->setText(caption);
        QTest::mousePress(panel->labels[120], Qt::LeftButton);
        moveOver(panel->labels[120], Qt::LeftButton);
        QTEST(panel->calls, "calls");
    }
};

TALLYGLASS_UI_TEST_MAIN(TestLinkDispatcher)
#include "tst_linkdispatcher.moc"
