#include "desktopcatcher.h"
#include "fixtureserver.h"
#include "linklabels.h"
#include "mainwindowrun.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "app/indexquotebar.h"
#include "base/clicklabel.h"
#include "base/progressbar.h"
#include "base/settingsstore.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatcher.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/stockcolumnwidget.h"
#include "web/browser.h"
#include "web/frmnav.h"
#include "wizard/frmwiz.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = 20000;
}

/// Links clicked in the real main window, as a user does: the ticker from the list or the box,
/// the page in the current tab, the title, the desktop's browser after a right click, the list's
/// repeat of the last link, the navigation buttons on the page in front, and Smart Navigate.
class MainWindowLinksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quoteLinkOpensInTheCurrentTab();
    void entryBoxTickerWinsOverTheRow();
    void noTickerAsksForOne();
    void rightClickHandsThePageToTheDesktop();
    void listDoubleClickRepeatsTheLastLink();
    void listHoverNamesTheLastTickerLink();
    void navigationButtonsActOnThePageInFront();
    void navigateLinkTitlesOnlyWhatItOpens_data();
    void navigateLinkTitlesOnlyWhatItOpens();
    void storedPortfolioIsShownAtStartUp();
    void watchWizardNeedsAResearchPage();
    void watchWizardWatchesTheLastResearchPage();
    void everyActionOfTheCatalogueHasAHandler();
    void actionsRunByName();

private:
    void start();
    void selectRow(const QString &ticker);
    void click(int index, Qt::MouseButton button = Qt::LeftButton);
    /// The pointer over the stock list's row of `ticker`.
    void hoverRow(const QString &ticker);
    QStringList quoteQueries() const;
    static QList<frmWiz *> openWizards();

    FixtureServer server;
    DesktopCatcher desktop;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmMain> window;
};

void MainWindowLinksTest::initTestCase() {
    QVERIFY(server.start());
    server.setPage("/q", "<html><body><p>Quote</p></body></html>");
    server.setPage("/thankyou.html", "<html><body>Thanks</body></html>");
    server.setPage("/help.html", "<html><body>Help</body></html>");
}

void MainWindowLinksTest::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(QString(R"({"OwnSiteBase": "%1/", "OwnSiteFallbackBase": "%1/",
        "QuoteServiceBase": "%1", "LinkHost.3": "%2"})")
                                    .arg(server.base(), server.hostPort())
                                    .toUtf8());
    server.clearRequests();
    desktop.opened.clear();
    prompts = std::make_unique<ScriptedPrompts>();
}

void MainWindowLinksTest::cleanup() {
    window.reset();
    prompts.reset();
}

void MainWindowLinksTest::start() {
    MainWindowRun::load(window);
    // The index quote bar fetches once at start-up; the tests count what the links ask.
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!named<IndexQuoteBar>(window.get(), "quoteBar")->fetching(), WaitMs);
    server.clearRequests();
}

