#include "app/frmmain.h"

#include "app/indexquotebar.h"
#include "app/mainlayout.h"
#include "app/mainwindowkeys.h"
#include "app/mainwindowlinkhost.h"
#include "app/quickopenlauncher.h"
#include "app/sessionkeeper.h"
#include "app/statuspanelbar.h"
#include "app/updatecheck.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/cursors.h"
#include "base/progressbar.h"
#include "base/promptservice.h"
#include "base/settingsstore.h"
#include "base/siteconfig.h"
#include "base/twips.h"
#include "base/windowposition.h"
#include "colours/groupcolours.h"
#include "links/customlinkpanel.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatcher.h"
#include "links/linkpanelmouse.h"
#include "links/linkpanelwidget.h"
#include "links/mainframeaccessible.h"
#include "links/multilinkrecorder.h"
#include "pages/portfolioquerymenu.h"
#include "pages/portfolioreportcommands.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliofilecommands.h"
#include "portfolio/stockcolumnwidget.h"
#include "portfolio/stocklistmenu.h"
#include "tools/frmremind.h"
#include "tools/frmticimport.h"
#include "tools/linkcheckrecord.h"
#include "tools/reminders.h"
#include "web/activeedges.h"
#include "web/browser.h"
#include "web/browsercommands.h"
#include "web/browserstatus.h"
#include "web/firstrequestwatch.h"
#include "web/linkblinker.h"
#include "web/navbuttonbar.h"
#include "web/navigationhook.h"
#include "web/pagefetcher.h"
#include "web/webareawidget.h"
#include "web/webprofile.h"
#include "web/webtabs.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {
/// The update notice must never hold start-up up for long.
constexpr int UpdateFetchTimeoutMs = 4500;
constexpr int StatusBarHeight = 225;
/// The longest the window's first frame waits for the start pages to send their requests.
constexpr int FirstFrameWaitMs = 100;
// The status line's own ground: dark enough for its light text ("fWS"; white reads at 6:1),
// light and grey enough for the dark blue progress bar ("bWS") to stand out over it.
const QColor StatusLineBackground(0x60, 0x60, 0x60);
/// A part of the window under the name tests find it by.
template <typename Part> Part *withName(Part *part, const char *name) {
    part->setObjectName(name);
    return part;
}
} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
    , processEnder_([] { QCoreApplication::exit(0); }) {
    MainFrameAccessible::install();
    setObjectName("frmMain");
    setWindowTitle(DesignCaption);
    createControls();
    new MainWindowKeys(*this);
}

frmMain::~frmMain() = default;

void frmMain::createControls() {
    // The web engine first: it takes longest to start, and its helper processes come up while
    // the window is built.
    WebProfile::instance();
    // Small, even type, as the panels' narrow columns were designed for.
    QFont panelFont = font();
    panelFont.setPointSizeF(7.5);
    setFont(panelFont);
    setMouseTracking(true);

    createStockColumn();
    createLinkPanels();
    createWebArea();
    createWorkspace();
    createQuoteBar();
    createPages();
    createDispatch();
}

void frmMain::createPages() {
    portfolioQuery = withName(new PortfolioQueryMenu(*webArea_->tabs(), this), "portfolioQuery");
    connect(portfolioQuery, &PortfolioQueryMenu::titleRequested, this, &QWidget::setWindowTitle);
    connect(portfolios, &PortfolioController::portViewRepeatRequested, portfolioQuery,
            &PortfolioQueryMenu::repeatLastView);
    auto *reports = new PortfolioReportCommands(*webArea_->tabs(), this);
    StockListMenu *listMenu = portfolios->stockListMenu();
    connect(listMenu, &StockListMenu::viewReportChosen, reports,
            &PortfolioReportCommands::mnuViewPort_Click);
    connect(listMenu, &StockListMenu::printReportChosen, reports,
            &PortfolioReportCommands::mnuPrintPort_Click);
}

void frmMain::createDispatch() {
    linkHost = std::make_unique<MainWindowLinkHost>(*this);
    QList<QWidget *> webControls = {TabWeb};
    for (QToolButton *button : std::as_const(picNav))
        webControls << button;
    multiLinks = withName(
        new MultiLinkRecorder(*linkPanel_, webControls, multiLinkBlinker, *linkHost, this),
        "multiLinks");
    dispatcher = std::make_unique<LinkDispatcher>(*linkHost, *multiLinks);
    auto *mouse = new LinkPanelMouse(*dispatcher, *linkHost, *multiLinks, this);
    mouse->attach(*linkPanel_);
    customLinks =
        withName(new CustomLinkPanel(*linkPanel_, *linkHost, *multiLinks, this), "customLinks");
    new QuickOpenLauncher(*this, *linkHost);
    connectParts(mouse);
}

