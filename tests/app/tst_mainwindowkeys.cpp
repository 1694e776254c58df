/*
 * Drives the main window with key presses sent to whichever widget has the focus, and with the
 * press actions a screen reader would call. init() makes a new MainWindowRun for each test, and
 * start() loads its window and waits until it is active, because focus checks mean little before
 * that. Results are read from the focus widget, the current tab and portfolio, the stored
 * settings, and the requests that reached the fixture server. Popups block the call that opens
 * them, so a PopupChooser is created before the key or action.
 */
#include "accessibletree.h"
#include "fixtureserver.h"
#include "mainwindowrun.h"
#include "popupchooser.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/stockcolumnwidget.h"
#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = MainWindowRun::WaitMs;
constexpr int ResearchLink = 3; // "Y!"
// Pressing this link opens a popup menu, so a chooser has to be waiting for it.
constexpr int SearchMenuLink = 81;

} // namespace

/// The main window worked by the keyboard alone, and its links pressed by a screen reader.
class tst_MainWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyboardWalk();
    void keysReachEntryTabsAndPortfolios_data();
    void keysReachEntryTabsAndPortfolios();
    void keysOpenTheStockListPopup_data();
    void keysOpenTheStockListPopup();
    void keysRunTheBrowserCommands();
    void screenReadersPressResearchLinks();
    void screenReadersPressMenuOpeners();
    void onlyTheEntryBoxClaimsTheFocusAtStart();

private:
    frmMain &start();
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool lastResearchQuery(const QString &query) const;

    FixtureServer server;
    std::unique_ptr<MainWindowRun> run;
};

void tst_MainWindowKeys::initTestCase() {
    QVERIFY(server.start());
    for (const char *path : {"/q", "/thankyou.html", "/one", "/two"})
        server.setPage(path, "<html><body>page</body></html>");
    // A page that is asked for but not answered keeps the browser loading for as long as the
    // Escape check needs.
    FixtureServer::Page never;
    never.noAnswer = true;
    server.setPage("/slow", never);
}

void tst_MainWindowKeys::init() {
    run = std::make_unique<MainWindowRun>(server, QList<int>{ResearchLink});
}

void tst_MainWindowKeys::cleanup() {
    run.reset();
}

// The window belongs to the run; the reference is good until cleanup() resets it.
frmMain &tst_MainWindowKeys::start() {
    run->start();
    frmMain &window = *run->window;
    window.activateWindow();
    // QVERIFY contains a plain return, which does not compile in a function returning a reference.
    // Inside the lambda it can still record the failure, after which start() carries on and
    // returns the window.
    [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
    return window;
}

// Sends the key where a real keyboard would, to the focused widget, so a shortcut has to work from
// wherever the focus is. With no focus widget the window itself gets it.
void tst_MainWindowKeys::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : run->window.get(), Qt::Key(key), modifiers);
}

// Looks at the newest request for the page, so earlier ones do not matter. The emptiness check
// must come first, as last() may not be called on an empty list.
bool tst_MainWindowKeys::lastResearchQuery(const QString &query) const {
    const QList<FixtureServer::Request> asked = server.requestsFor("/q");
    return !asked.isEmpty() && asked.last().query == query;
}

// One continuous session: each step starts from the focus, entry text, tab and portfolio the step
// before left behind.
void tst_MainWindowKeys::keyboardWalk() {
    frmMain &window = start();
    QLineEdit *txtStock = named<QLineEdit>(&window, "txtStock");
    QTRY_COMPARE(QApplication::focusWidget(), txtStock);

    // Away and back to the entry box; a ticker typed and entered.
    press(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != txtStock);
    press(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), txtStock);
    QTest::keyClicks(txtStock, "ibm");
    press(Qt::Key_Return);
    // The lower-case "ibm" is stored as IBM in its alphabetical place, between AOL and MSFT, and
    // each ticker is closed by a bar.
    QCOMPARE(settings().text(Setting::Stocks(1)), "AOL|IBM|MSFT|YHOO|");

    // A research link reached by Tab and pressed with Enter, for the ticker in the entry box.
    QTest::keyClicks(txtStock, "msft");
    ClickLabel *yahoo = run->link(ResearchLink);
    // The limit ends the loop when the link cannot be reached by Tab; the comparison after it then
    // fails instead of the test hanging.
    for (int step = 0; step < 500 && QApplication::focusWidget() != yahoo; ++step)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), yahoo);
    press(Qt::Key_Return);
    // The address carries the ticker as typed, in lower case, while the title shows it in
    // capitals.
    QTRY_VERIFY_WITH_TIMEOUT(lastResearchQuery("s=msft&d=2b"), WaitMs);
    QCOMPARE(window.windowTitle(), "MSFT - Y!");

    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window.webArea().tabs()->currentIndex(), 1);

    press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(window.stockColumn().portfolios()->currentPortfolio(), 2);
    // The second portfolio has no tickers yet, so an empty list shows that the switch reached the
    // list as well.
    QCOMPARE(named<QListWidget>(&window, "List1")->count(), 0);

    // The popup runs inside the key press; the chooser works it meanwhile.
    QApplication::clipboard()->clear();
    PopupChooser chooser({"Copy All Portfolios"});
    press(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY2(chooser.done(), qPrintable(chooser.failure()));
    // The portfolio in front is empty, so these tickers must come from the first one, including
    // the IBM added above.
    QTRY_VERIFY(QApplication::clipboard()->text().contains("AOL, IBM, MSFT, YHOO"));
}

