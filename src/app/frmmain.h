#pragma once

#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class ActiveEdges;
class Browser;
class ClickLabel;
class IndexQuoteBar;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;
class CustomLinkPanel;
class LinkBlinker;
class LinkDispatcher;
class LinkPanelMouse;
class LinkPanelWidget;
class MainWindowLinkHost;
class MultiLinkRecorder;
class NavButtonBar;
class PortfolioController;
class PortfolioQueryMenu;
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

    /// Whether the update check had to ask the fallback server, so the new sites come from it.
    bool usedFallbackServer() const { return usedFallbackServer_; }

    /// The browser of the current tab.
    Browser *currentBrowser() const;
    /// The link-click operation with what the last clicks left, and its actions by name.
    LinkDispatcher &linkDispatcher() const { return *dispatcher; }
    /// The window's link host, with the menus a link opens.
    const MainWindowLinkHost &links() const { return *linkHost; }
    /// The stock column: the entry box, the stock list, the selectors and the portfolios.
    StockColumnWidget &stockColumn() const { return *stockColumn_; }
    /// The web area: the tabs, the broker browser and the commands on them.
    WebAreaWidget &webArea() const { return *webArea_; }
    /// The link panel: the link labels in their frames, their tips, enabling and colours.
    LinkPanelWidget &linkPanel() const { return *linkPanel_; }
    /// The navigation buttons of the top bar.
    NavButtonBar &navButtons() const { return *picNavBar; }
    /// The one operation that opens every link of the panel.
    void lbllink_Click(int index);
    /// Sends the broker browser behind the tabs and clears BrokerInFront.
    void sendBrokerBehind();

    /// The resize logic: lays every control out for the window's present size.
    void Form_Resize();
    /// Fits the current tab's browser, and the broker browser over it, to the tab area.
    void SizeWebs();
    /// Enables the links, selectors, list, entry box, remove label, tabs and buttons.
    void EnableLinks();
    /// Reads the last link check again, so that the hints of the links that failed then say so.
    void ShowLinkCheckResults();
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
    // The link host is the window's own side of the links: the parts it answers with (the edges,
    // Multi Links, custom links, portfolio query) are built around it, so it reads them here.
    friend class MainWindowLinkHost;

    /// The stock column; Label1 to lblListNum and portfolios below are its.
    StockColumnWidget *stockColumn_ = nullptr;
    /// The web area; TabWeb and TWeb below are its.
    WebAreaWidget *webArea_ = nullptr;
    /// The link panel; the frames and navigation buttons below are its.
    LinkPanelWidget *linkPanel_ = nullptr;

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
    QTabWidget *TabWeb = nullptr;
    QVector<Browser *> TWeb;
    QLabel *WebStatus = nullptr;
    QLabel *lblStat = nullptr;
    StatusPanelBar *StatusPanel = nullptr;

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

    void createControls();
    void createStockColumn();
    void createLinkPanels();
    void createWebArea();
    void createQuoteBar();
    void createWorkspace();
    void createDispatch();
    void createPages();
    void connectParts(LinkPanelMouse *mouse);
    void reportStartupProblems();
    void restoreCustomLinks();
    void DailyUpdateCheck(const std::function<void(int)> &progress);
    void paintOnceStartPagesAsk();
    void keepEntryFocusThroughStartPages();
    void Form_QueryUnload();

    std::function<void()> processEnder_;
    bool usedFallbackServer_ = false;
    std::unique_ptr<MainWindowLinkHost> linkHost;
    std::unique_ptr<LinkDispatcher> dispatcher;
    /// Declared after the wizards' owner, so it ends the session while they are still open.
    std::unique_ptr<SessionKeeper> session_;
};