void frmMain::connectParts(LinkPanelMouse *mouse) {
    connect(portfolios, &PortfolioController::lastTickerLinkRequested, this,
            [this] { dispatcher->openForListRow(dispatcher->LastTickerLink()); });
    connect(portfolios, &PortfolioController::hintRequested, this, &frmMain::ShowTip);
    connect(portfolios, &PortfolioController::relayoutRequested, this, &frmMain::Form_Resize);
    connect(portfolios, &PortfolioController::userActive, edges, &ActiveEdges::restartEdgeTimer);
    connect(portfolios->stockListMenu(), &StockListMenu::tickerScanChosen, this,
            &frmMain::mnuImptTick_Click);
    connect(new PortfolioFileCommands(portfolios, this), &PortfolioFileCommands::hintRequested,
            this, &frmMain::ShowTip);

    WebTabs *tabs = webArea_->tabs();
    BrowserCommands *commands = webArea_->commands();
    connect(tabs, &WebTabs::hintRequested, this, &frmMain::ShowTip);
    connect(tabs, &WebTabs::tabRowPressed, edges, &ActiveEdges::foldAndStopTimer);
    connect(commands, &BrowserCommands::linkClickRequested, this, &frmMain::lbllink_Click);
    connect(commands, &BrowserCommands::titleRequested, this, &frmMain::setWindowTitle);
    connect(picNavBar, &NavButtonBar::clicked, commands, &BrowserCommands::picNav_Click);
    connect(picNavBar, &NavButtonBar::hintRequested, this, &frmMain::ShowTip);
    connect(edges, &ActiveEdges::relayoutRequested, this, &frmMain::Form_Resize);
    connect(quoteBar, &IndexQuoteBar::hintRequested, this, &frmMain::ShowTip);
    connect(quoteBar, &IndexQuoteBar::fullQuoteRequested, this, [this](const QString &address) {
        sendBrokerBehind();
        currentBrowser()->navigate(address);
    });

    connect(mouse, &LinkPanelMouse::tipRequested, this,
            [this](int index) { ShowTip(linkPanel_->hint(index)); });
    connect(mouse, &LinkPanelMouse::userActive, edges, &ActiveEdges::restartEdgeTimer);

    connect(multiLinks, &MultiLinkRecorder::collectingChanged, edges, &ActiveEdges::setHeld);
    connect(multiLinks, &MultiLinkRecorder::controlsRestoreRequested, this, [this] {
        ColorConfig();
        customLinks->restoreColours();
        EnableLinks();
    });
    connect(customLinks, &CustomLinkPanel::linkClickRequested, this, &frmMain::lbllink_Click);

    // What a navigation of the tabs or the broker meets, in this order: a Multi Link being
    // collected takes the current tab's page as a frame, the side panels fold, the research
    // address a ticker link asked for is remembered, and a page asked for in a new window goes
    // there instead.
    NavigationHook *hook = webArea_->hook();
    hook->addStep([this](NavigationRequest &request) { multiLinks->takeFrame(request); });
    hook->addStep([this](const NavigationRequest &) { edges->foldForPage(); });
    hook->addSwitchSteps();

    dispatcher->addAction("reminders", [this](const LinkDispatcher::Click &) { showReminders(); });
    dispatcher->addAction("browserSetup",
                          [this](const LinkDispatcher::Click &) { linkHost->showBrowserSetup(); });
    dispatcher->addAction("navigate", [this](const LinkDispatcher::Click &) {
        linkHost->runBrowserCommand(LinkCatalogue::Navigate);
    });
    dispatcher->addAction(
        "multiLink", [this](const LinkDispatcher::Click &click) { multiLinks->run(click.ticker); });
    const auto tickerLinkUsed = [this](int slot) { dispatcher->setLastTickerLink(slot); };
    connect(customLinks, &CustomLinkPanel::tickerLinkUsed, this, tickerLinkUsed);
    connect(multiLinks, &MultiLinkRecorder::tickerLinkUsed, this, tickerLinkUsed);
}

void frmMain::lbllink_Click(int index) {
    dispatcher->lbllink_Click(index);
}

