#include "app/frmmain.h"

#include "app/captionwidths.h"
#include "app/indexquotebar.h"
#include "app/linklabelrow.h"
#include "app/mainframeaccessible.h"
#include "app/mainlayout.h"
#include "app/mainwindowkeys.h"
#include "app/mainwindowlinkhost.h"
#include "app/panelarrangement.h"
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
#include "colours/colorvalue.h"
#include "colours/colourgroups.h"
#include "colours/colourkeys.h"
#include "links/customlinkpanel.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatcher.h"
#include "links/linkpanelmouse.h"
#include "links/multilinkrecorder.h"
#include "pages/portfolioquerymenu.h"
#include "pages/portfolioreportcommands.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliofilecommands.h"
#include "portfolio/stockcolumnwidget.h"
#include "portfolio/stocklistmenu.h"
#include "tools/frmremind.h"
#include "tools/frmticimport.h"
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
#include "web/tabautorefresh.h"
#include "web/webareawidget.h"
#include "web/webprofile.h"
#include "web/webtabs.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QHash>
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
// Top-bar custom slots: nine to a row, 960 twips apart, ending where the window's own three
// (at 19080, 20040 and 21000) begin.
constexpr int CustomStep = 960;
constexpr int CustomWidth = 945;
constexpr int TopCustomStart = 19080 - 1110 - 9 * CustomStep;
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
    portfolioQuery = new PortfolioQueryMenu(*webArea->tabs(), this);
    connect(portfolioQuery, &PortfolioQueryMenu::titleRequested, this, &QWidget::setWindowTitle);
    connect(portfolios, &PortfolioController::portViewRepeatRequested, portfolioQuery,
            &PortfolioQueryMenu::repeatLastView);
    reports = new PortfolioReportCommands(*webArea->tabs(), this);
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
    multiLinks = new MultiLinkRecorder(lbllink, webControls, multiLinkBlinker, *linkHost, this);
    dispatcher = std::make_unique<LinkDispatcher>(*linkHost, *multiLinks);
    auto *mouse = new LinkPanelMouse(*dispatcher, *linkHost, *multiLinks, this);
    for (auto it = lbllink.begin(); it != lbllink.end(); ++it)
        mouse->attach(it.key(), it.value());
    customLinks = new CustomLinkPanel(lbllink, *linkHost, *multiLinks, this);
    quickOpen = new QuickOpenLauncher(*this, *linkHost);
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

    WebTabs *tabs = webArea->tabs();
    BrowserCommands *commands = webArea->commands();
    connect(tabs, &WebTabs::hintRequested, this, &frmMain::ShowTip);
    connect(tabs, &WebTabs::tabRowPressed, edges, &ActiveEdges::foldAndStopTimer);
    connect(webArea->hook(), &NavigationHook::foldRequested, edges, &ActiveEdges::fold);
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
            [this](int index) { ShowTip(linkTip(index)); });
    connect(mouse, &LinkPanelMouse::userActive, edges, &ActiveEdges::restartEdgeTimer);

    connect(webArea->hook(), &NavigationHook::multiLinkFrameCaptured, multiLinks,
            &MultiLinkRecorder::captureFrame);
    connect(multiLinks, &MultiLinkRecorder::collectingChanged, webArea->hook(),
            &NavigationHook::setCollecting);
    connect(multiLinks, &MultiLinkRecorder::collectingChanged, edges, &ActiveEdges::setHeld);
    connect(multiLinks, &MultiLinkRecorder::controlsRestoreRequested, this, [this] {
        ColorConfig();
        customLinks->restoreColours();
        EnableLinks();
    });
    connect(customLinks, &CustomLinkPanel::linkClickRequested, this, &frmMain::lbllink_Click);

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

QString frmMain::tickerLinkName(int index) const {
    const QString tip = LinkTips.value(index);
    if (!tip.trimmed().isEmpty())
        return tip;
    const ClickLabel *label = lbllink.value(index);
    return label ? label->text() : QString();
}

