/*
 * Opens the import dialog on a small exported file with portfolio 2 as the current one and checks
 * what it offers to import. One test compares the three lists for each of the two targets; the
 * other walks the focus through the dialog with keys alone. Both rely on init() having put AOL
 * into portfolio 2 before the dialog is built, since that is what splits the file's tickers into
 * new ones and ones already held.
 */
#include "uitestmain.h"

#include "portfolio/importtickersdialog.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickerfile.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
QStringList rowsOf(const QDialog &dialog, const QString &name) {
    QStringList rows;
    const auto *list = TestSupport::named<QListWidget>(&dialog, name);
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

const QString Export = "Portfolio,Ticker,Note\r\nTech,IBM,\r\nTech,AOL,\r\nIncome,T,\r\n"
                       "Income,T,\r\n";
} // namespace

/// The preview of an import: its three lists for both targets of an exported file, and every
/// control reached by keyboard and named for a screen reader.
class TestImportTickersDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void showsThePlan_data();
    void showsThePlan();
    void keyboardAndScreenReaderReachEveryControl();
};

void TestImportTickersDialog::init() {
    TestSupport::freshHome();
    PortfolioStore::setStockText(2, "AOL|");
}

void TestImportTickersDialog::showsThePlan_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("already");
    QTest::addColumn<QStringList>("refused");

    // Portfolio 2 holds AOL, so of IBM, AOL and T two are new and one is already there. The second
    // T is refused and not counted as already held.
    QTest::newRow("IntoCurrent") << false << QStringList{"IBM", "T"} << QStringList{"AOL"}
                                 << QStringList{"Line 5: also on line 4: T"};
    // With named targets the file's own portfolio decides, so AOL goes to Tech although portfolio
    // 2 has it, and each row shows its target.
    QTest::newRow("IntoNamed") << true << QStringList{"IBM  (Tech)", "AOL  (Tech)", "T  (Income)"}
                               << QStringList{} << QStringList{"Line 5: also on line 4: T"};
}

void TestImportTickersDialog::showsThePlan() {
    const TickerFile file = TickerFile::parse(Export);
    ImportTickersDialog dialog(file, 2);
    QCOMPARE(dialog.windowTitle(), QString("Import Tickers"));
    QFETCH(bool, named);
    TestSupport::named<QRadioButton>(&dialog, named ? "optNamed" : "optCurrent")->click();
    QTEST(rowsOf(dialog, "lstAdd"), "added");
    QTEST(rowsOf(dialog, "lstAlready"), "already");
    QTEST(rowsOf(dialog, "lstRefused"), "refused");
    QFETCH(QStringList, added);
    QCOMPARE(dialog.plan().added().size(), added.size());
}

void TestImportTickersDialog::keyboardAndScreenReaderReachEveryControl() {
    const TickerFile file = TickerFile::parse(Export);
    ImportTickersDialog dialog(file, 2);
    dialog.show();
    dialog.activateWindow();
    // Without an active window QApplication::focusWidget() is null, and the walk below could not
    // start.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    const QStringList controls{"optNamed", "optCurrent", "lstAdd",   "lstAlready",
                               "lstRefused", "cmdOK",    "cmdCancel"};
    QSet<QString> reached;
    // Two presses for each of the seven controls, 14 in all, let the focus go round even though it
    // may start in the middle of the Tab order.
    for (int press = 0; press < 2 * controls.size(); ++press) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        reached.insert(focused->objectName());
        // Radio buttons of one group share a Tab stop; the arrow keys move between them.
        if (focused->objectName() == "optNamed") {
            // Down visits the other radio button and Up comes back, so the Tab that follows leaves
            // from the same place as before.
            QTest::keyClick(focused, Qt::Key_Down);
            reached.insert(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const QString &name : controls) {
        QVERIFY2(reached.contains(name), qPrintable(name + " is not reached by keyboard"));
        QWidget *control = TestSupport::named<QWidget>(&dialog, name);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        QVERIFY(spoken);
        QVERIFY2(!spoken->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(name + " has no accessible name"));
    }
    // The access keys of the headings lead into their lists.
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("lstRefused"));
}

TALLYGLASS_UI_TEST_MAIN(TestImportTickersDialog)
#include "tst_importtickersdialog.moc"