void frmMain::createWorkspace() {
    new BrowserStatus(*webArea_->tabs(), WebStatus, lblStat, StatusPanel->padlock(), this);
    edges = withName(new ActiveEdges({fraRight},
                                     {fraLeft, lblListNum[0], List1, lblPort, txtStock, Label1},
                                     this),
                     "edges");
    edges->watchSurface(this);
    multiLinkBlinker = new LinkBlinker(linkPanel_->label(LinkCatalogue::MultiLink), this);
}

void frmMain::createStockColumn() {
    stockColumn_ = new StockColumnWidget(this);
    Label1 = stockColumn_->Label1();
    txtStock = stockColumn_->txtStock();
    List1 = stockColumn_->List1();
    lblPort = stockColumn_->lblPort();
    lblListNum = stockColumn_->lblListNum();
    portfolios = stockColumn_->portfolios();
}

void frmMain::createLinkPanels() {
    linkPanel_ = new LinkPanelWidget(this);
    fraLeft = linkPanel_->fraLeft();
    fraRight = linkPanel_->fraRight();
    fraTop = linkPanel_->fraTop();
    fraTop->installEventFilter(this);
    picNavBar = linkPanel_->picNavBar();
    for (int button = 0; button < NavButtonBar::Count; ++button)
        picNav.append(picNavBar->button(button));
}

void frmMain::createWebArea() {
    webArea_ = new WebAreaWidget(this);
    TabWeb = webArea_->TabWeb();
    TWeb = webArea_->TWeb();

    lblStat = new QLabel(this);
    lblStat->setObjectName("lblStat");
    lblStat->setAutoFillBackground(true);
    lblStat->resize(0, Twips::toPixels(240));
    WebStatus = new QLabel(this);
    WebStatus->setObjectName("WebStatus");
    // The name is left to the text, so a screen reader reads the hint or status shown.
    WebStatus->setAccessibleDescription("Status line");
    WebStatus->setTextFormat(Qt::PlainText);
    WebStatus->setAutoFillBackground(true);
    QPalette ground = WebStatus->palette();
    ground.setColor(QPalette::Window, StatusLineBackground);
    WebStatus->setPalette(ground);
    // The progress bar runs over the status line's left part.
    WebStatus->stackUnder(lblStat);
    StatusPanel = new StatusPanelBar(this);
}

void frmMain::createQuoteBar() {
    quoteBar = withName(new IndexQuoteBar(StatusPanel, {}, this), "quoteBar");
}

void frmMain::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // The window's name is its title, which Qt 6.4 changes without telling screen readers.
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void frmMain::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize() {
    if (isMinimized() || !webArea_)
        return;
    // The arithmetic counts the window's outer size with the frame it was designed with, so
    // the panels fit the same on every window manager.
    const QSizeF outer = OuterSize(this);
    LayoutInput input;
    input.outerWidth = qRound(outer.width());
    input.outerHeight = qRound(outer.height());
    input.clientWidth = input.outerWidth - DesignedFrameWidth;
    input.clientHeight = input.outerHeight - DesignedFrameHeight;
    input.rowHeight = portfolios->listRowHeight();
    input.minPortSize = PortfolioController::minPortSize();
    input.portLabels = portfolios->portLabels();
    input.leftVisible = fraLeft->isVisibleTo(this);
    input.rightVisible = fraRight->isVisibleTo(this);
    input.fraRightWidth = Twips::fromPixels(fraRight->width());
    input.topBarCustomLinks = linkPanel_->topBarCustomLinks();
    const LayoutResult layout = ComputeMainLayout(input);
    // The snapped size may be the pixel size the window has already, so no resize event would
    // follow: the layout below is for the snapped size in any case.
    if (layout.outerWidth != input.outerWidth || layout.outerHeight != input.outerHeight)
        SetOuterSize(this, QSizeF(layout.outerWidth, layout.outerHeight));
    webArea_->setGeometry(Twips::toPixels(layout.tabWeb));
    fraTop->setGeometry(Twips::toPixels(layout.fraTop));
    WebStatus->setGeometry(Twips::toPixels(layout.webStatus));
    lblStat->move(Twips::toPixels(layout.lblStatLeft), Twips::toPixels(layout.lblStatTop));
    fraRight->move(Twips::toPixels(layout.fraRightLeft), 0);
    fraLeft->move(0, Twips::toPixels(layout.fraLeftTop));
    stockColumn_->arrange(QRect(List1Left, List1Top, 1125, layout.list1Height), layout.lblPortTop,
                          layout.selectorsTop);
    linkPanel_->showCustomLinks(layout.customLinkVisible);
    StatusPanel->setGeometry(0, height() - Twips::toPixels(StatusBarHeight), width(),
                             Twips::toPixels(StatusBarHeight));
    StatusPanel->raise();
    SizeWebs();
}

