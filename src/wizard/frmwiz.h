#pragma once

#include "web/sessionstate.h"

#include <QTimer>
#include <QWidget>

class Browser;
class QLabel;
class QLineEdit;
class QPushButton;

/// A Watch Wizard: a window of its own that keeps one research page on screen and reloads it
/// every so many seconds, so a quote or a chart can be watched while the user works elsewhere.
/// The wait between reloads is a timer, so every window stays usable meanwhile, a closed wizard
/// stops at once and the time of day plays no part. Several may be open, each on its own
/// interval; they share one stored place and size, under "frmWiz".
class frmWiz : public QWidget {
    Q_OBJECT
public:
    static inline const QString CaptionSuffix = QStringLiteral(" - Watch Wizard");

    /// `secondMs` is the length of a second of the refresh interval; tests shorten it.
    explicit frmWiz(int secondMs = 1000, QWidget *parent = nullptr);

    /// The window's load: the stored place and size, shown, a 60-second interval, the caption
    /// and address from `target` (the ticker, "|", the address), the page opened and the
    /// reloads started.
    void Form_Load(const QString &target);
    /// Opens the window again as a session kept it: its place, caption, interval and page.
    void reopen(const WizardSession &session);
    /// Go: opens the address in the box and makes it the caption.
    void cmdSubmit_Click();

    /// What a session keeps of the window: the page it reloads, the caption, the interval and
    /// the place.
    WizardSession session() const;

signals:
    /// The page settled, or the caption, the interval or the place changed.
    void changed();

public:
    QLineEdit *Text1 = nullptr;
    QPushButton *cmdSubmit = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtsecs = nullptr;
    Browser *Web = nullptr;
    /// The wait until the next reload.
    QTimer *Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void start(const QString &caption, const QString &address, const QString &seconds);
    void Timer1_Timer();
    void waitForNextReload();

    int secondMs_;
};