// Each row gives a key and the state expected after it. Tabs count from 0 and portfolios from 1,
// so a row ending in 0 and 1 expects both to stay as they were at the start.
void tst_MainWindowKeys::keysReachEntryTabsAndPortfolios_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("lockedFirst");
    QTest::addColumn<bool>("entryFocused");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("portfolio");
    // The stream operator takes the column's type from the value. These variables make it the
    // flags type declared above; a bare enumerator would have another type.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers ctrlShift = ctrl | Qt::ShiftModifier;
    QTest::newRow("F6") << int(Qt::Key_F6) << none << "" << true << 0 << 1;
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << "" << true << 0 << 1;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << "" << false << 1 << 1;
    QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << ctrl << "" << false << 1 << 1;
    // Going back from the first tab wraps round to the last, index 4 of the five.
    QTest::newRow("Ctrl+PgUpFromFirst") << int(Qt::Key_PageUp) << ctrl << "" << false << 4 << 1;
    // Shift+Tab may arrive either as Backtab or as Tab with Shift held, so both forms are covered.
    QTest::newRow("Ctrl+Shift+Backtab") << int(Qt::Key_Backtab) << ctrlShift << "" << false << 4
                                        << 1;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Tab) << ctrlShift << "" << false << 4 << 1;
    // The digit counts tabs from 1 and the index from 0, so Alt+3 leads to index 2.
    QTest::newRow("Alt+3") << int(Qt::Key_3) << alt << "" << false << 2 << 1;
    QTest::newRow("Alt+5") << int(Qt::Key_5) << alt << "" << false << 4 << 1;
    QTest::newRow("Ctrl+9") << int(Qt::Key_9) << ctrl << "" << false << 0 << 9;
    QTest::newRow("Ctrl+0IsTheTenth") << int(Qt::Key_0) << ctrl << "" << false << 0 << 10;
    // Locked first, as while a Multi Link is collected or before start-up has enabled them:
    // the key does nothing until its control is unlocked.
    QTest::newRow("EntryBoxLocked") << int(Qt::Key_L) << ctrl << "txtStock" << true << 0 << 1;
    QTest::newRow("TabsLocked") << int(Qt::Key_Tab) << ctrl << "TabWeb" << false << 1 << 1;
    QTest::newRow("TabByNumberLocked") << int(Qt::Key_3) << alt << "TabWeb" << false << 2 << 1;
    // The label's number is one below its portfolio's: lblListNum1 selects portfolio 2.
    QTest::newRow("SelectorLocked") << int(Qt::Key_2) << ctrl << "lblListNum1" << false << 0 << 2;
}

void tst_MainWindowKeys::keysReachEntryTabsAndPortfolios() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, lockedFirst);
    QFETCH(bool, entryFocused);
    QFETCH(int, tab);
    QFETCH(int, portfolio);
    frmMain &window = start();
    QLineEdit *txtStock = named<QLineEdit>(&window, "txtStock");
    QTRY_COMPARE(QApplication::focusWidget(), txtStock);
    // Moves the focus off the entry box, where it starts; otherwise the rows expecting it there
    // would pass without the key doing anything.
    press(Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    if (!lockedFirst.isEmpty()) {
        auto *locked = window.findChild<QWidget *>(lockedFirst);
        QVERIFY(locked);
        // While its control is disabled the key must change neither tab, portfolio nor focus.
        // After unlocking, the same key is pressed again and must have its full effect.
        locked->setEnabled(false);
        press(key, modifiers);
        QCOMPARE(window.webArea().tabs()->currentIndex(), 0);
        QCOMPARE(window.stockColumn().portfolios()->currentPortfolio(), 1);
        QCOMPARE(QApplication::focusWidget(), focused);
        locked->setEnabled(true);
    }
    press(key, modifiers);
    QCOMPARE(QApplication::focusWidget() == txtStock, entryFocused);
    QCOMPARE(window.webArea().tabs()->currentIndex(), tab);
    // The tab row's index and the visible tab widget's index are read separately, so they cannot
    // drift apart unnoticed.
    QCOMPARE(named<QTabWidget>(&window, "TabWeb")->currentIndex(), tab);
    QCOMPARE(window.stockColumn().portfolios()->currentPortfolio(), portfolio);
}