void MainWindowLinksTest::selectRow(const QString &ticker) {
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    const QList<QListWidgetItem *> found = List1->findItems(ticker, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    List1->setCurrentItem(found.first());
}

void MainWindowLinksTest::click(int index, Qt::MouseButton button) {
    ClickLabel *label = TestSupport::linkLabel(window.get(), index);
    QVERIFY(label);
    QTest::mouseClick(label, button, Qt::NoModifier, label->rect().center());
}

void MainWindowLinksTest::hoverRow(const QString &ticker) {
    auto *List1 = named<QListWidget>(window.get(), "List1");
    const QList<QListWidgetItem *> found = List1->findItems(ticker, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QWidget *rows = List1->viewport();
    const QPoint at = List1->visualItemRect(found.first()).center();
    QMouseEvent move(QEvent::MouseMove, at, rows->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(rows, &move);
}

QStringList MainWindowLinksTest::quoteQueries() const {
    QStringList queries;
    for (const FixtureServer::Request &request : server.requestsFor("/q"))
        queries << request.query;
    return queries;
}

void MainWindowLinksTest::quoteLinkOpensInTheCurrentTab() {
    start();
    selectRow("MSFT");
    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QCOMPARE(quoteQueries(), QStringList{"s=msft&d=2b"});
    QCOMPARE(window->windowTitle(), QString("MSFT - Y!"));
    QCOMPARE(window->linkDispatcher().LastTickerLink(), 3);
    QCOMPARE(window->linkDispatcher().LastLinkAddress(), server.base() + "/q?s=msft&d=2b");
}

void MainWindowLinksTest::entryBoxTickerWinsOverTheRow() {
    start();
    selectRow("AOL");
    QTest::keyClicks(named<QLineEdit>(window.get(), "txtStock"), "dell ");
    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QCOMPARE(quoteQueries(), QStringList{"s=dell&d=2b"});
    QCOMPARE(window->windowTitle(), QString("DELL - Y!"));
}

void MainWindowLinksTest::noTickerAsksForOne() {
    start();
    named<QListWidget>(window.get(), "List1")->clearSelection();
    click(3);
    QCOMPARE(prompts->messages(), QStringList{"Select a Ticker"});
    QCOMPARE(window->windowTitle(), QString("Y!"));
    QVERIFY(server.requestsFor("/q").isEmpty());
}

void MainWindowLinksTest::rightClickHandsThePageToTheDesktop() {
    start();
    const QString before = window->currentBrowser()->currentAddress();
    selectRow("MSFT");
    click(3, Qt::RightButton);
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, WaitMs);
    QCOMPARE(desktop.opened.first().query(), QString("s=msft&d=2b"));
    QCOMPARE(window->currentBrowser()->currentAddress(), before);
    QVERIFY(server.requestsFor("/q").isEmpty());

    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QCOMPARE(desktop.opened.size(), 1);
}

void MainWindowLinksTest::listDoubleClickRepeatsTheLastLink() {
    start();
    selectRow("MSFT");
    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    // The box holds a ticker too, but the list's own repeat takes its row.
    QTest::keyClicks(named<QLineEdit>(window.get(), "txtStock"), "DELL");
    selectRow("AOL");
    QListWidget *list = named<QListWidget>(window.get(), "List1");
    const QRect row = list->visualItemRect(list->currentItem());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTRY_COMPARE_WITH_TIMEOUT(quoteQueries().size(), 2, WaitMs);
    QCOMPARE(quoteQueries().last(), QString("s=aol&d=2b"));
}

// The hover's status names the link a double-click would repeat: the default one until a
// ticker link is used.
void MainWindowLinksTest::listHoverNamesTheLastTickerLink() {
    start();
    const auto hint = [](int index) { return LinkCatalogue::instance().entry(index)->tip; };
    auto *lblStat = named<QLabel>(window.get(), "lblStat");
    auto *WebStatus = named<QLabel>(window.get(), "WebStatus");
    QTRY_VERIFY_WITH_TIMEOUT(!ProgressBarShowing(lblStat), WaitMs);
    hoverRow("AOL");
    QCOMPARE(WebStatus->text(), "( Link : " + hint(LinkDispatcher::DefaultTickerLink) + " )   AOL");

    selectRow("MSFT");
    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!ProgressBarShowing(lblStat), WaitMs);
    hoverRow("MSFT");
    QCOMPARE(WebStatus->text(), "( Link : " + hint(3) + " )   MSFT");
}

void MainWindowLinksTest::navigationButtonsActOnThePageInFront() {
    start();
    Browser *tab = window->currentBrowser();
    const QString first = tab->currentAddress();
    selectRow("MSFT");
    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QVERIFY(tab->waitUntilComplete(WaitMs));

    QTest::mouseClick(named<QToolButton>(window.get(), "picNav4"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), server.base() + "/q?s=msft&d=2b");
    const QString title = window->windowTitle();

    QTest::mouseClick(named<QToolButton>(window.get(), "picNav1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(tab->currentAddress(), first, WaitMs);
    QCOMPARE(window->windowTitle(), title);

    QTest::mouseClick(named<QToolButton>(window.get(), "picNav5"), Qt::LeftButton);
    QVERIFY(server.waitForRequest("/help.html", WaitMs));
    QCOMPARE(window->windowTitle(), QString("Ferncastle Help"));
}

void MainWindowLinksTest::navigateLinkTitlesOnlyWhatItOpens_data() {
    QTest::addColumn<bool>("go");
    QTest::newRow("ClosedWithoutGo") << false;
    QTest::newRow("Go") << true;
}

void MainWindowLinksTest::navigateLinkTitlesOnlyWhatItOpens() {
    QFETCH(bool, go);
    start();
    const QString caption = window->windowTitle();
    const QString typed = server.hostPort() + "/q?s=navigated";
    QString titleWhileOpen;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<frmNav *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        titleWhileOpen = window->windowTitle();
        if (go) {
            dialog->Combo1->setEditText(typed);
            dialog->Command1->click();
        } else {
            dialog->reject();
        }
    });
    click(80);
    QCOMPARE(titleWhileOpen, caption);
    if (go) {
        QVERIFY(server.waitForRequest("/q", WaitMs));
        QCOMPARE(quoteQueries(), QStringList{"s=navigated"});
        QCOMPARE(window->windowTitle(), typed);
    } else {
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(!window->currentBrowser()->busy());
        QVERIFY(server.requests().isEmpty());
    }
}

void MainWindowLinksTest::storedPortfolioIsShownAtStartUp() {
    settings().setText(Setting::First(), "OK");
    settings().setNumber(Setting::TickerList(), 7);
    settings().setText(Setting::Stocks(7), "IBM|DELL|");
    settings().setText(Setting::PortName(7), "Tech");
    start();
    QCOMPARE(window->stockColumn().portfolios()->currentPortfolio(), 7);
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    QCOMPARE(List1->count(), 2);
    QCOMPARE(List1->item(0)->text(), QString("DELL"));
    QVERIFY(List1->selectedItems().isEmpty());
    QCOMPARE(named<ClickLabel>(window.get(), "lblPort")->text(), QString("Tech"));
    // The selector of the shown portfolio wears the group's colours the other way round.
    QCOMPARE(named<ClickLabel>(window.get(), "lblListNum6")->foreColor(),
             named<ClickLabel>(window.get(), "lblListNum0")->backColor());
    QCOMPARE(settings().text(Setting::Stocks(7)), QString("IBM|DELL|"));
}

QList<frmWiz *> MainWindowLinksTest::openWizards() {
    QList<frmWiz *> wizards;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *wizard = qobject_cast<frmWiz *>(widget))
            wizards << wizard;
    return wizards;
}

