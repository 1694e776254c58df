#include "scriptedprompts.h"
#include "uitestmain.h"

#include "base/apppaths.h"
#include "tools/frmremind.h"
#include "tools/reminders.h"
#include "tools/remindersummary.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

namespace {
const QDate Today = QDate::currentDate();
/// Another day of this month: its number stands once on the month's page, whatever the month.
const QDate OtherDay(Today.year(), Today.month(), Today.day() <= 14 ? 20 : 10);

QString shown(const QDate &day) {
    return day.toString("MM/dd/yyyy");
}

QByteArray fileBytes() {
    QFile file(AppPaths::programFile(Reminders::FileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

/// The Daily Reminders dialog as the user works it: typing, clicking days and summary lines,
/// the three buttons and the ways of closing it, checked against the file it writes.
class TestFrmRemind : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noFileShowsNoReminders();
    void opensOnTodayWithTheFocusInTheText();
    void blankReminderRemovesItsRecord_data();
    void blankReminderRemovesItsRecord();
    void editingThenChangingTheDaySavesTheFirst_data();
    void editingThenChangingTheDaySavesTheFirst();
    void twoLineReminderIsListedOnOneLine();
    void summaryLineShowsItsDay();
    void clearAllLeavesNoReminders();
    void clearCurrentRemovesOnlyThatDay();
    void everyWayOfClosingSaves_data();
    void everyWayOfClosingSaves();
    void textWithTwoBarsIsRefusedAndKept();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterOutsideTheButtonsSavesAndCloses();
    void screenReadersHearNamesAndTheCount_data();
    void screenReadersHearNamesAndTheCount();

private:
    void open();
    QStringList summary() const;
    void clickDay(const QDate &day);
    void type(const QString &text);
    void replaceText(const QString &text);
    void clickSummaryLine(int row);

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmRemind> dialog;
};

void TestFrmRemind::init() {
    TestSupport::freshHome();
    prompts = std::make_unique<ScriptedPrompts>();
}

void TestFrmRemind::cleanup() {
    dialog.reset();
    prompts.reset();
}

void TestFrmRemind::open() {
    dialog = std::make_unique<frmRemind>();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

QStringList TestFrmRemind::summary() const {
    QStringList lines;
    for (int row = 0; row < dialog->List1->count(); ++row)
        lines << dialog->List1->item(row)->text();
    return lines;
}

void TestFrmRemind::clickDay(const QDate &day) {
    QCOMPARE(day.month(), dialog->MonthView1->monthShown());
    auto *view = dialog->MonthView1->findChild<QTableView *>();
    QVERIFY(view);
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (model->data(cell).toString() == QString::number(day.day())) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  view->visualRect(cell).center());
                return;
            }
        }
    QFAIL("The day is not on the calendar's page");
}

void TestFrmRemind::type(const QString &text) {
    dialog->Text1->setFocus();
    QTest::keyClicks(dialog->Text1, text);
}

void TestFrmRemind::replaceText(const QString &text) {
    dialog->Text1->setFocus();
    dialog->Text1->selectAll();
    QTest::keyClick(dialog->Text1, Qt::Key_Delete);
    QTest::keyClicks(dialog->Text1, text);
}

void TestFrmRemind::clickSummaryLine(int row) {
    QListWidget *list = dialog->List1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

void TestFrmRemind::noFileShowsNoReminders() {
    open();
    QCOMPARE(summary(), QStringList{"No reminders have been set..."});
    QCOMPARE(dialog->Label1[2]->text(), QString("( 0 )"));
    QVERIFY(dialog->Text1->toPlainText().isEmpty());

    dialog->Command1[2]->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!fileBytes().contains("||"));
}

void TestFrmRemind::opensOnTodayWithTheFocusInTheText() {
    Reminders::save(Today, "Sell AOL");
    Reminders::save(OtherDay, "Dentist");
    open();
    QCOMPARE(dialog->windowTitle(), QString("Daily Reminders"));
    QCOMPARE(dialog->MonthView1->selectedDate(), Today);
    QCOMPARE(dialog->Text1->toPlainText(), QString("Sell AOL"));
    QCOMPARE(summary().size(), 2);
    QVERIFY(summary().contains(shown(Today) + " - Sell AOL"));
    QCOMPARE(dialog->Label1[2]->text(), QString("( 2 )"));
    QCOMPARE(QApplication::focusWidget(), dialog->Text1);
    QCOMPARE((QStringList{dialog->Label1[0]->text(), dialog->Label1[1]->text(),
                          dialog->Command1[0]->text(), dialog->Command1[1]->text(),
                          dialog->Command1[2]->text()}),
             (QStringList{"Reminder :", "Summary of Reminders : ", "Clear &All Reminders",
                          "&Clear Current Reminder", "&Save && Exit"}));
}

void TestFrmRemind::blankReminderRemovesItsRecord_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("Empty") << "";
    QTest::newRow("Blanks") << "   ";
}