void frmMain::lbllink_Click(int index) {
    dispatcher->lbllink_Click(index);
}

void frmMain::createWorkspace() {
    new BrowserStatus(*webArea->tabs(), WebStatus, lblStat, StatusPanel->padlock(), this);
    edges = new ActiveEdges({fraRight}, {fraLeft, lblListNum[0], List1, lblPort, txtStock, Label1},
                            this);
    edges->watchSurface(this);
    multiLinkBlinker = new LinkBlinker(lbllink.value(LinkCatalogue::MultiLink), this);
    Timer3 = webArea->tabs()->autoRefresh()->timer();
    Timer4 = multiLinkBlinker->timer();
    timAE = edges->edgeTimer();
}

void frmMain::createStockColumn() {
    stockColumn = new StockColumnWidget(this);
    Label1 = stockColumn->Label1();
    txtStock = stockColumn->txtStock();
    List1 = stockColumn->List1();
    lblPort = stockColumn->lblPort();
    lblListNum = stockColumn->lblListNum();
    portfolios = stockColumn->portfolios();
}

ClickLabel *frmMain::createLinkLabel(int index, QWidget *parent) {
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    const QString caption = entry ? entry->caption : QString();
    auto *label = new ClickLabel(caption, parent);
    label->setObjectName(QString("lbllink%1").arg(index));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // A captioned label is named by its caption, which may change (custom links, brokers).
    if (caption.isEmpty() && entry)
        label->setAccessibleName(entry->roleName);
    if (entry && !LinkCatalogue::isCustomSlot(index))
        label->setToolTip(entry->tip);
    label->setEnabled(false);
    label->setCursor(Qt::PointingHandCursor);
    lbllink.insert(index, label);
    return label;
}

void frmMain::layOutPanel(Panel panel, QWidget *frame, int left, int width, CaptionWidths &widths) {
    QMap<int, QList<QLabel *>> rows;
    QMap<int, int> rowHeights;
    QMap<int, int> customsInRow;
    for (const LabelPlace &place : PanelLabels(panel)) {
        ClickLabel *label = lbllink.value(place.index);
        if (!label)
            label = createLinkLabel(place.index, frame);
        const int height = Twips::toPixels(place.height);
        if (LinkCatalogue::isCustomSlot(place.index) && panel != Panel::Right) {
            // Custom slots of the top rows stand at fixed steps, so the rule that hides them
            // from the right as the window narrows sees the same places on every screen.
            const int slotLeft = place.left >= 0
                                     ? place.left
                                     : TopCustomStart + customsInRow[place.top]++ * CustomStep;
            label->setGeometry(Twips::toPixels(slotLeft), Twips::toPixels(place.top),
                               Twips::toPixels(CustomWidth), height);
            continue;
        }
        if (place.width > 0 && place.left < 0) {
            // Caption-less command labels: one row of fixed widths behind the panels.
            label->setGeometry(Twips::toPixels(place.order * place.width),
                               Twips::toPixels(place.top), Twips::toPixels(place.width), height);
            label->lower();
            // The navigation buttons stand for them on screen and for screen readers.
            MainFrameAccessible::leaveOut(label);
            continue;
        }
        rows[place.top].append(label);
        rowHeights[place.top] = qMax(rowHeights.value(place.top), height);
    }
    const auto spread = [&] {
        for (auto row = rows.begin(); row != rows.end(); ++row)
            SpreadRow(row.value(), widths, Twips::toPixels(left), Twips::toPixels(row.key()),
                      Twips::toPixels(width), rowHeights.value(row.key()));
    };
    spread();
    // A row that needed smaller type gives it to the whole panel, so its rows read alike.
    double smallest = font().pointSizeF();
    for (const QList<QLabel *> &row : std::as_const(rows))
        for (const QLabel *label : row)
            smallest = qMin(smallest, label->font().pointSizeF());
    if (smallest < font().pointSizeF()) {
        for (const QList<QLabel *> &row : std::as_const(rows))
            for (QLabel *label : row) {
                QFont smaller = label->font();
                smaller.setPointSizeF(smallest);
                label->setFont(smaller);
            }
        spread();
    }
}