void MainWindowLinksTest::everyActionOfTheCatalogueHasAHandler() {
    start();
    const QStringList handled = window->linkDispatcher().actionNames();
    for (const LinkEntry *entry : LinkCatalogue::instance().entries()) {
        const bool acts = entry->kind == LinkKind::Dialog || entry->kind == LinkKind::Special;
        QVERIFY2(acts != entry->action.isEmpty(), qPrintable(QString::number(entry->index)));
        if (acts)
            QVERIFY2(handled.contains(entry->action), qPrintable(entry->action));
    }
}

void MainWindowLinksTest::actionsRunByName() {
    start();
    selectRow("MSFT");
    QVERIFY(!window->linkDispatcher().runAction("noSuchAction"));
    QVERIFY(window->linkDispatcher().runAction("watchWizard"));
    QCOMPARE(prompts->messages(), QStringList{"You must select a ticker symbol and a research "
                                              "link from below before using this feature."});
}

void MainWindowLinksTest::watchWizardNeedsAResearchPage() {
    start();
    selectRow("MSFT");
    click(61);
    QCOMPARE(prompts->messages(), QStringList{"You must select a ticker symbol and a research "
                                              "link from below before using this feature."});
    QCOMPARE(prompts->asked().first().icon, PromptService::Icon::Information);
    QCOMPARE(prompts->asked().first().title, QString("Ferncastle"));
    QVERIFY(openWizards().isEmpty());
}

void MainWindowLinksTest::watchWizardWatchesTheLastResearchPage() {
    start();
    selectRow("MSFT");
    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    const QString research = window->linkDispatcher().LastLinkAddress();
    server.clearRequests();

    click(61);
    QCOMPARE(window->linkDispatcher().WizardTarget(), "MSFT|" + research);
    const QList<frmWiz *> wizards = openWizards();
    QCOMPARE(wizards.size(), 1);
    QPointer<frmWiz> wizard = wizards.first();
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->windowTitle(), QString("MSFT - Watch Wizard"));
    QCOMPARE(wizard->Text1->text(), research);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QCOMPARE(quoteQueries(), QStringList{"s=msft&d=2b"});
    QVERIFY(prompts->asked().isEmpty());
    // The main window keeps its own title, and is not blocked by the wizard.
    QCOMPARE(window->windowTitle(), QString("MSFT - Y!"));
    QVERIFY(!QApplication::activeModalWidget());

    // A window of its own, yet it goes with the main window.
    QVERIFY(!wizard->parentWidget());
    window.reset();
    QVERIFY(wizard.isNull());
}

TALLYGLASS_UI_TEST_MAIN(MainWindowLinksTest)
#include "tst_mainwindowlinks.moc"