void TestFrmRemind::blankReminderRemovesItsRecord() {
    QFETCH(QString, typed);
    Reminders::save(Today, "Sell AOL");
    Reminders::save(OtherDay, "Dentist");
    open();

    replaceText(typed);
    clickSummaryLine(0);

    QCOMPARE(summary(), QStringList{shown(OtherDay) + " - Dentist"});
    QCOMPARE(dialog->Label1[2]->text(), QString("( 1 )"));
    QVERIFY(!Reminders::hasReminder(Today));
    QVERIFY(!fileBytes().contains(Reminders::dateKey(Today).toUtf8()));
}

void TestFrmRemind::editingThenChangingTheDaySavesTheFirst_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("ClickAnotherDay") << true;
    QTest::newRow("ArrowKeyOnTheCalendar") << false;
}

void TestFrmRemind::editingThenChangingTheDaySavesTheFirst() {
    QFETCH(bool, byMouse);
    const QDate next = byMouse ? OtherDay : Today.addDays(1);
    Reminders::save(next, "Dentist");
    open();

    type("Call broker");
    if (byMouse) {
        clickDay(next);
    } else {
        auto *view = dialog->MonthView1->findChild<QTableView *>();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);
    }
    QCOMPARE(dialog->MonthView1->selectedDate(), next);

    QCOMPARE(Reminders::reminder(Today), QString("Call broker"));
    QCOMPARE(dialog->Text1->toPlainText(), QString("Dentist"));
    QCOMPARE(QApplication::focusWidget(), dialog->Text1);
    QCOMPARE(summary().size(), 2);
    QVERIFY(summary().contains(shown(Today) + " - Call broker"));
    QVERIFY(dialog->List1->selectedItems().isEmpty());

    // The second day was only shown: closing leaves both as they are.
    dialog->Command1[2]->click();
    QCOMPARE(Reminders::reminder(next), QString("Dentist"));
    QCOMPARE(Reminders::reminder(Today), QString("Call broker"));
}

void TestFrmRemind::twoLineReminderIsListedOnOneLine() {
    open();
    type("Sell AOL");
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    type("Buy MSFT");
    clickSummaryLine(0);

    QCOMPARE(summary(), QStringList{shown(Today) + " - Sell AOL Buy MSFT"});
    QCOMPARE(dialog->Label1[2]->text(), QString("( 1 )"));
    QCOMPARE(fileBytes(),
             "||" + Reminders::dateKey(Today).toUtf8() + "||Sell AOL\r\nBuy MSFT|||||\r\n");
}

void TestFrmRemind::summaryLineShowsItsDay() {
    Reminders::save(OtherDay, "Dentist");
    Reminders::save(Today, "Sell AOL");
    open();
    QCOMPARE(summary().first(), shown(OtherDay) + " - Dentist");

    clickSummaryLine(0);
    QCOMPARE(dialog->MonthView1->selectedDate(), OtherDay);
    QCOMPARE(dialog->Text1->toPlainText(), QString("Dentist"));

    // What is typed now belongs to the day of the line.
    type(" at 9");
    dialog->Command1[2]->click();
    QCOMPARE(Reminders::reminder(OtherDay), QString("Dentist at 9"));
    QCOMPARE(Reminders::reminder(Today), QString("Sell AOL"));
}

void TestFrmRemind::clearAllLeavesNoReminders() {
    Reminders::save(Today, "Sell AOL");
    Reminders::save(OtherDay, "Dentist");
    open();

    dialog->Command1[0]->click();
    QCOMPARE(summary(), QStringList{"No reminders have been set..."});
    QCOMPARE(dialog->Label1[2]->text(), QString("( 0 )"));
    QVERIFY(dialog->Text1->toPlainText().isEmpty());
    QVERIFY(prompts->asked().isEmpty());

    dialog->Command1[2]->click();
    QVERIFY(!Reminders::hasReminder(Today));
    QVERIFY(!Reminders::hasReminder(OtherDay));
}

