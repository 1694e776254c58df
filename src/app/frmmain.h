#pragma once

#include "app/panelarrangement.h"
#include "tools/linkcheckrecord.h"

#include <QMap>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class ActiveEdges;
class Browser;
class CaptionWidths;
class ClickLabel;
class IndexQuoteBar;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTimer;
class QToolButton;
class CustomLinkPanel;
class LinkBlinker;
class LinkDispatcher;
class LinkPanelMouse;
class MainWindowLinkHost;
class MultiLinkRecorder;
class NavButtonBar;
class PortfolioController;
class PortfolioQueryMenu;
class PortfolioReportCommands;
class QuickOpenLauncher;
class SessionKeeper;
class StatusPanelBar;
class StockColumnWidget;
class WebAreaWidget;

/// The main window: the stock column, the link panels, the web area with the five web tabs and
/// the broker browser over them, and the status line. It assembles these parts and connects
/// what they ask for. Its load sequence has each part restore its settings and opens the first
/// pages; closing it has the portfolios store theirs, stores the window position and ends the
/// process.
class frmMain : public QWidget {
    Q_OBJECT
public:
    /// Designed caption; the update notice may append its suffix.
    static inline const QString DesignCaption = QStringLiteral("Ferncastle v2.0");

    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    /// The load sequence; `progress` receives the splash bar's width in twips at each step.
    void Form_Load(const std::function<void(int)> &progress = {});

    /// What ends the process when the window closes (tests replace it).
    void setProcessEnder(std::function<void()> ender) { processEnder_ = std::move(ender); }

    /// The stock column with the portfolios; the controls below named like its own are its.
    StockColumnWidget *stockColumn = nullptr;
    /// The web area with the tabs; TabWeb, TWeb and WebB below are its.
    WebAreaWidget *webArea = nullptr;

    // Controls, by their designed names.
    ClickLabel *Label1 = nullptr;
    QLineEdit *txtStock = nullptr;
    QListWidget *List1 = nullptr;
    ClickLabel *lblPort = nullptr;
    QVector<ClickLabel *> lblListNum;
    QFrame *fraLeft = nullptr;
    QFrame *fraRight = nullptr;
    QFrame *fraTop = nullptr;
    NavButtonBar *picNavBar = nullptr;
    QVector<QToolButton *> picNav;
    QMap<int, ClickLabel *> lbllink;
    QTabWidget *TabWeb = nullptr;
    QVector<Browser *> TWeb;
    Browser *WebB = nullptr;
    QLabel *WebStatus = nullptr;
    QLabel *lblStat = nullptr;
    StatusPanelBar *StatusPanel = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *Timer4 = nullptr;
    QTimer *timAE = nullptr;

    /// The stock column's portfolios.
    PortfolioController *portfolios = nullptr;
    /// Folds the side panels away and brings one back at the window's edge.
    ActiveEdges *edges = nullptr;
    /// Blinks the "MultiLink" link while a Multi Link is collected.
    LinkBlinker *multiLinkBlinker = nullptr;
    /// The custom link slots 101 to 170, their menu and properties dialog.
    CustomLinkPanel *customLinks = nullptr;
    /// Collects, stores and shows Multi Links.
    MultiLinkRecorder *multiLinks = nullptr;
    /// The six index quotes on the status bar, fetched by Timer1.
    IndexQuoteBar *quoteBar = nullptr;
    /// The Query Portfolio menu and the portfolio view repeat.
    PortfolioQueryMenu *portfolioQuery = nullptr;
    /// The stock list's report commands.
    PortfolioReportCommands *reports = nullptr;
    /// The quick-open box of Ctrl+K.
    QuickOpenLauncher *quickOpen = nullptr;

    /// The status-line hint of each link, indexed like lbllink (built by LoadTipz).
    QVector<QString> LinkTips;

    /// Whether the update check had to ask the fallback server, so the new sites come from it.
    bool usedFallbackServer() const { return usedFallbackServer_; }

    /// The browser of the current tab.
    Browser *currentBrowser() const;
    /// The link-click operation with what the last clicks left, and its actions by name.
    LinkDispatcher &linkDispatcher() const { return *dispatcher; }
    /// The window's link host, with the menus a link opens.
    const MainWindowLinkHost &links() const { return *linkHost; }
    /// The one operation that opens every link of the panel.
    void lbllink_Click(int index);
    /// What the stock list's hover calls ticker link `index`: its hint, else its caption.
    QString tickerLinkName(int index) const;
    /// Sends the broker browser behind the tabs and clears BrokerInFront.
    void sendBrokerBehind();

    /// The resize logic: lays every control out for the window's present size.
    void Form_Resize();
    /// Fits the current tab's browser, and the broker browser over it, to the tab area.
    void SizeWebs();
    /// Enables the links, selectors, list, entry box, remove label, tabs and buttons.
    void EnableLinks();
    /// Moves the links' designed tooltips into LinkTips.
    void LoadTipz();
    /// Reads the last link check again, so that the hints of the links that failed then say so.
    void ShowLinkCheckResults();
    /// The status-line hint of link `index`: its entry of LinkTips, followed by a word on the
    /// last link check when it failed then.
    QString linkTip(int index) const;
    /// The status-line hint; never shown over a load in progress.
    void ShowTip(const QString &text);
    /// Applies the colour groups to the window's controls.
    void ColorConfig();
    /// Opens the Daily Reminders when today has one.
    void CheckReminders();
    /// The Daily Reminders dialog, modal.
    void showReminders();
    /// Ticker Scan on the page in front, then the current portfolio again, stored with what was
    /// added.
    void mnuImptTick_Click();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createStockColumn();
    void createLinkPanels();
    ClickLabel *createLinkLabel(int index, QWidget *parent);
    void createWebArea();
    void createQuoteBar();
    void createWorkspace();
    void createDispatch();
    void createPages();
    void connectParts(LinkPanelMouse *mouse);
    void layOutPanel(Panel panel, QWidget *frame, int left, int width, CaptionWidths &widths);
    QList<QPair<int, QRect>> customLinkPlaces() const;
    void reportStartupProblems();
    void restoreCustomLinks();
    void DailyUpdateCheck(const std::function<void(int)> &progress);
    void paintOnceStartPagesAsk();
    void keepEntryFocusThroughStartPages();
    void Form_QueryUnload();

    std::function<void()> processEnder_;
    bool usedFallbackServer_ = false;
    LinkCheckRecord lastLinkCheck_;
    std::unique_ptr<MainWindowLinkHost> linkHost;
    std::unique_ptr<LinkDispatcher> dispatcher;
    /// Declared after the wizards' owner, so it ends the session while they are still open.
    std::unique_ptr<SessionKeeper> session_;
};