void frmMain::SizeWebs() {
    webArea_->SizeWebs();
}

void frmMain::EnableLinks() {
    linkPanel_->enableLinks();
    stockColumn_->enableControls();
    TabWeb->setEnabled(true);
}

void frmMain::ShowLinkCheckResults() {
    const LinkCheckRecord lastCheck = LinkCheckRecord::read();
    linkPanel_->setTipSuffix([lastCheck](int index) {
        return lastCheck.tipSuffix((LinkCatalogue::isCustomSlot(index) ? "custom." : "link.") +
                                   QString::number(index));
    });
}

void frmMain::ShowTip(const QString &text) {
    if (!ProgressBarShowing(lblStat))
        WebStatus->setText(text);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event) {
    if (watched == fraTop && event->type() == QEvent::MouseMove)
        ShowTip(QString());
    return QWidget::eventFilter(watched, event);
}

void frmMain::ColorConfig() {
    GroupColours groups(settings());
    const auto fore = [&](const QString &code) { return groups.of(code).fore; };
    const auto back = [&](const QString &code) { return groups.of(code).back; };
    const auto paint = [](QWidget *widget, const QColor &text, const QColor &background,
                          QPalette::ColorRole textRole, QPalette::ColorRole backRole) {
        QPalette colors = widget->palette();
        colors.setColor(textRole, text);
        colors.setColor(backRole, background);
        widget->setPalette(colors);
        widget->setAutoFillBackground(true);
    };
    paint(txtStock, fore("TE"), back("TE"), QPalette::Text, QPalette::Base);
    paint(List1, fore("TL"), back("TL"), QPalette::Text, QPalette::Base);
    QPalette status = WebStatus->palette();
    status.setColor(QPalette::WindowText, fore("WS"));
    WebStatus->setPalette(status);
    paint(lblStat, lblStat->palette().color(QPalette::WindowText), back("WS"), QPalette::WindowText,
          QPalette::Window);
    portfolios->showSelectorColours();
    lblPort->setColors(fore("PN"), back("PN"));
    linkPanel_->applyColours(groups);
}

Browser *frmMain::currentBrowser() const {
    return webArea_->tabs()->currentBrowser();
}

void frmMain::sendBrokerBehind() {
    webArea_->tabs()->sendBrokerBehind();
}

void frmMain::reportStartupProblems() {
    const SettingsStore &store = settings();
    if (store.wasDamaged()) {
        const QString kept = store.damagedCopy().isEmpty()
                                 ? QString("No copy of it could be kept.")
                                 : QString("A copy of it was kept as %1.").arg(store.damagedCopy());
        prompts().message(QString("The settings file %1 could not be read as it should.\n%2\n"
                                  "The settings that could be read are used; the others are back "
                                  "to their defaults.")
                              .arg(store.fileName(), kept),
                          PromptService::Icon::Warning);
    }
    QStringList problems;
    if (!AppPaths::ensureProgramFolder())
        problems
            << QString("The program folder %1 cannot be written.").arg(AppPaths::programFolder());
    if (!store.isWritable())
        problems << QString("The settings file %1 cannot be written.").arg(store.fileName());
    if (!problems.isEmpty())
        prompts().message(problems.join("\n") + "\nChanges made in this session will not be kept.",
                          PromptService::Icon::Warning);
    const QString sitesError = SiteConfig::instance().userFileError();
    if (!sitesError.isEmpty())
        prompts().message("The site addresses in sites.json could not be read and are ignored; "
                          "the built-in addresses are used.\n" +
                              sitesError,
                          PromptService::Icon::Warning);
}

