#include "uitestmain.h"

#include "fixtureserver.h"
#include "webareawindow.h"

#include "base/apppaths.h"
#include "pages/condensedquerypage.h"
#include "pages/portfolioquerymenu.h"
#include "portfolio/portfoliostore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QWebEngineScript>
#include <memory>

namespace {

constexpr int WaitMs = 20000;
const QStringList Rows = {"AOL", "YHOO", "MSFT"};
/// The view-code column's mark for an entry that loads nothing.
const QString LoadsNothing = "(nothing)";
const QString OldPage = "<p>the page shown before</p>\r\n";

QByteArray fixture(const QString &name) {
    QFile file(QFINDTESTDATA("fixtures/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString condensedPath() {
    return AppPaths::programFile(CondensedQueryPage::FileName);
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The web area with its five tabs and the broker browser, as the window holds it.
struct WebArea : WebAreaWindow {
    WebArea() {
        QObject::connect(&menu, &PortfolioQueryMenu::titleRequested, &window,
                         &QWidget::setWindowTitle);
        window.setWindowTitle("Before");
        window.show();
    }

    PortfolioQueryMenu menu{tabs, &window};
};

} // namespace

/// The portfolio query menu: its entries and the values they leave, the other sites' pages for
/// the whole list, the condensed page, and the repeat of the last view.
class TestPortfolioQueryMenu : public QObject {
    Q_OBJECT
private:
    FixtureServer server;
    std::unique_ptr<WebArea> area;

    Browser *tab() { return area->tabs.currentBrowser(); }
    QString title() { return area->window.windowTitle(); }
    QString requested(const QString &path) {
        if (!server.waitForRequest(path, WaitMs))
            return "(no request for " + path + ")";
        return server.requestsFor(path).first().target;
    }
    /// Pops the menu up for `rows`, carries out `choice` while it is open, and closes it.
    void choose(const QStringList &rows, const std::function<void()> &choice) {
        QTimer::singleShot(0, this, [this, choice] {
            choice();
            area->menu.menu()->close();
        });
        area->menu.popup(rows, area->window.mapToGlobal(QPoint(20, 20)));
    }
    /// The build has ended when its busy pointer is gone.
    void waitForBuild() { QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), WaitMs); }
    void openFirstPage() {
        tab()->navigate(server.hostPort() + "/start");
        QVERIFY(tab()->waitUntilComplete(WaitMs));
        server.clearRequests();
    }
    QString pageText() {
        auto text = std::make_shared<QString>();
        auto done = std::make_shared<bool>(false);
        tab()->page()->runJavaScript("document.body.innerText", QWebEngineScript::ApplicationWorld,
                                     [text, done](const QVariant &value) {
                                         *text = value.toString();
                                         *done = true;
                                     });
        return QTest::qWaitFor([&] { return *done; }, WaitMs) ? *text : "(no answer)";
    }

private slots:
    void initTestCase() {
        QVERIFY(server.start());
        server.setPage("/start", "<html><body>start</body></html>");
        server.setPage("/quotes", fixture("multiquote.html"));
    }

    void init() {
        TestSupport::freshHome();
        const QString json = QString("{\"QuoteServiceBase\": \"%1\", \"ClickTrackBase\": \"%1\", "
                                     "\"MsnMoneyBase\": \"%1\", \"QuickenBase\": \"%1\", "
                                     "\"PortalLogoBase\": \"%1\", "
                                     "\"LycosMerchantCode\": \"mid1111111\", "
                                     "\"LycosAffiliateNumber\": \"11111111\", "
                                     "\"QuickenMerchantCode\": \"mid2222222\", "
                                     "\"QuickenAffiliateNumber\": \"22222222\"}")
                                 .arg(server.base());
        TestSupport::writeSitesJson(json.toUtf8());
        server.setPage("/quotes", fixture("multiquote.html"));
        server.clearRequests();
        area = std::make_unique<WebArea>();
    }
    void cleanup() { area.reset(); }

    void entriesAsTabled() {
        QStringList captions;
        QList<int> indices;
        for (QAction *item : area->menu.menu()->actions()) {
            QCOMPARE(item->objectName(), "mnuPort");
            captions << item->text();
            indices << item->data().toInt();
        }
        QCOMPARE(captions,
                 (QStringList{"ALL Portfolios", "Basic", "1-Day Charts", "5-Day Charts",
                              "1-Year Charts", "Lycos", "MSN Combined Chart",
                              "Quicken Combined Chart", "News", "Fundamentals", "Comparison",
                              "Company Info", "Analyst Estimates", "Analyst Research", "Evaluator",
                              "Condensed (1-day)", "Condensed (5-day)", "Condensed (1-year)"}));
        QCOMPARE(indices.first(), 1);
        QCOMPARE(indices.last(), 18);
        QCOMPARE(area->menu.menu()->actions().first()->menu(), area->menu.allPortfoliosMenu());

        captions.clear();
        for (QAction *item : area->menu.allPortfoliosMenu()->actions()) {
            QCOMPARE(item->objectName(), "mnuQAll");
            captions << item->text();
        }
        QCOMPARE(captions,
                 (QStringList{"Basic", "1-Day Charts", "5-Day Charts", "1-Year Charts",
                              "Condensed (1-day)", "Condensed (5-day)", "Condensed (1-year)"}));
    }

    void viewCodes_data() {
        QTest::addColumn<bool>("allMenu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("allPorts");
        QTest::addColumn<int>("lastPortView");
        QTest::newRow("AllPortfoliosHeadOnlyResets") << false << 1 << LoadsNothing << false << 9;
        QTest::newRow("Basic") << false << 2 << "" << false << 2;
        QTest::newRow("OneDayCharts") << false << 3 << "1b" << false << 3;
        QTest::newRow("FiveDayCharts") << false << 4 << "2b" << false << 4;
        QTest::newRow("OneYearCharts") << false << 5 << "0b" << false << 5;
        QTest::newRow("AllBasic") << true << 1 << "" << true << 9;
        QTest::newRow("AllOneDay") << true << 2 << "1b" << true << 9;
        QTest::newRow("AllFiveDay") << true << 3 << "2b" << true << 9;
        QTest::newRow("AllOneYear") << true << 4 << "0b" << true << 9;
    }
    void viewCodes() {
        QFETCH(bool, allMenu);
        QFETCH(int, index);
        QFETCH(QString, code);
        QFETCH(bool, allPorts);
        PortfolioStore::setStockText(1, "IBM|");
        // Entries for no rows load nothing: News is the last view, then the all-portfolios one.
        area->menu.mnuPort_Click(9);
        if (!allMenu)
            area->menu.mnuQAll_Click(1);
        choose(Rows, [this, allMenu, index] {
            if (allMenu)
                area->menu.mnuQAll_Click(index);
            else
                area->menu.mnuPort_Click(index);
        });
        if (code == LoadsNothing) {
            QVERIFY(!tab()->busy());
            QVERIFY(server.requestsFor("/quotes").isEmpty());
        } else {
            QCOMPARE(requested("/quotes"),
                     "/quotes?symbols=" + QString(allPorts ? "IBM" : "aol+yhoo+msft") +
                         "&d=" + code);
        }
        QTEST(area->menu.quoteAllPorts(), "allPorts");
        QTEST(area->menu.lastPortView(), "lastPortView");
    }

    void otherSitesForTheWholeList_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        const QString pair1 = "/bfast/click/mid1111111?siteid=11111111&bfpage=";
        const QString pair2 = "/bfast/click/mid2222222?siteid=22222222&bfpage=";
        QTest::newRow("Lycos") << 6 << "/bfast/click/mid1111111"
                               << pair1 + "stock_look&company=AOL%20YHOO%20MSFT&x=58&y=9";
        QTest::newRow("MsnCombinedChart") << 7 << "/investor/charts/charting.asp"
                                          << "/investor/charts/charting.asp?Symbol=AOL+YHOO+MSFT";
        QTest::newRow("QuickenCombinedChart")
            << 8 << "/bfast/click/mid2222222"
            << pair2 + "charts&symbol=AOL+YHOO+MSFT&period=3MONTH&charttype=HIST&othersymbols=";
        QTest::newRow("News") << 9 << "/bfast/click/mid2222222"
                              << pair2 + "news&symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("Fundamentals") << 10 << "/investments/stats/"
                                      << "/investments/stats/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("Comparison") << 11 << "/bfast/click/mid2222222"
                                    << pair2 + "quotes&defview=FULL&symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("CompanyInfo") << 12 << "/investments/snapshot/"
                                     << "/investments/snapshot/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("AnalystEstimates")
            << 13 << "/bfast/click/mid2222222" << pair2 + "estimates&symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("AnalystResearch") << 14 << "/investments/multex/"
                                         << "/investments/multex/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("Evaluator") << 15 << "/investments/stkeval/"
                                   << "/investments/stkeval/?symbol=AOL%20YHOO%20MSFT";
    }
    void otherSitesForTheWholeList() {
        QFETCH(int, index);
        QFETCH(QString, path);
        choose(Rows, [this, index] {
            for (QAction *item : area->menu.menu()->actions())
                if (item->data().toInt() == index)
                    item->trigger();
        });
        QTEST(requested(path), "target");
        QVERIFY(server.requestsFor("/quotes").isEmpty());
        QCOMPARE(area->menu.lastPortView(), index);
    }

    void emptyListLoadsNothing() {
        choose({}, [this] { area->menu.mnuPort_Click(11); });
        QVERIFY(!tab()->busy());
        QVERIFY(tab()->currentAddress().isEmpty());
    }

    void openingAllPortfoliosAndClosingLoadsNothing() {
        // An all-portfolios entry for no rows loads nothing.
        area->menu.mnuQAll_Click(2);
        QVERIFY(area->menu.quoteAllPorts());
        QTimer::singleShot(0, this, [this] {
            QMenu *all = area->menu.allPortfoliosMenu();
            all->popup(area->window.mapToGlobal(QPoint(200, 20)));
            QTimer::singleShot(0, this, [this, all] {
                QVERIFY(all->isVisible());
                all->close();
                area->menu.menu()->close();
            });
        });
        area->menu.popup(Rows, area->window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(server.requestsFor("/quotes").isEmpty());
        QVERIFY(!area->menu.quoteAllPorts());
        QCOMPARE(area->menu.lastPortView(), 2);
        QVERIFY(!tab()->busy());
    }

    void condensedPageShown() {
        openFirstPage();
        choose(Rows, [this] { area->menu.mnuPort_Click(17); });
        QCOMPARE(title(), CondensedQueryPage::BuildingTitle);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(requested("/quotes"), "/quotes?symbols=aol+yhoo+msft&d=2b");
        waitForBuild();
        QCOMPARE(title(), CondensedQueryPage::ShownTitle);
        const QByteArray page = fileBytes(condensedPath());
        QVERIFY2(page.startsWith("<head><meta http-equiv=\"Content-Security-Policy\""),
                 page.left(200));
        QVERIFY2(page.contains("</head><body leftmargin=0 topmargin=0><a href = \"" +
                               server.base().toUtf8() + "/?u\" >"),
                 page.left(200));
        QVERIFY(page.endsWith("</table></body>\r\n"));
        QVERIFY(page.contains("1234500"));
        QVERIFY(tab()->waitUntilComplete(WaitMs));
        QCOMPARE(tab()->url(), QUrl::fromLocalFile(condensedPath()));
        const QString shown = pageText();
        QVERIFY2(shown.contains("america online inc") && shown.contains("1234500"),
                 qPrintable(shown));
        QVERIFY(server.waitForRequest("/i/fi/main4.gif", WaitMs));
        QCOMPARE(server.requestsFor("/quotes").size(), 1);
    }

    void allPortfoliosInStoredCase() {
        PortfolioStore::setStockText(1, "AOL|YHOO|MSFT|");
        choose({"IBM"}, [this] { area->menu.mnuQAll_Click(6); });
        QCOMPARE(requested("/quotes"), "/quotes?symbols=AOL+YHOO+MSFT&d=2b");
        waitForBuild();
        QCOMPARE(title(), CondensedQueryPage::ShownTitle);
    }

    void failedBuildsKeepFileAndTitle_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("allPorts");
        QTest::addColumn<QString>("stocks1");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fetches");
        const QByteArray page = fixture("multiquote.html");
        const QString building = CondensedQueryPage::BuildingTitle;
        QTest::newRow("EmptyStockList")
            << QStringList() << false << "" << page << 200 << "Before" << false;
        QTest::newRow("AllPortfoliosEmpty")
            << Rows << true << "" << page << 200 << "Before" << false;
        QTest::newRow("OnlyEmptyTickers")
            << Rows << true << "|" << page << 200 << building << false;
        QTest::newRow("FetchFails") << Rows << false << "" << page << 500 << building << true;
        QTest::newRow("NoQuoteTable")
            << Rows << false << "" << QByteArray(page).replace("BORDER=1", "") << 200 << building
            << true;
        QTest::newRow("NoDelayNote")
            << Rows << false << "" << QByteArray(page).replace("Quotes delayed", "") << 200
            << building << true;
        QTest::newRow("YieldWithoutCellEnd")
            << Rows << false << ""
            << QByteArray(page).insert(page.lastIndexOf("</TABLE>"), "<TD NOWRAP>Yield") << 200
            << building << true;
        QTest::newRow("NoMiddleDot")
            << Rows << false << "" << QByteArray(page).replace("\xc2\xb7", "-") << 200 << building
            << true;
    }
    void failedBuildsKeepFileAndTitle() {
        QFETCH(QStringList, rows);
        QFETCH(bool, allPorts);
        QFETCH(QString, stocks1);
        QFETCH(QByteArray, served);
        QFETCH(int, status);
        QFETCH(bool, fetches);
        FixtureServer::Page answer;
        answer.body = served;
        answer.status = status;
        server.setPage("/quotes", answer);
        PortfolioStore::setStockText(1, stocks1);
        QFile old(condensedPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(OldPage.toUtf8());
        old.close();
        openFirstPage();
        const QUrl shown = tab()->url();

        choose(rows, [this, allPorts] {
            if (allPorts)
                area->menu.mnuQAll_Click(6);
            else
                area->menu.mnuPort_Click(17);
        });
        if (fetches)
            QVERIFY(server.waitForRequest("/quotes", WaitMs));
        waitForBuild();
        QCOMPARE(server.requestsFor("/quotes").size(), fetches ? 1 : 0);
        QTEST(title(), "title");
        QCOMPARE(fileBytes(condensedPath()), OldPage.toUtf8());
        QVERIFY(!tab()->busy());
        QCOMPARE(tab()->url(), shown);
    }

    void unwritableFileShowsNothing() {
        QVERIFY(QDir().mkpath(condensedPath()));
        openFirstPage();
        choose(Rows, [this] { area->menu.mnuPort_Click(16); });
        QCOMPARE(requested("/quotes"), "/quotes?symbols=aol+yhoo+msft&d=1b");
        waitForBuild();
        QCOMPARE(title(), CondensedQueryPage::BuildingTitle);
        QCOMPARE(tab()->url().path(), "/start");
    }

    // The fetched page's script, handler and source document are gone before it is shown.
    void fetchedScriptsDoNotRun() {
        const QString base = server.base();
        QByteArray hostile = fixture("multiquote.html");
        hostile.replace("<B>Yahoo Inc</B>",
                        QString("<SCRIPT>fetch('%1/ran-script')</SCRIPT>"
                                "<IMG SRC=\"%1/none.gif\" ONERROR=\"fetch('%1/ran-handler')\">"
                                "<IFRAME SRCDOC=\"&lt;script&gt;fetch('%1/ran-srcdoc')&lt;/"
                                "script&gt;\"></IFRAME><B>Yahoo Inc</B>")
                            .arg(base)
                            .toUtf8());
        server.setPage("/quotes", hostile);
        choose(Rows, [this] { area->menu.mnuPort_Click(18); });
        waitForBuild();
        QCOMPARE(title(), CondensedQueryPage::ShownTitle);
        QVERIFY(tab()->waitUntilComplete(WaitMs));
        QVERIFY(server.waitForRequest("/none.gif", WaitMs));
        // Whatever the page asked for while it loaded has arrived once this has.
        tab()->page()->runJavaScript("fetch('" + base + "/after')",
                                     QWebEngineScript::ApplicationWorld);
        QVERIFY(server.waitForRequest("/after", WaitMs));
        for (const QString ran : {"/ran-script", "/ran-handler", "/ran-srcdoc"})
            QVERIFY2(server.requestsFor(ran).isEmpty(), qPrintable(ran));
    }

    void repeatLastView_data() {
        QTest::addColumn<int>("lastPortView");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::newRow("StartUpPlainView") << 2 << "/quotes"
                                          << "/quotes?symbols=aol+yhoo+msft&d=";
        QTest::newRow("FiveDayCharts") << 4 << "/quotes"
                                       << "/quotes?symbols=aol+yhoo+msft&d=2b";
        QTest::newRow("FundamentalsAtOnce") << 10 << "/investments/stats/"
                                            << "/investments/stats/?symbol=AOL%20YHOO%20MSFT";
        QTest::newRow("CondensedPage") << 16 << "/quotes"
                                       << "/quotes?symbols=aol+yhoo+msft&d=1b";
    }
    void repeatLastView() {
        QFETCH(int, lastPortView);
        QFETCH(QString, path);
        // Entries for no rows load nothing: the view is remembered, then the all-portfolios one.
        area->menu.mnuPort_Click(lastPortView);
        area->menu.mnuQAll_Click(2);
        QVERIFY(area->menu.quoteAllPorts());
        area->tabs.bringBrokerToFront();
        area->menu.repeatLastView(Rows);
        QVERIFY(!area->WebB->isVisible());
        QVERIFY(!area->menu.quoteAllPorts());
        QTEST(requested(path), "target");
        QCOMPARE(area->menu.lastPortView(), lastPortView);
    }

    void repeatWithEmptyListDoesNothing() {
        area->tabs.bringBrokerToFront();
        area->menu.repeatLastView({});
        QVERIFY(area->WebB->isVisible());
        QVERIFY(!tab()->busy());
    }
};

TALLYGLASS_UI_TEST_MAIN(TestPortfolioQueryMenu)
#include "tst_portfolioquerymenu.moc"
