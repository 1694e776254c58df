#include "tools/frmremind.h"

#include "base/promptservice.h"
#include "base/recordfile.h"
#include "tools/reminders.h"
#include "tools/remindersummary.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
enum Command { ClearAll = 0, ClearCurrent = 1, SaveAndExit = 2 };
enum Label { ReminderLabel = 0, SummaryLabel = 1, CountLabel = 2 };
} // namespace

frmRemind::frmRemind(QWidget *parent)
    : QDialog(parent)
    , MonthView1(new QCalendarWidget(this))
    , Text1(new QPlainTextEdit(this))
    , List1(new QListWidget(this)) {
    setObjectName("frmRemind");
    setWindowTitle("Daily Reminders");
    setModal(true);

    MonthView1->setObjectName("MonthView1");
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Text1->setObjectName("Text1");
    Text1->setTabChangesFocus(true);
    Text1->setMinimumWidth(260);
    List1->setObjectName("List1");
    List1->setAccessibleName("Summary of reminders");

    const QStringList labels = {"Reminder :", "Summary of Reminders : ", QString()};
    for (int index = 0; index < labels.size(); ++index) {
        auto *label = new QLabel(labels[index], this);
        label->setObjectName(QString("Label1%1").arg(index));
        Label1.append(label);
    }
    Label1[ReminderLabel]->setBuddy(Text1);
    // The count is read out as it shows; what it counts is its description.
    Label1[CountLabel]->setAccessibleDescription("Number of reminders");
    MonthView1->setAccessibleName("Reminder day");
    for (const auto &[name, button] : {std::pair{"Previous month", "qt_calendar_prevmonth"},
                                       std::pair{"Next month", "qt_calendar_nextmonth"}})
        if (auto *control = MonthView1->findChild<QWidget *>(button))
            control->setAccessibleName(name);

    const QStringList captions = {"Clear &All Reminders", "&Clear Current Reminder",
                                  "&Save && Exit"};
    for (int index = 0; index < captions.size(); ++index) {
        auto *button = new QPushButton(captions[index], this);
        button->setObjectName(QString("Command1%1").arg(index));
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        Command1.append(button);
    }
    // Enter anywhere but on a focused button saves and closes, never clears reminders.
    Command1[SaveAndExit]->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(MonthView1, 0, 0, 2, 1);
    layout->addWidget(Label1[ReminderLabel], 0, 1);
    layout->addWidget(Text1, 1, 1);
    auto *summaryHead = new QHBoxLayout;
    summaryHead->addWidget(Label1[SummaryLabel]);
    summaryHead->addWidget(Label1[CountLabel]);
    summaryHead->addStretch();
    layout->addLayout(summaryHead, 2, 0, 1, 2);
    layout->addWidget(List1, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1[ClearAll]);
    buttons->addWidget(Command1[ClearCurrent]);
    buttons->addStretch();
    buttons->addWidget(Command1[SaveAndExit]);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(MonthView1, &QCalendarWidget::selectionChanged, this, &frmRemind::MonthView1_SelChange);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmRemind::List1_Click);
    List1->installEventFilter(this);

    Form_Load();
}

void frmRemind::Form_Load() {
    const QDate today = QDate::currentDate();
    {
        const QSignalBlocker quiet(MonthView1);
        MonthView1->setSelectedDate(today);
    }
    showReminder(today);
    Text1->setFocus();
    GetAppts();
}

void frmRemind::showReminder(const QDate &day) {
    Text1->setPlainText(Reminders::reminder(day));
    Text1->moveCursor(QTextCursor::End);
    shownDay_ = day;
    edited_ = false;
}

// Every change of day saves first, by keyboard as well as by mouse, so nothing typed is lost.
void frmRemind::MonthView1_SelChange() {
    const QDate day = MonthView1->selectedDate();
    if (!SetRemind()) {
        const QSignalBlocker quiet(MonthView1);
        MonthView1->setSelectedDate(shownDay_);
        return;
    }
    showReminder(day);
    Text1->setFocus();
    List1->clearSelection();
}

bool frmRemind::SetRemind() {
    if (!edited_)
        return true;
    const QString text = Text1->toPlainText();
    if (!StorableValue(text)) {
        // Back where the text is mended, so the message does not hand the focus on again.
        Text1->setFocus();
        prompts().message(Reminders::refusedMessage(), PromptService::Icon::Warning);
        return false;
    }
    Reminders::save(shownDay_, text);
    GetAppts();
    return true;
}

void frmRemind::GetAppts() {
    const ReminderSummary::Summary summary = ReminderSummary::read(Reminders::fileText());
    {
        const QSignalBlocker quiet(List1);
        List1->clear();
        List1->addItems(summary.lines);
    }
    if (!summary.countCaption.isEmpty())
        Label1[CountLabel]->setText(summary.countCaption);
}

void frmRemind::List1_Click() {
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    const QDate day = ReminderSummary::dayOfLine(selected.first()->text());
    if (!day.isValid())
        return;
    // A text that could not be saved when the list took the focus stays; the user was told.
    if (edited_ && !StorableValue(Text1->toPlainText()))
        return;
    {
        const QSignalBlocker quiet(MonthView1);
        MonthView1->setSelectedDate(day);
    }
    showReminder(day);
}

void frmRemind::Command1_Click(int index) {
    switch (index) {
    case ClearAll:
        Text1->clear();
        Reminders::removeAll();
        GetAppts();
        break;
    case ClearCurrent:
        Text1->clear();
        Reminders::remove(MonthView1->selectedDate());
        GetAppts();
        break;
    default:
        close();
        break;
    }
}

void frmRemind::done(int result) {
    if (SetRemind())
        QDialog::done(result);
}

bool frmRemind::eventFilter(QObject *watched, QEvent *event) {
    if (watched == List1 && event->type() == QEvent::FocusIn)
        SetRemind();
    return QDialog::eventFilter(watched, event);
}
