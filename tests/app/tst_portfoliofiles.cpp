/*
 * Runs the stock list's import and export commands in the real main window, on files in a
 * temporary folder. init() prepares a new home with portfolio 2 holding AOL and MSFT, start()
 * loads the window from it, and choose() triggers a command of the popup menu by its object name.
 * The file dialog and the preview are modal, so their answers are armed before choose() is called.
 * Results are read back from the store, the visible list, the notes and the written file.
 */
#include "fixtureserver.h"
#include "scriptedprompts.h"
#include "testfiles.h"
#include "uitestmain.h"
#include "filedialoganswer.h"

#include "app/frmmain.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/importtickersdialog.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/stockcolumnwidget.h"
#include "portfolio/tickernotes.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {
using TestSupport::named;
// Copies the texts out, so they can still be compared after the dialog and its list are gone.
QStringList rowsOf(const QWidget *dialog, const QString &name) {
    QStringList rows;
    const auto *list = TestSupport::named<QListWidget>(dialog, name);
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}
} // namespace

/// The stock list's file commands in the real window: the popup's items, the import's preview
/// with its three lists, OK and Cancel, and the export.
class TestPortfolioFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void popupOffersTheFileCommands();
    void importPreviewsThenChanges_data();
    void importPreviewsThenChanges();
    void exportWritesTheCurrentPortfolio();

private:
    void start();
    void choose(const QString &item);

    FixtureServer server;
    QTemporaryDir outside;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmMain> window;
};

void TestPortfolioFiles::initTestCase() {
    QVERIFY(server.start());
    server.setPage("/q", "<html><body><p>Indices</p></body></html>");
    server.setPage("/upd.html", "<html><body>LASTUPD:01/02/24</body></html>");
}

// The new home comes first, since the site list, the settings and the portfolio all go into it.
// Everything here must be stored before start() loads the window.
void TestPortfolioFiles::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server.base()));
    settings().setText(Setting::First(), "OK");
    settings().setNumber(Setting::TickerList(), 2);
    settings().setNumber(Setting::TickDate(), 1);
    // Each ticker is followed by a bar, the last one too.
    PortfolioStore::setStockText(2, "AOL|MSFT|");
    prompts = std::make_unique<ScriptedPrompts>();
}

void TestPortfolioFiles::cleanup() {
    window.reset();
    prompts.reset();
}

void TestPortfolioFiles::start() {
    window = std::make_unique<frmMain>();
    // Replaced by a function that does nothing before the form loads, so the window cannot end the
    // test process.
    window->setProcessEnder([] {});
    window->Form_Load();
}

// Looks the action up by object name and not by caption. If none is found, QVERIFY returns before
// the pointer is used.
void TestPortfolioFiles::choose(const QString &item) {
    QAction *action =
        window->stockColumn().portfolios()->prepareStockListMenu()->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
}

void TestPortfolioFiles::popupOffersTheFileCommands() {
    start();
    QStringList captions;
    for (const QAction *item :
         window->stockColumn().portfolios()->prepareStockListMenu()->actions())
        captions << item->text();
    // The three file commands must follow "Ticker Scan" directly and in this order; other items
    // may stand before or after them.
    const qsizetype scan = captions.indexOf("Ticker Scan");
    QVERIFY(scan >= 0);
    QCOMPARE(captions.mid(scan + 1, 3),
             (QStringList{"Import Tickers from File...", "Export Portfolio to File...",
                          "Export All Portfolios to File..."}));
}

// OK merges the tickers in alphabetical order, while Cancel must leave the portfolio as init()
// stored it.
void TestPortfolioFiles::importPreviewsThenChanges_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");

    QTest::newRow("OK") << true << "AOL|IBM|MSFT|VOD.L|";
    QTest::newRow("Cancel") << false << "AOL|MSFT|";
}

void TestPortfolioFiles::importPreviewsThenChanges() {
    const QString path = outside.filePath("holdings.csv");
    QVERIFY(TestSupport::writeFile(path, "Exported on: today\r\nSymbol,Qty\r\nibm,1\r\n"
                                         "AOL,2\r\nVOD.L,3\r\nAccount Total,6\r\n"));
    start();
    QFETCH(bool, ok);
    QStringList added, already, refused;
    TestSupport::answerFileDialog("portfolioFileDialog", path);
    // Reads the three lists while the preview is open, then presses the button for this data row.
    // The locals are captured by reference, and they outlive the dialog because choose() returns
    // after it has closed.
    TestSupport::whenOpen([&] {
        auto *preview = qobject_cast<ImportTickersDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return false;
        added = rowsOf(preview, "lstAdd");
        already = rowsOf(preview, "lstAlready");
        refused = rowsOf(preview, "lstRefused");
        // Nothing changes before the answer.
        if (PortfolioStore::stockText(2) != "AOL|MSFT|")
            added.clear();
        TestSupport::named<QPushButton>(preview, ok ? "cmdOK" : "cmdCancel")->click();
        return true;
    });
    choose("mnuImportFile");

    QCOMPARE(added, (QStringList{"IBM", "VOD.L"}));
    QCOMPARE(already, QStringList{"AOL"});
    QCOMPARE(refused, (QStringList{"Line 1: before the header: Exported on: today",
                                   "Line 6: total row: Account Total, 6"}));
    // QTEST compares with the "stored" column of the current data row.
    QTEST(PortfolioStore::stockText(2), "stored");
    QStringList listed;
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    for (int row = 0; row < List1->count(); ++row)
        listed << List1->item(row)->text();
    QFETCH(QString, stored);
    QCOMPARE(listed, PortfolioStore::parse(stored));
    // A notes record for the new ticker comes with OK and not with the mere preview.
    QCOMPARE(TickerNotes::hasRecord("IBM"), ok);
    // The folder of the chosen file is remembered on Cancel as well.
    QCOMPARE(settings().text(Setting::PortFileFolder()), outside.path());
    QVERIFY(prompts->asked().isEmpty());
}

void TestPortfolioFiles::exportWritesTheCurrentPortfolio() {
    start();
    TickerNotes::replace("MSFT", "=risky, \"maybe\"");
    const QString path = outside.filePath("mine.csv");
    TestSupport::answerFileDialog("portfolioFileDialog", path);
    choose("mnuExportPort");
    // The note "=risky" gets an apostrophe in front, so a spreadsheet takes it as text and not as
    // a formula. Its comma and quotes call for a quoted field with the inner quotes doubled. AOL
    // has no note and ends with an empty field.
    QCOMPARE(TestSupport::fileBytes(path),
             QByteArray("Portfolio,Ticker,Note\r\nPortfolio #2,AOL,\r\n"
                        "Portfolio #2,MSFT,\"'=risky, \"\"maybe\"\"\"\r\n"));
}

TALLYGLASS_UI_TEST_MAIN(TestPortfolioFiles)
#include "tst_portfoliofiles.moc"
