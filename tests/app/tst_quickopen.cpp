/*
 * Drives the main window's quick-open box with simulated keys and checks what it lists, what a
 * chosen entry loads and where the focus goes afterwards. Pages come from one local fixture server
 * that serves the whole run, while the window and the scripted prompts are made anew for each
 * test. A test calls start(), picks a ticker row where it needs one, opens the box through
 * typeInBox() and presses a key in it. The outcome is read from the requests the server received,
 * from the addresses the desktop catcher took, or from the widgets themselves.
 */
#include "desktopcatcher.h"
#include "fixtureserver.h"
#include "mainwindowrun.h"
#include "popupchooser.h"
#include "scriptedprompts.h"
#include "testfiles.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "app/mainwindowlinkhost.h"
#include "base/settingsstore.h"
#include "links/multilinkrecorder.h"
#include "links/quickopenusage.h"
#include "menus/onlinebrokermenu.h"
#include "web/browser.h"
#include "web/navigationhook.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = 20000;
constexpr int BigCharts = 4;
// A click on this link starts collecting a multi-link.
constexpr int MultiLink = 211;
const QString ChartPath = "/quickchart/quickchart.asp";
} // namespace

/// Ctrl+K in the real main window: what the box offers and how it is worked by keyboard, and
/// that a chosen entry opens as its click from the panel does.
class QuickOpenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemOpensTheAddressOfItsMenu();
    void withoutATickerAsksForOne();
    void capturedWhileAMultiLinkIsCollected();
    void shiftEnterOpensANewWindow_data();
    void shiftEnterOpensANewWindow();
    void brokerOpensInTheBrokerBrowser();
    void escapeGivesTheFocusBack();
    void opensWhileThePageHasTheFocus();
    void currentEntryIsAnnouncedWithItsPath();
    void openingIsCountedAndComesFirst();
    void damagedHistoryIsCopiedAsideAndSaid();

private:
    // Left out of init(), so that a test can still put files in place before the window starts, as
    // damagedHistoryIsCopiedAsideAndSaid() does.
    void start() { run->start(); }
    void selectRow(const QString &ticker) { run->selectRow(ticker); }
    /// A click on the BigCharts link and `item` chosen from its menu.
    void chooseFromBigCharts(const QString &item);
    /// Ctrl+K, then `query` typed into the box.
    void typeInBox(const QString &query);
    // Looked up on each call because every test has a window of its own; a pointer kept from an
    // earlier test would dangle.
    QLineEdit *field() const {
        return TestSupport::named<QLineEdit>(run->window.get(), "txtQuickOpen");
    }
    QListWidget *list() const {
        return TestSupport::named<QListWidget>(run->window.get(), "lstQuickOpen");
    }
    QStringList chartQueries() const;

    FixtureServer server;
    DesktopCatcher desktop;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowRun> run;
};

void QuickOpenTest::initTestCase() {
    QVERIFY(server.start());
    for (const QString &path : {QString("/"), QString("/q"), ChartPath, QString("/thankyou.html")})
        server.setPage(path, "<html><body>page</body></html>");
}

void QuickOpenTest::init() {
    run = std::make_unique<MainWindowRun>(server, QList<int>{3},
                                          QStringList{"MenuHost.mnuBChart", "Broker.10"});
    // The catcher lives as long as the test object, so addresses from the test before are dropped
    // here; shiftEnterOpensANewWindow() expects exactly one.
    desktop.opened.clear();
    prompts = std::make_unique<ScriptedPrompts>();
}

void QuickOpenTest::cleanup() {
    // The window goes first, so that the prompts are still in place while it is being destroyed.
    run.reset();
    prompts.reset();
}

void QuickOpenTest::chooseFromBigCharts(const QString &item) {
    // The chooser has to exist before the click: done() is read as soon as click() returns, so the
    // menu must have been worked by then. A failed check leaves only this helper; the calling test
    // runs on, already marked as failed.
    PopupChooser chooser({item});
    run->click(BigCharts);
    QVERIFY2(chooser.done(), qPrintable(chooser.failure()));
}

