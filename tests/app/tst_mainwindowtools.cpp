#include "fixtureserver.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/stockcolumnwidget.h"
#include "portfolio/tickernotes.h"
#include "tools/frmremind.h"
#include "tools/frmticimport.h"
#include "tools/reminders.h"
#include "web/browser.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = 20000;
const QDate Today = QDate::currentDate();
} // namespace

/// The reminders and Ticker Scan reached from the main window: the start-up check, the
/// "Reminders" link, and the stock list's "Ticker Scan" with what it adds to the portfolio.
class TestMainWindowTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpOpensTheRemindersOnlyForToday_data();
    void startUpOpensTheRemindersOnlyForToday();
    void remindersLinkOpensTheDialog();
    void tickerScanAddsToTheCurrentPortfolio();

private:
    void start();
    QStringList listed() const;
    /// Runs `act` on the modal dialog of type T that `open` shows; false, with the test failed,
    /// when none opened.
    template <typename T>
    bool onModal(const char *what, std::function<void()> open, std::function<void(T *)> act);

    FixtureServer server;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmMain> window;
};

void TestMainWindowTools::initTestCase() {
    QVERIFY(server.start());
    server.setPage("/q", "<html><body><p>Indices</p></body></html>");
    server.setPage("/upd.html", "<html><body>LASTUPD:01/02/24</body></html>");
    server.setPage("/movers.html", "<html><body><a href=\"/q?s=ibm\">IBM</a>"
                                   "<a href=\"/q?s=AOL\">AOL</a><a href=\"/q?s=T3\">T3</a>"
                                   "<a href=\"/q?s=msft\">Microsoft</a>"
                                   "<iframe src=\"/movers2.html\"></iframe></body></html>");
    server.setPage("/movers2.html", "<html><body><a href=\"/q?s=Dell\">Dell</a>"
                                    "<a href=\"/q?s=IBM\">IBM</a></body></html>");
}

void TestMainWindowTools::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server.base()));
    settings().setText(Setting::First(), "OK");
    prompts = std::make_unique<ScriptedPrompts>();
}

void TestMainWindowTools::cleanup() {
    window.reset();
    prompts.reset();
}

void TestMainWindowTools::start() {
    window = std::make_unique<frmMain>();
    window->setProcessEnder([] {});
    window->Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QStringList TestMainWindowTools::listed() const {
    QStringList tickers;
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    for (int row = 0; row < List1->count(); ++row)
        tickers << List1->item(row)->text();
    return tickers;
}

void TestMainWindowTools::startUpOpensTheRemindersOnlyForToday_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("opened");
    QTest::newRow("NoFile") << QDate() << false;
    QTest::newRow("OtherDaysOnly") << Today.addDays(1) << false;
    QTest::newRow("Today") << Today << true;
}

void TestMainWindowTools::startUpOpensTheRemindersOnlyForToday() {
    QFETCH(QDate, day);
    QFETCH(bool, opened);
    if (day.isValid())
        Reminders::save(day, "Earnings call");

    // Start-up waits for pages on the way, so the dialog is looked for until the load returns.
    QString shownText;
    bool windowShown = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<frmRemind *>(QApplication::activeModalWidget())) {
            shownText = dialog->Text1->toPlainText();
            windowShown = window->isVisible();
            dialog->Command1[2]->click();
        }
    });
    watch.start(10);
    start();
    watch.stop();

    QCOMPARE(!shownText.isNull(), opened);
    if (opened) {
        QCOMPARE(shownText, QString("Earnings call"));
        QVERIFY(windowShown);
    }
    // Whatever was shown, the window's focus is in the entry box for the ticker typed next.
    QCOMPARE(window->focusWidget(), named<QLineEdit>(window.get(), "txtStock"));
    QVERIFY(prompts->asked().isEmpty());
}

template <typename T>
bool TestMainWindowTools::onModal(const char *what, std::function<void()> open,
                                  std::function<void(T *)> act) {
    // The dialog may open only after the opener has waited for pages, so it is looked for until
    // it shows; a dialog that never opens fails here instead of leaving the test waiting.
    bool acted = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll.stop();
            acted = true;
            act(dialog);
        }
    });
    poll.start(10);
    open();
    poll.stop();
    if (!acted)
        QTest::qFail(qPrintable(QString(what) + " did not open"), __FILE__, __LINE__);
    return acted;
}

void TestMainWindowTools::remindersLinkOpensTheDialog() {
    start();
    QString title;
    const bool opened = onModal<frmRemind>(
        "Daily Reminders", [&] { window->lbllink_Click(45); },
        [&](frmRemind *dialog) {
            title = dialog->windowTitle();
            QTest::keyClicks(dialog->Text1, "Sell AOL");
            dialog->Command1[2]->click();
        });
    if (!opened)
        return;
    QCOMPARE(title, QString("Daily Reminders"));
    QCOMPARE(Reminders::reminder(Today), QString("Sell AOL"));
}

void TestMainWindowTools::tickerScanAddsToTheCurrentPortfolio() {
    settings().setNumber(Setting::TickerList(), 2);
    settings().setText(Setting::Stocks(2), "AOL|");
    settings().setNumber(Setting::TickDate(), 1);
    TickerNotes::replace("IBM", "keep");
    start();
    Browser *page = window->currentBrowser();
    QSignalSpy ended(page, &Browser::loadEnded);
    page->navigate(server.base() + "/movers.html");
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() && ended.last().value(0).toBool() &&
                                 page->currentAddress().endsWith("/movers.html"),
                             WaitMs);

    QStringList found;
    QString sendCaption;
    QList<int> rowsAfterEachSend;
    const bool opened = onModal<frmTicImport>(
        "Ticker Scan",
        [&] {
            window->stockColumn()
                .portfolios()
                ->prepareStockListMenu()
                ->findChild<QAction *>("mnuImptTick")
                ->trigger();
        },
        [&](frmTicImport *dialog) {
            sendCaption = dialog->Command2->text();
            const QString sample = server.base() + "/q?s=DELL";
            dialog->txtFind->setText(sample);
            dialog->txtFind->setSelection(int(sample.size()) - 4, 4);
            dialog->Command1->click();
            for (int row = 0; row < dialog->List1->count(); ++row)
                found << dialog->List1->item(row)->text();
            for (int send = 0; send < 2; ++send) {
                dialog->Command2->click();
                rowsAfterEachSend << named<QListWidget>(window.get(), "List1")->count();
            }
            dialog->Command3->click();
        });
    if (!opened)
        return;

    QCOMPARE(sendCaption, QString("Send Tickers to Portfolio #2"));
    QCOMPARE(found, (QStringList{"IBM", "AOL", "MSFT", "DELL"}));
    QCOMPARE(rowsAfterEachSend, (QList<int>{4, 4}));
    QCOMPARE(listed(), (QStringList{"AOL", "DELL", "IBM", "MSFT"}));
    QCOMPARE(settings().text(Setting::Stocks(2)), QString("AOL|DELL|IBM|MSFT|"));
    const QString stamp = Today.toString("MM/dd/yyyy");
    QCOMPARE(TickerNotes::note("MSFT"), stamp);
    QCOMPARE(TickerNotes::note("DELL"), stamp);
    QCOMPARE(TickerNotes::note("IBM"), QString("keep"));
    QVERIFY(!TickerNotes::hasRecord("AOL"));
    QCOMPARE(page->currentAddress(), server.base() + "/movers.html");
    QVERIFY(prompts->asked().isEmpty());
}

TALLYGLASS_UI_TEST_MAIN(TestMainWindowTools)
#include "tst_mainwindowtools.moc"
