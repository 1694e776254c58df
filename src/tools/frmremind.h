#pragma once

#include <QDate>
#include <QDialog>
#include <QVector>

class QCalendarWidget;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

/// Daily Reminders: a month calendar, the reminder of the chosen day and a summary of every
/// reminder. What is typed for a day is saved before another day is shown and when the dialog
/// closes; the file is read afresh each time, so the dialog holds no copy of it.
class frmRemind : public QDialog {
    Q_OBJECT
public:
    explicit frmRemind(QWidget *parent = nullptr);

    QCalendarWidget *MonthView1;
    QPlainTextEdit *Text1;
    QListWidget *List1;
    /// 0 "Reminder :", 1 "Summary of Reminders : ", 2 the record count.
    QVector<QLabel *> Label1;
    /// 0 clears every reminder, 1 the chosen day's, 2 closes.
    QVector<QPushButton *> Command1;

    /// Saves the text when it was edited, under the day it belongs to, and refills the summary;
    /// false when the text cannot be stored (the user is told, and the text stays).
    bool SetRemind();
    /// Fills the summary and its count from the file.
    void GetAppts();

    /// Every way of closing saves first; a text that cannot be stored keeps the dialog open.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void MonthView1_SelChange();
    void List1_Click();
    void Command1_Click(int index);
    /// Puts the reminder of `day` into the text box, not yet edited.
    void showReminder(const QDate &day);

    /// The day whose reminder the text box holds.
    QDate shownDay_;
    bool edited_ = false;
};