void tst_MainWindowKeys::keysOpenTheStockListPopup_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void tst_MainWindowKeys::keysOpenTheStockListPopup() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    frmMain &window = start();
    run->selectRow("MSFT");
    PopupChooser chooser({""});
    press(key, modifiers);
    QTRY_VERIFY2(chooser.done(), qPrintable(chooser.failure()));
    // Prepared for the selected row, as the right button prepares it.
    QVERIFY(chooser.firstMenu().contains("Delete MSFT"));
    // All three tickers are still listed, so opening the popup over the row deleted nothing.
    QCOMPARE(named<QListWidget>(&window, "List1")->count(), 3);
}

void tst_MainWindowKeys::keysRunTheBrowserCommands() {
    frmMain &window = start();
    Browser *browser = window.currentBrowser();
    // Two finished loads give the history that Alt+Left and Alt+Right move through. Each is waited
    // for before the next navigation begins.
    for (const char *path : {"/one", "/two"}) {
        browser->navigate(server.base() + path);
        QVERIFY(browser->waitUntilComplete(WaitMs));
    }
    // Both parts are needed: the address alone could already match while the page is still
    // loading.
    const auto showing = [browser, this](const char *path) {
        return browser->currentAddress() == server.base() + path && !browser->busy();
    };
    press(Qt::Key_Left, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(showing("/one"), WaitMs);
    press(Qt::Key_Right, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(showing("/two"), WaitMs);
    // "/two" was requested earlier too; only after clearing does the next wait prove that F5 asked
    // for it again.
    server.clearRequests();
    press(Qt::Key_F5);
    QVERIFY(server.waitForRequest("/two"));
    QVERIFY(browser->waitUntilComplete(WaitMs));

    browser->navigate(server.base() + "/slow");
    // Once the request has arrived the load is truly under way, so Escape has something to stop.
    QVERIFY(server.waitForRequest("/slow"));
    QVERIFY(browser->busy());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!browser->busy());
    // Besides the browser's own busy flag, the engine's page must have stopped loading too.
    QTRY_VERIFY(!browser->page()->isLoading());
}

void tst_MainWindowKeys::screenReadersPressResearchLinks() {
    frmMain &window = start();
    QTest::keyClicks(named<QLineEdit>(&window, "txtStock"), "msft");
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(run->link(ResearchLink));
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), "Y!");
    QAccessibleActionInterface *actions = link->actionInterface();
    QVERIFY(actions);
    // Comparing the whole list also rules out further actions beside the press.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY_WITH_TIMEOUT(lastResearchQuery("s=msft&d=2b"), WaitMs);
}

void tst_MainWindowKeys::screenReadersPressMenuOpeners() {
    start();
    QAccessibleInterface *opener = QAccessible::queryAccessibleInterface(run->link(SearchMenuLink));
    QVERIFY(opener);
    QAccessibleActionInterface *actions = opener->actionInterface();
    QVERIFY(actions);
    // Made before the action, since the menu may run its own event loop inside doAction().
    PopupChooser chooser({""});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY2(chooser.done(), qPrintable(chooser.failure()));
    QVERIFY(!chooser.firstMenu().isEmpty());
}

void tst_MainWindowKeys::onlyTheEntryBoxClaimsTheFocusAtStart() {
    frmMain &window = start();
    QLineEdit *txtStock = named<QLineEdit>(&window, "txtStock");
    QTRY_COMPARE(QApplication::focusWidget(), txtStock);
    // The engine marks a page's document focused whenever nothing inside it is, the view's
    // own focus aside (a tab never shown does too): its tree is the engine's, left as it is.
    QList<QAccessibleInterface *> focused;
    for (QAccessibleInterface *node : TestSupport::accessibleTree(&window))
        if (node->state().focused && node->role() != QAccessible::WebDocument)
            focused << node;
    const QList<QAccessibleInterface *> entryOnly = {
        QAccessible::queryAccessibleInterface(txtStock)};
    // Compares lists, so a second widget claiming the focus fails the test just as a missing entry
    // box would.
    QCOMPARE(focused, entryOnly);

    // The tab row still tells which tab is current, and claims the focus once it has it.
    QTabWidget *TabWeb = named<QTabWidget>(&window, "TabWeb");
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(TabWeb->tabBar());
    QCOMPARE(row->childCount(), WebTabs::Count);
    // Selected and focused are separate states: the first tab is current here although the entry
    // box has the focus.
    QVERIFY(row->child(0)->state().selected);
    QVERIFY(!row->child(1)->state().selected);
    TabWeb->tabBar()->setFocus();
    QVERIFY(row->child(0)->state().focused);
    QCOMPARE(row->focusChild(), row->child(0));
    // Pressing the third tab through its accessible child must switch the real widget, to index 2.
    row->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(TabWeb->currentIndex(), 2);
}

TALLYGLASS_UI_TEST_MAIN(tst_MainWindowKeys)
#include "tst_mainwindowkeys.moc"