void TestFrmRemind::clearCurrentRemovesOnlyThatDay() {
    Reminders::save(Today, "Sell AOL");
    Reminders::save(OtherDay, "Dentist");
    open();

    dialog->Command1[1]->click();
    QCOMPARE(summary(), QStringList{shown(OtherDay) + " - Dentist"});
    QCOMPARE(dialog->Label1[2]->text(), QString("( 1 )"));
    QVERIFY(dialog->Text1->toPlainText().isEmpty());
    QVERIFY(!Reminders::hasReminder(Today));
    QVERIFY(prompts->asked().isEmpty());
}

void TestFrmRemind::everyWayOfClosingSaves_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("SaveAndExit") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("WindowClose") << "close";
}

void TestFrmRemind::everyWayOfClosingSaves() {
    QFETCH(QString, how);
    open();
    type("Sell AOL");
    if (how == "button")
        QTest::mouseClick(dialog->Command1[2], Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(dialog->Text1, Qt::Key_Escape);
    else
        dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Reminders::reminder(Today), QString("Sell AOL"));
}

void TestFrmRemind::textWithTwoBarsIsRefusedAndKept() {
    Reminders::save(Today, "Sell AOL");
    open();
    const QString forged = "x\n||" + Reminders::dateKey(OtherDay) + "||forged";
    replaceText("x");
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    QTest::keyClicks(dialog->Text1, forged.mid(2));

    clickDay(OtherDay);
    QCOMPARE(prompts->messages(), QStringList{Reminders::refusedMessage()});
    QCOMPARE(dialog->MonthView1->selectedDate(), Today);
    QCOMPARE(dialog->Text1->toPlainText(), forged);

    dialog->Command1[2]->click();
    QVERIFY(dialog->isVisible());
    QCOMPARE(prompts->messages().size(), 2);
    QCOMPARE(Reminders::reminder(Today), QString("Sell AOL"));
    QVERIFY(!Reminders::hasReminder(OtherDay));

    replaceText("Sell AOL at 20|");
    dialog->Command1[2]->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Reminders::reminder(Today), QString("Sell AOL at 20|"));
    QCOMPARE(ReminderSummary::read(Reminders::fileText()).lines,
             QStringList{shown(Today) + " - Sell AOL at 20|"});
}

void TestFrmRemind::enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("left");
    const QString other = shown(OtherDay) + " - Dentist";
    const QString today = shown(Today) + " - Sell AOL";
    QTest::newRow("ReturnOnSaveAndExit") << 2 << int(Qt::Key_Return) << true
                                         << QStringList{today, other};
    QTest::newRow("EnterOnSaveAndExit") << 2 << int(Qt::Key_Enter) << true
                                        << QStringList{today, other};
    QTest::newRow("ReturnOnClearCurrent") << 1 << int(Qt::Key_Return) << false
                                          << QStringList{other};
    QTest::newRow("ReturnOnClearAll") << 0 << int(Qt::Key_Return) << false
                                      << QStringList{"No reminders have been set..."};
}

void TestFrmRemind::enterPressesTheFocusedButton() {
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(bool, closed);
    QFETCH(QStringList, left);
    Reminders::save(Today, "Sell AOL");
    Reminders::save(OtherDay, "Dentist");
    open();
    dialog->Command1[button]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->Command1[button], Qt::Key(key));
    QCOMPARE(dialog->isVisible(), !closed);
    QCOMPARE(ReminderSummary::read(Reminders::fileText()).lines, left);
}

void TestFrmRemind::enterOutsideTheButtonsSavesAndCloses() {
    Reminders::save(OtherDay, "Dentist");
    open();
    type("Sell AOL");
    dialog->List1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->List1, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Reminders::reminder(Today), QString("Sell AOL"));
    QCOMPARE(Reminders::reminder(OtherDay), QString("Dentist"));
}

void TestFrmRemind::screenReadersHearNamesAndTheCount_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Count") << "Label12"
                           << "( 2 )";
    QTest::newRow("Calendar") << "MonthView1"
                              << "Reminder day";
    QTest::newRow("PreviousMonth") << "qt_calendar_prevmonth"
                                   << "Previous month";
    QTest::newRow("NextMonth") << "qt_calendar_nextmonth"
                               << "Next month";
}

void TestFrmRemind::screenReadersHearNamesAndTheCount() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    Reminders::save(Today, "Sell AOL");
    Reminders::save(OtherDay, "Dentist");
    open();
    auto *widget = dialog->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *described = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(described);
    QCOMPARE(described->text(QAccessible::Name), name);
}

TALLYGLASS_UI_TEST_MAIN(TestFrmRemind)
#include "tst_frmremind.moc"