void frmMain::createLinkPanels() {
    fraLeft = new QFrame(this);
    fraLeft->setObjectName("fraLeft");
    fraRight = new QFrame(this);
    fraRight->setObjectName("fraRight");
    fraTop = new QFrame(this);
    fraTop->setObjectName("fraTop");
    fraTop->setMouseTracking(true);
    fraTop->installEventFilter(this);

    picNavBar = new NavButtonBar(fraTop);
    picNavBar->setGeometry(0, 0, picNavBar->sizeHint().width(), Twips::toPixels(405));
    for (int button = 0; button < NavButtonBar::Count; ++button) {
        picNavBar->button(button)->setEnabled(false);
        picNav.append(picNavBar->button(button));
    }

    CaptionWidths widths;
    layOutPanel(Panel::Left, fraLeft, 0, 1130, widths);
    layOutPanel(Panel::Right, fraRight, 0, 1095, widths);
    const int linksLeft = Twips::fromPixels(picNavBar->geometry().right() + 4);
    layOutPanel(Panel::Top, fraTop, linksLeft, TopCustomStart - 60 - linksLeft, widths);
    layOutPanel(Panel::Window, this, 0, 0, widths);
    fraLeft->resize(Twips::toPixels(1130), fraLeft->childrenRect().bottom() + 1);
    fraRight->resize(Twips::toPixels(1095), fraRight->childrenRect().bottom() + 1);
}

void frmMain::createWebArea() {
    webArea = new WebAreaWidget(this);
    TabWeb = webArea->TabWeb();
    TWeb = webArea->TWeb();
    WebB = webArea->WebB();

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
    quoteBar = new IndexQuoteBar(StatusPanel, {}, this);
    Timer1 = quoteBar->timer();
}

QList<QPair<int, QRect>> frmMain::customLinkPlaces() const {
    QList<QPair<int, QRect>> places;
    for (Panel panel : {Panel::Top, Panel::Window})
        for (const LabelPlace &place : PanelLabels(panel))
            if (const ClickLabel *label = lbllink.value(place.index);
                label && LinkCatalogue::isCustomSlot(place.index))
                places.append({place.index, Twips::fromPixels(label->geometry())});
    return places;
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
    if (isMinimized() || !webArea)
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
    input.topBarCustomLinks = customLinkPlaces();
    const LayoutResult layout = ComputeMainLayout(input);
    // The snapped size may be the pixel size the window has already, so no resize event would
    // follow: the layout below is for the snapped size in any case.
    if (layout.outerWidth != input.outerWidth || layout.outerHeight != input.outerHeight)
        SetOuterSize(this, QSizeF(layout.outerWidth, layout.outerHeight));
    webArea->setGeometry(Twips::toPixels(layout.tabWeb));
    fraTop->setGeometry(Twips::toPixels(layout.fraTop));
    WebStatus->setGeometry(Twips::toPixels(layout.webStatus));
    lblStat->move(Twips::toPixels(layout.lblStatLeft), Twips::toPixels(layout.lblStatTop));
    fraRight->move(Twips::toPixels(layout.fraRightLeft), 0);
    fraLeft->move(0, Twips::toPixels(layout.fraLeftTop));
    stockColumn->arrange(QRect(List1Left, List1Top, 1125, layout.list1Height), layout.lblPortTop,
                         layout.selectorsTop);
    for (auto it = layout.customLinkVisible.begin(); it != layout.customLinkVisible.end(); ++it)
        if (ClickLabel *label = lbllink.value(it.key()))
            label->setVisible(it.value());
    StatusPanel->setGeometry(0, height() - Twips::toPixels(StatusBarHeight), width(),
                             Twips::toPixels(StatusBarHeight));
    StatusPanel->raise();
    SizeWebs();
}