void frmMain::Form_Load(const std::function<void(int)> &progress) {
    const auto step = [&](int twips) {
        if (progress)
            progress(twips);
    };
    SettingsStore &store = settings();
    reportStartupProblems();

    const bool firstStart = store.text(Setting::First()).isEmpty();
    if (firstStart)
        store.setText(Setting::First(), "OK");
    step(300);
    RestoreWindowPosition(this, objectName());
    portfolios->restore();
    ShowBusyCursor();
    ColorConfig();
    step(600);
    restoreCustomLinks();
    for (int slot : LinkCatalogue::BrokerSlots)
        linkPanel_->label(slot)->setText(store.text(Setting::TBroker(slot)));
    step(900);

    DailyUpdateCheck(step);

    step(2100);
    webArea_->tabs()->restore();
    session_ = std::make_unique<SessionKeeper>(*webArea_->tabs(), linkHost->wizards(), firstStart);
    session_->openFirstPages();

    edges->foldAtStartup();
    step(2400);
    step(2700);
    linkHost->newSites().GetNewSites(usedFallbackServer_ ? "Local" : "Server");
    EnableLinks();
    portfolios->lblListNum_Click(portfolios->currentPortfolio() - 1);
    linkPanel_->loadTips();
    ShowLinkCheckResults();
    portfolios->setLastTickerLinkName(linkPanel_->linkName(dispatcher->LastTickerLink()));

    if (firstStart)
        portfolios->addFirstStartTickers();
    step(3000);

    quoteBar->start();
    ShowNormalCursor();
    sendBrokerBehind();
    paintOnceStartPagesAsk();
    if (store.number(Setting::WindowMaximized(objectName())) == 1)
        showMaximized();
    else
        show();
    CheckReminders();
    if (txtStock->isVisible() && txtStock->isEnabled()) {
        txtStock->setFocus();
        keepEntryFocusThroughStartPages();
    }
    session_->finishStart();
}

void frmMain::CheckReminders() {
    if (Reminders::hasReminder(QDate::currentDate()))
        showReminders();
}

void frmMain::showReminders() {
    frmRemind dialog(this);
    dialog.exec();
}

void frmMain::mnuImptTick_Click() {
    frmTicImport dialog(webArea_->tabs()->frontBrowser(), portfolios->currentPortfolio(), this);
    connect(&dialog, &frmTicImport::tickersSent, portfolios, &PortfolioController::addTickers);
    dialog.exec();
    portfolios->lblListNum_Click(portfolios->currentPortfolio() - 1);
}

void frmMain::paintOnceStartPagesAsk() {
    // Painting two hundred labels takes the thread the start pages need to send their requests:
    // the window's first frame waits until one of them has asked for its page, a moment at most.
    QList<Browser *> loading;
    for (Browser *browser : std::as_const(TWeb))
        if (browser->busy())
            loading << browser;
    if (loading.isEmpty())
        return;
    setUpdatesEnabled(false);
    const auto paint = [this] {
        if (!updatesEnabled())
            setUpdatesEnabled(true);
    };
    for (Browser *browser : std::as_const(loading))
        connect(new FirstRequestWatch(browser), &FirstRequestWatch::requestSent, this, paint);
    QTimer::singleShot(FirstFrameWaitMs, this, paint);
}

void frmMain::keepEntryFocusThroughStartPages() {
    // The user types a ticker first: a start page that pulls the focus into its view while it
    // loads gives it back when its load ends. Pages loaded later keep what they take.
    for (Browser *browser : std::as_const(TWeb)) {
        if (!browser->busy())
            continue;
        connect(
            browser, &Browser::loadEnded, txtStock,
            [this, browser] {
                const QWidget *focused = focusWidget();
                if (focused && (focused == browser || browser->isAncestorOf(focused)) &&
                    txtStock->isVisible() && txtStock->isEnabled())
                    txtStock->setFocus();
            },
            Qt::SingleShotConnection);
    }
}

void frmMain::restoreCustomLinks() {
    customLinks->restore();
}

void frmMain::DailyUpdateCheck(const std::function<void(int)> &progress) {
    UpdateCheck check(settings(), QDate::currentDate());
    const SiteConfig &sites = SiteConfig::instance();
    check.fetchNotice(
        sites.value("OwnSiteBase"), sites.value("OwnSiteFallbackBase"),
        [](const QString &address) { return FetchPageHtml(address, UpdateFetchTimeoutMs); });
    usedFallbackServer_ = check.usedFallbackServer();
    progress(1200);
    setWindowTitle(windowTitle() + check.apply());
    progress(1500);
    progress(1800);
}

void frmMain::closeEvent(QCloseEvent *event) {
    Form_QueryUnload();
    event->accept();
}

void frmMain::Form_QueryUnload() {
    portfolios->storeCurrentPortfolio();
    SaveWindowPosition(this, objectName());
    settings().setNumber(Setting::WindowMaximized(objectName()), isMaximized() ? 1 : 0);
    if (session_)
        session_->end();
    if (processEnder_)
        processEnder_();
}