// Sends Ctrl+K to the widget that has the focus, as a real key press would go, or to the window
// when none has it. The box must be visible and focused before the query is typed. An empty query
// types nothing and leaves the box as it opens.
void QuickOpenTest::typeInBox(const QString &query) {
    run->window->activateWindow();
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : run->window.get(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(field()->isVisible());
    QCOMPARE(QApplication::focusWidget(), field());
    QTest::keyClicks(field(), query);
}

QStringList QuickOpenTest::chartQueries() const {
    QStringList queries;
    for (const FixtureServer::Request &request : server.requests())
        if (request.path == ChartPath)
            queries << request.query;
    return queries;
}

void QuickOpenTest::menuItemOpensTheAddressOfItsMenu() {
    start();
    selectRow("MSFT");
    chooseFromBigCharts("1-Year");
    QVERIFY(server.waitForRequest(ChartPath, WaitMs));
    QVERIFY(run->window->currentBrowser()->waitUntilComplete(WaitMs));
    const QStringList byMenu = chartQueries();
    const QString titleByMenu = run->window->windowTitle();
    // A placeholder title, so the last comparison fails if opening from the box leaves the title
    // untouched.
    run->window->setWindowTitle("before");
    // With the menu's request dropped, chartQueries() below holds only what the box caused and can
    // be compared whole with byMenu.
    server.clearRequests();

    typeInBox("bc 1y");
    QTest::keyClick(field(), Qt::Key_Return);
    QVERIFY(!field()->isVisible());
    QVERIFY(server.waitForRequest(ChartPath, WaitMs));
    QCOMPARE(chartQueries(), byMenu);
    QVERIFY(byMenu.first().endsWith("symb=msft&time=8"));
    QCOMPARE(run->window->windowTitle(), titleByMenu);
}

void QuickOpenTest::withoutATickerAsksForOne() {
    start();
    typeInBox("bc 1y");
    QTest::keyClick(field(), Qt::Key_Return);
    QCOMPARE(prompts->messages(), QStringList{"Select a Ticker"});

    // The item chosen for that click is not chosen again by the next click on the menu's link.
    selectRow("MSFT");
    chooseFromBigCharts("YTD");
    QVERIFY(server.waitForRequest(ChartPath, WaitMs));
    // Requests are not cleared after the first attempt, so a count of 1 also shows that Return
    // without a ticker sent no chart request. A leftover 1-Year choice would have sent time=8
    // instead of 19.
    QCOMPARE(chartQueries().size(), 1);
    QVERIFY(chartQueries().first().endsWith("time=19"));
}

void QuickOpenTest::capturedWhileAMultiLinkIsCollected() {
    start();
    selectRow("MSFT");
    run->click(MultiLink);
    MultiLinkRecorder *multiLinks = named<MultiLinkRecorder>(run->window.get(), "multiLinks");
    QVERIFY(multiLinks->isCollecting());

    typeInBox("bc 1y");
    QTest::keyClick(field(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(
        multiLinks->page().contains(ChartPath + "?sid=&amp;o_symb=msft&amp;symb=msft&amp;time=8"),
        WaitMs);
    // Waiting for an idle browser gives a wrongly started load time to reach the server before the
    // empty list is checked.
    QTRY_VERIFY_WITH_TIMEOUT(!run->window->currentBrowser()->busy(), WaitMs);
    QVERIFY(chartQueries().isEmpty());

    // A link that cannot be clicked while collecting is not offered either.
    typeInBox("stop navigation");
    QCOMPARE(list()->count(), 0);
}

// One row for a plain link and one for an entry of a link's menu, since Shift has to work for both
// kinds.
void QuickOpenTest::shiftEnterOpensANewWindow_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("path");
    QTest::newRow("ResearchLink") << "y!"
                                  << "/q";
    QTest::newRow("MenuItem") << "bc 1y" << ChartPath;
}

void QuickOpenTest::shiftEnterOpensANewWindow() {
    QFETCH(QString, query);
    QFETCH(QString, path);
    start();
    selectRow("MSFT");
    typeInBox(query);
    QTest::keyClick(field(), Qt::Key_Return, Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, WaitMs);
    QCOMPARE(desktop.opened.first().path(), path);
    // The switch must be off again once the address is handed over, or it would carry over to the
    // next link.
    QVERIFY(!run->window->webArea().hook()->OpenInNewWindow());
    for (const FixtureServer::Request &request : server.requests())
        QVERIFY2(request.path != path, qPrintable(request.target));
}

void QuickOpenTest::brokerOpensInTheBrokerBrowser() {
    start();
    // A broker menu closed without a choice leaves its slot waiting.
    PopupChooser closer({QString()});
    run->click(90);
    QVERIFY2(closer.done(), qPrintable(closer.failure()));
    // The slot is still 90 here, so the entry opened next could be mistaken for the answer to the
    // closed menu. The last check shows that it was not: the setting of slot 90 keeps its default.
    QCOMPARE(run->window->links().brokers().brokerSlot(), 90);
    typeInBox("schwab");
    QTest::keyClick(field(), Qt::Key_Return);
    QVERIFY(server.waitForRequest("/", WaitMs));
    QVERIFY(named<Browser>(run->window.get(), "WebB")->waitUntilComplete(WaitMs));
    QVERIFY(run->window->webArea().tabs()->brokerInFront());
    QCOMPARE(run->window->webArea().tabs()->brokerCaption(), "Schwab");
    QCOMPARE(settings().text(Setting::TBroker(90)), Setting::TBroker(90).defaultValue);
}

void QuickOpenTest::escapeGivesTheFocusBack() {
    start();
    QLineEdit *txtStock = named<QLineEdit>(run->window.get(), "txtStock");
    txtStock->setFocus();
    typeInBox("bc");
    QTest::keyClick(field(), Qt::Key_Escape);
    QVERIFY(!field()->isVisible());
    QCOMPARE(QApplication::focusWidget(), txtStock);
    // Escape drops the query without opening its best match, so nothing at all reaches the server.
    QVERIFY(server.requests().isEmpty());
}

void QuickOpenTest::opensWhileThePageHasTheFocus() {
    start();
    Browser *web = run->window->currentBrowser();
    // Where the browser has a focus proxy, Qt gives the focus to that widget, so it is the one to
    // compare with afterwards.
    QWidget *page = web->focusProxy() ? web->focusProxy() : web;
    page->setFocus();
    QTRY_VERIFY(page->hasFocus());
    typeInBox("y!");
    QTest::keyClick(field(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), page);
}

void QuickOpenTest::currentEntryIsAnnouncedWithItsPath() {
    start();
    typeInBox("bc 1y");
    QVERIFY(!field()->accessibleName().isEmpty());
    QVERIFY(!list()->accessibleName().isEmpty());
    // The entry's name, a comma, then its path from the group down. The field repeats the text of
    // the current row because the focus stays in the field while the arrow keys move through the
    // list.
    const QString first = "1-Year, Charting/Quotes \u203A BIG \u203A 1-Year";
    QCOMPARE(field()->accessibleDescription(), first);
    QCOMPARE(list()->item(0)->data(Qt::AccessibleTextRole).toString(), first);

    // Ctrl+K is pressed here with the box already open, and the short query leaves more than one
    // entry to move between.
    typeInBox("y");
    QVERIFY(list()->count() > 1);
    QTest::keyClick(field(), Qt::Key_Down);
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(field()->accessibleDescription(),
             list()->item(1)->data(Qt::AccessibleTextRole).toString());
    QTest::keyClick(field(), Qt::Key_Up);
    QCOMPARE(field()->accessibleDescription(),
             list()->item(0)->data(Qt::AccessibleTextRole).toString());
}

void QuickOpenTest::openingIsCountedAndComesFirst() {
    start();
    selectRow("MSFT");
    typeInBox("bc 1y");
    QTest::keyClick(field(), Qt::Key_Return);
    QVERIFY(server.waitForRequest(ChartPath, WaitMs));
    // Read back from the file and not from the window, so the count is known to be on disk by
    // then.
    const QuickOpenUsage usage = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), {});
    QCOMPARE(usage.use("menu:mnuBChart(10)").count, 1);

    typeInBox("");
    QVERIFY(list()->count() > 1);
    QCOMPARE(list()->item(0)->data(Qt::AccessibleTextRole).toString(),
             "1-Year, Charting/Quotes \u203A BIG \u203A 1-Year");
}

void QuickOpenTest::damagedHistoryIsCopiedAsideAndSaid() {
    const QString path = QuickOpenUsage::defaultPath();
    // The closing brace is missing, so this is no valid JSON. It is written before start(), and
    // the message is expected by the time the box has first been opened.
    QVERIFY(TestSupport::writeFile(path, "{\"entries\": 3"));
    start();
    typeInBox("y!");
    QCOMPARE(prompts->messages().size(), 1);
    QVERIFY(prompts->messages().first().contains(path));
    const QFileInfo file(path);
    const QStringList copies = file.dir().entryList({file.fileName() + ".damaged-*"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY(prompts->messages().first().contains(copies.first()));
    QCOMPARE(list()->item(0)->data(Qt::AccessibleTextRole).toString(),
             "Y!, Charting/Quotes \u203A Y!");
}

TALLYGLASS_UI_TEST_MAIN(QuickOpenTest)
#include "tst_quickopen.moc"