void frmMain::SizeWebs() {
    webArea->SizeWebs();
}

void frmMain::EnableLinks() {
    for (ClickLabel *label : std::as_const(lbllink))
        label->setEnabled(true);
    stockColumn->enableControls();
    TabWeb->setEnabled(true);
    for (QToolButton *button : std::as_const(picNav))
        button->setEnabled(true);
}

void frmMain::LoadTipz() {
    LinkTips = QVector<QString>(LinkCatalogue::HighestIndex + 1);
    for (auto it = lbllink.begin(); it != lbllink.end(); ++it) {
        ClickLabel *label = it.value();
        if (LinkCatalogue::isCustomSlot(it.key())) {
            LinkTips[it.key()] = label->text();
        } else {
            LinkTips[it.key()] = label->toolTip();
            label->setToolTip(QString());
        }
    }
    ShowLinkCheckResults();
}

void frmMain::ShowLinkCheckResults() {
    lastLinkCheck_ = LinkCheckRecord::read();
    // The tip leaves the pop-up but stays what a screen reader tells of the link.
    for (auto it = lbllink.begin(); it != lbllink.end(); ++it)
        if (!LinkCatalogue::isCustomSlot(it.key()))
            it.value()->setAccessibleDescription(linkTip(it.key()));
}

QString frmMain::linkTip(int index) const {
    const QString tip = LinkTips.value(index);
    const QString failed = lastLinkCheck_.tipSuffix(
        (LinkCatalogue::isCustomSlot(index) ? "custom." : "link.") + QString::number(index));
    return failed.isEmpty() ? tip : tip + ' ' + failed;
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
    const SettingsStore &store = settings();
    // Each group's two colours are read once, though two hundred labels take them.
    QHash<QString, DrawnColours> groups;
    const auto colours = [&](const QString &code) -> const DrawnColours & {
        auto known = groups.find(code);
        if (known == groups.end())
            known = groups.insert(code, ColoursFromValues(store.number(Setting::ColorFore(code)),
                                                          store.number(Setting::ColorBack(code))));
        return *known;
    };
    const auto fore = [&](const QString &code) { return colours(code).fore; };
    const auto back = [&](const QString &code) { return colours(code).back; };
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
    for (auto it = lbllink.begin(); it != lbllink.end(); ++it) {
        const LinkEntry *entry = LinkCatalogue::instance().entry(it.key());
        const QString group = ColourGroups::linkGroup(
            entry ? entry->tag : QString(), LinkCatalogue::isCustomSlot(it.key()),
            it.value()->text() == Setting::CustomT(it.key()).defaultValue);
        if (!group.isEmpty())
            it.value()->setColors(fore(group), back(group));
    }
}

Browser *frmMain::currentBrowser() const {
    return webArea->tabs()->currentBrowser();
}

void frmMain::sendBrokerBehind() {
    webArea->tabs()->sendBrokerBehind();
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
        lbllink.value(slot)->setText(store.text(Setting::TBroker(slot)));
    step(900);

    DailyUpdateCheck(step);

    step(2100);
    webArea->tabs()->restore();
    session_ = std::make_unique<SessionKeeper>(*webArea->tabs(), linkHost->wizards(), firstStart);
    session_->openFirstPages();

    edges->foldAtStartup();
    step(2400);
    step(2700);
    linkHost->newSites().GetNewSites(usedFallbackServer_ ? "Local" : "Server");
    EnableLinks();
    portfolios->lblListNum_Click(portfolios->currentPortfolio() - 1);
    LoadTipz();
    portfolios->setLastTickerLinkName(tickerLinkName(dispatcher->LastTickerLink()));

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
    frmTicImport dialog(webArea->tabs()->frontBrowser(), portfolios->currentPortfolio(), this);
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
