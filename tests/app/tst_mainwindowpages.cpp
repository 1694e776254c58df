#include "fixtureserver.h"
#include "linklabels.h"
#include "mainwindowrun.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "pages/portfolioquerymenu.h"
#include "pages/portfolioreport.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/stockcolumnwidget.h"
#include "web/browser.h"

#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = 20000;
constexpr int QueryPortfolio = 27;
} // namespace

/// The generated pages through the real main window: the Query Portfolio link's menu and the
/// page it leaves to load, the repeat on the portfolio name and the selectors, and the report
/// items of the stock list's popup.
class MainWindowPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void queryPortfolioLoadsTheChosenView_data();
    void queryPortfolioLoadsTheChosenView();
    void allPortfoliosOpenedAndClosedLoadsNothing();
    void doubleClicksRepeatTheLastView();
    void stockListPopupShowsTheReport();

private:
    void start();
    /// Clicks "Query Portfolio" and, while its menu is open, runs `inMenu` and closes it.
    void queryPortfolio(const std::function<void(PortfolioQueryMenu &)> &inMenu);
    void chooseEntry(QMenu *menu, int index);
    QStringList quoteQueries() const;

    FixtureServer server;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmMain> window;
};

void MainWindowPagesTest::initTestCase() {
    QVERIFY(server.start());
    server.setPage("/quotes", "<html><body>quotes</body></html>");
    server.setPage("/thankyou.html", "<html><body>Thanks</body></html>");
}

void MainWindowPagesTest::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(QString("{\"OwnSiteBase\": \"%1/\", \"OwnSiteFallbackBase\": "
                                        "\"%1/\", \"QuoteServiceBase\": \"%1\"}")
                                    .arg(server.base())
                                    .toUtf8());
    server.clearRequests();
    prompts = std::make_unique<ScriptedPrompts>();
}

void MainWindowPagesTest::cleanup() {
    window.reset();
    prompts.reset();
}

void MainWindowPagesTest::start() {
    MainWindowRun::load(window);
    server.clearRequests();
}

void MainWindowPagesTest::queryPortfolio(const std::function<void(PortfolioQueryMenu &)> &inMenu) {
    PortfolioQueryMenu *menu = named<PortfolioQueryMenu>(window.get(), "portfolioQuery");
    QTimer::singleShot(0, this, [menu, inMenu] {
        QVERIFY(menu->menu()->isVisible());
        inMenu(*menu);
        menu->menu()->close();
    });
    ClickLabel *label = TestSupport::linkLabel(window.get(), QueryPortfolio);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
}

void MainWindowPagesTest::chooseEntry(QMenu *menu, int index) {
    for (QAction *item : menu->actions())
        if (item->data().toInt() == index)
            item->trigger();
}

QStringList MainWindowPagesTest::quoteQueries() const {
    QStringList queries;
    for (const FixtureServer::Request &request : server.requestsFor("/quotes"))
        queries << request.query;
    return queries;
}

void MainWindowPagesTest::queryPortfolioLoadsTheChosenView_data() {
    QTest::addColumn<bool>("allPortfolios");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("query");
    QTest::newRow("OneDayChartsOfTheList") << false << 3 << "symbols=aol+msft+yhoo&d=1b";
    QTest::newRow("BasicOfTheList") << false << 2 << "symbols=aol+msft+yhoo&d=";
    QTest::newRow("AllPortfoliosInStoredCase") << true << 3 << "symbols=AOL+YHOO+MSFT&d=2b";
}

void MainWindowPagesTest::queryPortfolioLoadsTheChosenView() {
    QFETCH(bool, allPortfolios);
    QFETCH(int, index);
    start();
    queryPortfolio([this, allPortfolios, index](PortfolioQueryMenu &menu) {
        chooseEntry(allPortfolios ? menu.allPortfoliosMenu() : menu.menu(), index);
    });
    QVERIFY(server.waitForRequest("/quotes", WaitMs));
    QCOMPARE(quoteQueries().size(), 1);
    QTEST(quoteQueries().first(), "query");
}

void MainWindowPagesTest::allPortfoliosOpenedAndClosedLoadsNothing() {
    start();
    queryPortfolio([this](PortfolioQueryMenu &menu) {
        menu.allPortfoliosMenu()->popup(window->mapToGlobal(QPoint(300, 100)));
        QVERIFY(menu.allPortfoliosMenu()->isVisible());
        menu.allPortfoliosMenu()->close();
    });
    QVERIFY(!window->currentBrowser()->busy());
    QVERIFY(quoteQueries().isEmpty());
}

void MainWindowPagesTest::doubleClicksRepeatTheLastView() {
    start();
    QTest::mouseDClick(named<ClickLabel>(window.get(), "lblPort"), Qt::LeftButton);
    QVERIFY(server.waitForRequest("/quotes", WaitMs));
    QCOMPARE(quoteQueries(), QStringList{"symbols=aol+msft+yhoo&d="});

    queryPortfolio([this](PortfolioQueryMenu &menu) { chooseEntry(menu.menu(), 4); });
    QTRY_COMPARE_WITH_TIMEOUT(quoteQueries().size(), 2, WaitMs);
    QCOMPARE(named<PortfolioQueryMenu>(window.get(), "portfolioQuery")->lastPortView(), 4);

    QTest::mouseDClick(named<ClickLabel>(window.get(), "lblListNum0"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(quoteQueries().size(), 3, WaitMs);
    QCOMPARE(quoteQueries().last(), QString("symbols=aol+msft+yhoo&d=2b"));
}

void MainWindowPagesTest::stockListPopupShowsTheReport() {
    start();
    QMenu *popup = window->stockColumn().portfolios()->prepareStockListMenu();
    QAction *view = popup->findChild<QAction *>("mnuViewPort");
    QAction *print = popup->findChild<QAction *>("mnuPrintPort");
    QVERIFY(view && print);
    QVERIFY(view->isEnabled());
    QVERIFY(print->isEnabled());
    view->trigger();
    const QString report = AppPaths::programFile(PortfolioReport::FileName);
    QVERIFY(QFile::exists(report));
    QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    QCOMPARE(window->currentBrowser()->url(), QUrl::fromLocalFile(report));
}

TALLYGLASS_UI_TEST_MAIN(MainWindowPagesTest)
#include "tst_mainwindowpages.moc"
