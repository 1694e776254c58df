#pragma once

#include "app/programstate.h"

#include <QVector>
#include <QWidget>
#include <functional>

class Browser;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

/// The main window: the stock column, the link panels, the five web tabs with the broker
/// browser over them, and the status line. Its load sequence reads every start-up setting and
/// opens the first pages; closing it stores the selected portfolio and the window position
/// and ends the process.
class frmMain : public QWidget {
    Q_OBJECT
public:
    /// Designed caption; the update notice may append its suffix.
    static inline const QString DesignCaption = QStringLiteral("Ferncastle v2.0");
    static constexpr int TabCount = 5;

    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    /// The load sequence; `progress` receives the splash bar's width in twips at each step.
    void Form_Load(const std::function<void(int)> &progress = {});

    /// What ends the process when the window closes (tests replace it).
    void setProcessEnder(std::function<void()> ender) { processEnder_ = std::move(ender); }

    // Controls, by their designed names.
    QLineEdit *txtStock = nullptr;
    QListWidget *List1 = nullptr;
    QTabWidget *TabWeb = nullptr;
    QVector<Browser *> TWeb;
    Browser *WebB = nullptr;

    /// Program-wide state, shared with the controllers of the window's parts.
    ProgramState state;

    /// The browser of the current tab.
    Browser *currentBrowser() const;
    /// Sends the broker browser behind the tabs and clears BrokerInFront.
    void sendBrokerBehind();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void reportStartupProblems();
    void DailyUpdateCheck(const std::function<void(int)> &progress);
    void restoreTabs();
    void openFirstPages();
    void Form_QueryUnload();

    std::function<void()> processEnder_;
};
