#include "uitestmain.h"

#include "app/frmmain.h"
#include "app/indexquotebar.h"
#include "app/statuspanelbar.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "base/twips.h"
#include "fixtureserver.h"
#include "linklabels.h"
#include "links/linkcatalogue.h"
#include "links/linkpanelwidget.h"
#include "links/panelarrangement.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/stockcolumnwidget.h"
#include "scriptedprompts.h"
#include "web/activeedges.h"
#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {
using TestSupport::named;
using TestSupport::numbered;
/// What a screen reader reads of the control: its name, description or value.
QString accessibleText(QObject *control, QAccessible::Text text = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(control)->text(text);
}

QString accessibleName(QWidget *widget) {
    return accessibleText(widget);
}

/// The contrast ratio of two colours as accessibility guidelines measure it (1 to 21).
double Contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}
} // namespace

/// The main window's controls as a user meets them after start-up.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyCaptionedLinkStandsInItsPanel();
    void controlsAreEnabledAfterStartUp();
    void linkTipGoesToTheStatusLine();
    void linkTipWaitsWhileAPageLoads();
    void builtInLinksShowNoToolTip();
    void customSlotTipIsItsStartUpCaption();
    void topFrameClearsTheHint();
    void everyControlHasAnAccessibleName();
    void changingLabelsReadTheirText();
    void linkLabelsReadCaptionAndTip_data();
    void linkLabelsReadCaptionAndTip();
    void screenReaderReadsTheHintUnderThePointer();
    void statusLineReadsOverItsOwnGround();
    void timersWaitForTheirWork();
    void indexQuoteTimerRunsFromTheEndOfLoad();
    void quoteBarHintGoesToTheStatusLine();
    void quoteBarClickOpensTheFullPageInFront();
    void quoteBarHidesThePanelsUnderIt();
    void quoteBarReadsAnchorsWithBareAmpersands();
    void removingATickerKeepsNotesThatNameIt();
    void browserLeavesTheTabRowUncovered_data();
    void browserLeavesTheTabRowUncovered();
    void belowTheMinimumLaysOutTheSnappedSize_data();
    void belowTheMinimumLaysOutTheSnappedSize();
    void leftEdgeOverTheFoldedStockColumnBringsItBack();

private:
    std::unique_ptr<frmMain> window;
    FixtureServer server;
};

void MainWindowTest::init() {
    TestSupport::freshHome();
    QVERIFY(server.start() || server.port() != 0);
    TestSupport::writeSitesJson(QString(R"({"OwnSiteBase": "%1/", "OwnSiteFallbackBase": "%1/",
        "QuoteServiceBase": "%1"})")
                                    .arg(server.base())
                                    .toUtf8());
    server.setPage("/upd.html", "<html><body>LASTUPD:20240315</body></html>");
    settings().setText(Setting::First(), "OK");
    settings().setText(Setting::CustomT(120), "My Site");
    // Each test sees the requests of its own window only.
    server.clearRequests();
    window = std::make_unique<frmMain>();
    window->setProcessEnder([] {});
    window->Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void MainWindowTest::cleanup() {
    window.reset();
}

void MainWindowTest::everyCaptionedLinkStandsInItsPanel() {
    const QList<QPair<Panel, QFrame *>> panels = {
        {Panel::Left, named<QFrame>(window.get(), "fraLeft")},
        {Panel::Right, named<QFrame>(window.get(), "fraRight")},
        {Panel::Top, named<QFrame>(window.get(), "fraTop")}};
    for (const auto &[panel, frame] : panels) {
        for (const LabelPlace &place : PanelLabels(panel)) {
            ClickLabel *label = TestSupport::linkLabel(window.get(), place.index);
            QVERIFY2(label, qPrintable(QString::number(place.index)));
            QCOMPARE(label->parentWidget(), frame);
            const LinkEntry *entry = LinkCatalogue::instance().entry(place.index);
            if (entry && !LinkCatalogue::isCustomSlot(place.index) && place.index != 87 &&
                place.index != 90)
                QCOMPARE(label->text(), entry->caption);
        }
    }
    QCOMPARE(TestSupport::linkLabel(window.get(), 120)->text(), QString("My Site"));
    QCOMPARE(TestSupport::linkLabel(window.get(), 121)->text(), QString("< Custom >"));
    QCOMPARE(TestSupport::linkLabel(window.get(), 87)->text(), QString("< Set Broker >"));
}

void MainWindowTest::controlsAreEnabledAfterStartUp() {
    for (ClickLabel *label : window->linkPanel().labels())
        QVERIFY2(label->isEnabled(), qPrintable(label->objectName()));
    for (const char *name : {"List1", "txtStock", "Label1", "TabWeb"})
        QVERIFY2(named<QWidget>(window.get(), name)->isEnabled(), name);
    const QList<QToolButton *> buttons = numbered<QToolButton>(window.get(), "picNav");
    QCOMPARE(buttons.size(), 6);
    for (QToolButton *button : buttons)
        QVERIFY(button->isEnabled());
}

void MainWindowTest::linkTipGoesToTheStatusLine() {
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    lblStat->resize(0, lblStat->height());
    ClickLabel *screen = TestSupport::linkLabel(window.get(), 5);
    QTest::mouseMove(screen, screen->rect().center());
    QTRY_COMPARE(named<QLabel>(window.get(), "WebStatus")->text(),
                 QString("Stock Screening Tools"));
}

void MainWindowTest::linkTipWaitsWhileAPageLoads() {
    QLabel *WebStatus = named<QLabel>(window.get(), "WebStatus");
    WebStatus->setText("Loading");
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    lblStat->resize(Twips::toPixels(300), lblStat->height());
    emit TestSupport::linkLabel(window.get(), 5)->mouseMoved(Qt::NoButton, QPoint(2, 2));
    QCOMPARE(WebStatus->text(), QString("Loading"));
    lblStat->resize(1, lblStat->height());
    emit TestSupport::linkLabel(window.get(), 5)->mouseMoved(Qt::NoButton, QPoint(2, 2));
    QCOMPARE(WebStatus->text(), QString("Stock Screening Tools"));
}

void MainWindowTest::builtInLinksShowNoToolTip() {
    const QMap<int, ClickLabel *> &labels = window->linkPanel().labels();
    for (auto it = labels.begin(); it != labels.end(); ++it)
        if (!LinkCatalogue::isCustomSlot(it.key()))
            QVERIFY2(it.value()->toolTip().isEmpty(), qPrintable(it.value()->objectName()));
    QCOMPARE(window->linkPanel().tip(3), LinkCatalogue::instance().entry(3)->tip);
}

void MainWindowTest::customSlotTipIsItsStartUpCaption() {
    QCOMPARE(window->linkPanel().tip(120), QString("My Site"));
    TestSupport::linkLabel(window.get(), 121)->setText("Renamed");
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    lblStat->resize(0, lblStat->height());
    emit TestSupport::linkLabel(window.get(), 121)->mouseMoved(Qt::NoButton, QPoint(2, 2));
    QCOMPARE(named<QLabel>(window.get(), "WebStatus")->text(), QString("< Custom >"));
}

void MainWindowTest::topFrameClearsTheHint() {
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    lblStat->resize(0, lblStat->height());
    QLabel *WebStatus = named<QLabel>(window.get(), "WebStatus");
    WebStatus->setText("something");
    QFrame *fraTop = named<QFrame>(window.get(), "fraTop");
    QMouseEvent move(QEvent::MouseMove, QPointF(fraTop->width() - 3, 2),
                     fraTop->mapToGlobal(QPointF(fraTop->width() - 3, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fraTop, &move);
    QCOMPARE(WebStatus->text(), QString());
}

void MainWindowTest::everyControlHasAnAccessibleName() {
    for (ClickLabel *label : window->linkPanel().labels())
        QVERIFY2(!accessibleName(label).isEmpty(), qPrintable(label->objectName()));
    for (QToolButton *button : numbered<QToolButton>(window.get(), "picNav"))
        QVERIFY(!accessibleName(button).isEmpty());
    for (ClickLabel *selector : numbered<ClickLabel>(window.get(), "lblListNum"))
        QVERIFY(!accessibleName(selector).isEmpty());
}

void MainWindowTest::changingLabelsReadTheirText() {
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    lblStat->resize(0, lblStat->height());
    window->ShowTip("Enter your stock symbols here.");
    QLabel *WebStatus = named<QLabel>(window.get(), "WebStatus");
    QCOMPARE(accessibleName(WebStatus), QString("Enter your stock symbols here."));
    QCOMPARE(QAccessible::queryAccessibleInterface(WebStatus)->text(QAccessible::Description),
             QString("Status line"));

    // The stock list's hover text goes to the status line too.
    named<QListWidget>(window.get(), "List1")->setCurrentRow(-1);
    window->stockColumn().portfolios()->addTickers({"MSFT"});
    window->stockColumn().portfolios()->List1_MouseMove(1);
    QVERIFY(WebStatus->text().endsWith("MSFT"));
    QCOMPARE(accessibleName(WebStatus), WebStatus->text());

    ClickLabel *lblPort = named<ClickLabel>(window.get(), "lblPort");
    QCOMPARE(accessibleName(lblPort), lblPort->text());
    ClickLabel *broker = TestSupport::linkLabel(window.get(), 90);
    broker->setText("My Broker");
    QCOMPARE(accessibleName(broker), QString("My Broker"));
    QCOMPARE(accessibleName(TestSupport::linkLabel(window.get(), 120)), QString("My Site"));
}

void MainWindowTest::linkLabelsReadCaptionAndTip_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("MenuLink") << 5 << "Screen"
                              << "Stock Screening Tools";
    QTest::newRow("TickerLink") << 3 << "Y!"
                                << "Full Yahoo! Quote";
    QTest::newRow("BrokerSlot") << 87 << "< Set Broker >"
                                << "Online Broker";
    QTest::newRow("CaptionlessCommand") << 19 << "Navigate Backward" << QString();
    QTest::newRow("CustomSlotNamedByItsTitle") << 120 << "My Site" << QString();
}

void MainWindowTest::linkLabelsReadCaptionAndTip() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, description);
    ClickLabel *label = TestSupport::linkLabel(window.get(), index);
    QCOMPARE(accessibleText(label, QAccessible::Name), name);
    QCOMPARE(accessibleText(label, QAccessible::Description), description);
    // The pop-up tip is gone; what a screen reader tells of the link stays.
    QVERIFY(label->toolTip().isEmpty() || LinkCatalogue::isCustomSlot(index));
}

void MainWindowTest::screenReaderReadsTheHintUnderThePointer() {
    const QMap<int, ClickLabel *> &labels = window->linkPanel().labels();
    for (auto it = labels.begin(); it != labels.end(); ++it)
        if (!LinkCatalogue::isCustomSlot(it.key()))
            QCOMPARE(accessibleText(it.value(), QAccessible::Description),
                     window->linkPanel().tip(it.key()));

    // The status line reads the hint of the link under the pointer.
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    lblStat->resize(0, lblStat->height());
    ClickLabel *screen = TestSupport::linkLabel(window.get(), 5);
    // Not the centre, where another test may have left the pointer (no move would be seen).
    QTest::mouseMove(screen, QPoint(screen->width() / 3, screen->height() / 2));
    QLabel *WebStatus = named<QLabel>(window.get(), "WebStatus");
    QTRY_COMPARE(accessibleText(WebStatus), QString("Stock Screening Tools"));
    QCOMPARE(accessibleText(WebStatus, QAccessible::Description), QString("Status line"));

    // Over the stock list, the row under the pointer carries the hover text, and only that row.
    for (const char *ticker : {"IBM", "MSFT"})
        window->stockColumn().portfolios()->addTickers({ticker});
    RecordFile("\\TickNotes.txt", "SET", "MSFT", "buy more");
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(List1);
    const auto hoverRow = [&](int row) {
        const QRect place = List1->visualItemRect(List1->item(row));
        QTest::mouseMove(List1->viewport(), place.center());
    };
    hoverRow(1);
    QTRY_VERIFY(WebStatus->text().endsWith("MSFT : buy more"));
    QCOMPARE(list->child(1)->text(QAccessible::Name), QString("MSFT"));
    QCOMPARE(list->child(1)->text(QAccessible::Description), WebStatus->text());
    QCOMPARE(accessibleText(WebStatus), WebStatus->text());
    hoverRow(0);
    QTRY_VERIFY(WebStatus->text().endsWith("IBM"));
    QCOMPARE(list->child(0)->text(QAccessible::Description), WebStatus->text());
    QCOMPARE(list->child(1)->text(QAccessible::Description), QString());

    // The window reads its title with the update notice's suffix.
    QCOMPARE(accessibleText(window.get()),
             QString("Ferncastle v2.0 - ( Last update file posted 20240315 )"));
}

void MainWindowTest::statusLineReadsOverItsOwnGround() {
    QLabel *WebStatus = named<QLabel>(window.get(), "WebStatus");
    const QPalette colours = WebStatus->palette();
    QVERIFY(WebStatus->autoFillBackground());
    const QColor text = colours.color(QPalette::WindowText);
    const QColor ground = colours.color(QPalette::Window);
    QCOMPARE(text, QColor(Qt::white));
    QVERIFY2(Contrast(text, ground) >= 4.5, qPrintable(QString::number(Contrast(text, ground))));
    WebStatus->setText("Done");
    QCOMPARE(WebStatus->grab().toImage().pixelColor(1, 1), ground);

    // The progress bar keeps its own colour and lies over the status line while it grows.
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    const QColor bar = lblStat->palette().color(QPalette::Window);
    QCOMPARE(bar, QColor(0, 0, 0xC0));
    QVERIFY(Contrast(bar, ground) > 1.5);
    lblStat->resize(Twips::toPixels(3000), lblStat->height());
    const QPoint onBoth = WebStatus->geometry().topLeft() + QPoint(4, 4);
    QVERIFY(lblStat->geometry().contains(onBoth));
    QCOMPARE(window->childAt(onBoth), lblStat);
}

void MainWindowTest::timersWaitForTheirWork() {
    const QList<QPair<const char *, int>> timers = {
        {"Timer3", 60000}, {"Timer4", 500}, {"timAE", 6000}};
    for (const auto &[name, interval] : timers) {
        const QList<QTimer *> found = window->findChildren<QTimer *>(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->interval(), interval);
        QVERIFY2(!found.first()->isActive(), name);
    }
}

void MainWindowTest::removingATickerKeepsNotesThatNameIt() {
    QLineEdit *txtStock = named<QLineEdit>(window.get(), "txtStock");
    QTest::keyClicks(txtStock, "aol|ibm msft");
    QTest::keyClick(txtStock, Qt::Key_Return);
    QCOMPARE(settings().text(Setting::Stocks(1)), QString("AOL|IBM|MSFT|"));
    const QString notes = QStringLiteral("\\TickNotes.txt");
    RecordFile(notes, "SET", "AOL", "MSFT");
    RecordFile(notes, "SET", "MSFT", "buy more");
    RecordFile(notes, "SET", "IBM", "long term");

    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    List1->setCurrentRow(2);
    QCOMPARE(List1->currentItem()->text(), QString("MSFT"));
    QTest::mouseClick(named<ClickLabel>(window.get(), "Label1"), Qt::LeftButton);

    QCOMPARE(settings().text(Setting::Stocks(1)), QString("AOL|IBM|"));
    QFile file(AppPaths::programFile(notes));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("||AOL||MSFT|||||\r\n||IBM||long term|||||\r\n\r\n"));
    QCOMPARE(RecordFile(notes, "GET", "AOL", QString()), QString("MSFT"));
}

void MainWindowTest::indexQuoteTimerRunsFromTheEndOfLoad() {
    frmMain unloaded;
    const QList<QTimer *> designed = unloaded.findChildren<QTimer *>("Timer1");
    QCOMPARE(designed.size(), 1);
    QCOMPARE(designed.first()->interval(), 1);
    QVERIFY(!designed.first()->isActive());

    // The first tick comes at once and fetches; the later ones come every minute. A closed
    // window's last fetch may still reach the server, so the window's own timer tells.
    const QList<QTimer *> found = window->findChildren<QTimer *>("Timer1");
    QCOMPARE(found.size(), 1);
    QTRY_COMPARE(found.first()->interval(), 60000);
    QVERIFY(found.first()->isActive());
    const auto barQueries = [this] {
        QList<QString> queries;
        for (const FixtureServer::Request &request : server.requestsFor("/q"))
            queries << request.query;
        return queries;
    };
    // The start page asks for "/q" as well, maybe first.
    QTRY_VERIFY(barQueries().contains("s=%5Enya+%5Espc+%5Eoex+%5Etyx+%5Edji+%5Eixic"));
}

void MainWindowTest::quoteBarHintGoesToTheStatusLine() {
    QLabel *lblStat = named<QLabel>(window.get(), "lblStat");
    lblStat->resize(0, lblStat->height());
    StatusPanelBar *StatusPanel = named<StatusPanelBar>(window.get(), "StatusPanel");
    QTest::mouseMove(StatusPanel, StatusPanel->panel(2)->geometry().center());
    QTRY_COMPARE(named<QLabel>(window.get(), "WebStatus")->text(),
                 QString("Index Quote Bar : Click for full quote & charts"));
}

void MainWindowTest::quoteBarClickOpensTheFullPageInFront() {
    server.setPage("/q", "<html><body>Indices</body></html>");
    QVERIFY(window->currentBrowser()->waitUntilComplete());
    QTRY_VERIFY(!named<IndexQuoteBar>(window.get(), "quoteBar")->fetching());
    window->webArea().tabs()->bringBrokerToFront();
    QVERIFY(window->webArea().tabs()->brokerInFront());
    server.clearRequests();

    StatusPanelBar *StatusPanel = named<StatusPanelBar>(window.get(), "StatusPanel");
    QTest::mouseClick(StatusPanel, Qt::LeftButton, Qt::NoModifier,
                      StatusPanel->panel(5)->geometry().center());
    QVERIFY(!window->webArea().tabs()->brokerInFront());
    QVERIFY(!named<Browser>(window.get(), "WebB")->isVisible());
    QVERIFY(server.waitForRequest("/q"));
    QCOMPARE(server.requestsFor("/q").first().query,
             QString("s=%5Enya+%5Espc+%5Eoex+%5Etyx+%5Edji+%5Eixic&d=t"));
    QVERIFY(window->currentBrowser()->waitUntilComplete());
    QCOMPARE(window->currentBrowser()->currentAddress(),
             server.base() + "/q?s=%5Enya+%5Espc+%5Eoex+%5Etyx+%5Edji+%5Eixic&d=t");
    server.removePage("/q");
}

void MainWindowTest::quoteBarReadsAnchorsWithBareAmpersands() {
    QFile page(QFINDTESTDATA("../web/data/indexquotes/bareampersand.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    server.setPage("/q", page.readAll());
    // A window whose first fetch gets the page.
    window.reset();
    window = std::make_unique<frmMain>();
    window->setProcessEnder([] {});
    window->Form_Load();
    StatusPanelBar *StatusPanel = named<StatusPanelBar>(window.get(), "StatusPanel");
    QTRY_COMPARE_WITH_TIMEOUT(StatusPanel->panel(1)->text(), QString("NYSE : 777.77 +3.21"), 15000);
    QCOMPARE(StatusPanel->panel(6)->text(), QString("NAS/NMS : 4,069.31 -15.88"));
    server.removePage("/q");
}

void MainWindowTest::quoteBarHidesThePanelsUnderIt() {
    // The link panels run down under the bar; none of their colours may show through it.
    StatusPanelBar *bar = named<StatusPanelBar>(window.get(), "StatusPanel");
    QList<ClickLabel *> under;
    for (ClickLabel *label : window->linkPanel().labels()) {
        const QRect place(label->mapTo(window.get(), QPoint(0, 0)), label->size());
        if (label->isVisible() && place.intersects(bar->geometry()))
            under << label;
    }
    QVERIFY(!under.isEmpty());
    for (int number = 1; number <= StatusPanelBar::TextPanels; ++number)
        bar->panel(number)->clear();
    const QImage shown = window->grab().toImage();
    for (ClickLabel *label : std::as_const(under)) {
        const QRect place = QRect(label->mapTo(window.get(), QPoint(0, 0)), label->size())
                                .intersected(bar->geometry());
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                QVERIFY2(shown.pixelColor(x, y) != label->backColor(),
                         qPrintable(label->objectName()));
    }
}

void MainWindowTest::browserLeavesTheTabRowUncovered_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("captionPoints");
    QTest::newRow("Top") << "mnuTabsLoc1" << 0;
    QTest::newRow("Bottom") << "mnuTabsLoc2" << 0;
    QTest::newRow("Left") << "mnuTabsLoc3" << 0;
    QTest::newRow("Right") << "mnuTabsLoc4" << 0;
    QTest::newRow("TopLargeCaptions") << "mnuTabsLoc1" << 16;
    QTest::newRow("LeftLargeCaptions") << "mnuTabsLoc3" << 16;
}

void MainWindowTest::browserLeavesTheTabRowUncovered() {
    QFETCH(QString, item);
    QFETCH(int, captionPoints);
    QTabWidget *TabWeb = named<QTabWidget>(window.get(), "TabWeb");
    QTabBar *row = TabWeb->tabBar();
    if (captionPoints > 0) {
        QFont large = row->font();
        large.setPointSize(captionPoints);
        row->setFont(large);
    }
    TabWeb->findChild<QAction *>(item)->trigger();
    for (int tab : {0, 3}) {
        TabWeb->setCurrentIndex(tab);
        Browser *browser = window->currentBrowser();
        QTRY_VERIFY(!browser->geometry().intersects(row->geometry()));
        QVERIFY(TabWeb->rect().contains(browser->geometry()));
        QVERIFY(browser->isVisible());
        QCOMPARE(named<Browser>(window.get(), "WebB")->geometry(),
                 browser->geometry().translated(TabWeb->geometry().topLeft()));
    }
}

void MainWindowTest::belowTheMinimumLaysOutTheSnappedSize_data() {
    QTest::addColumn<QSize>("resizedTo");
    QTest::addColumn<QSize>("snapped");
    QTest::addColumn<int>("rightPanelLeft");
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<int>("tabHeight");
    QTest::addColumn<int>("topBarWidth");

    // Outer 8480 by 2000 twips: the right panel at 8360 - 1100, the tabs 8480 - 1116 - 1220
    // wide and 2000 - 410 - 855 high, the top bar 30 narrower, in pixels of 15 twips.
    QTest::newRow("NarrowAndLow") << QSize(300, 90) << QSize(557, 106) << 484 << 410 << 49 << 408;
    // 106 pixels are 1590 twips, 1995 with the frame: the snap asks for the same 106 pixels,
    // and no resize event follows. 900 pixels are 13500 twips, 13620 with the frame.
    QTest::newRow("LowByLessThanAPixel")
        << QSize(900, 106) << QSize(900, 106) << 827 << 752 << 49 << 750;
    // The height stays the 8500 twips the window was given at start-up.
    QTest::newRow("NarrowOnly") << QSize(500, 540) << QSize(557, 540) << 484 << 410 << 482 << 408;
}

void MainWindowTest::belowTheMinimumLaysOutTheSnappedSize() {
    QFETCH(QSize, resizedTo);
    QFETCH(QSize, snapped);
    QFETCH(int, rightPanelLeft);
    QFETCH(int, tabWidth);
    QFETCH(int, tabHeight);
    QFETCH(int, topBarWidth);
    window->resize(resizedTo);
    QCOMPARE(window->size(), snapped);
    QCOMPARE(named<QFrame>(window.get(), "fraRight")->x(), rightPanelLeft);
    QTabWidget *TabWeb = named<QTabWidget>(window.get(), "TabWeb");
    QCOMPARE(TabWeb->width(), tabWidth);
    QCOMPARE(TabWeb->height(), tabHeight);
    QCOMPARE(named<QFrame>(window.get(), "fraTop")->width(), topBarWidth);
}

void MainWindowTest::leftEdgeOverTheFoldedStockColumnBringsItBack() {
    settings().setFlag(Setting::ActiveEdge(), true);
    named<ActiveEdges>(window.get(), "edges")->fold();
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    QVERIFY(!List1->isVisible());
    // The window's left edge, where the folded list was: the column's bare surface lies there.
    const QPoint edge(2, List1->geometry().center().y());
    QCOMPARE(window->childAt(edge), &window->stockColumn());

    QTest::mouseMove(window.get(), edge);

    QTRY_VERIFY(List1->isVisible());
    QVERIFY(named<QFrame>(window.get(), "fraLeft")->isVisible());
    QVERIFY(named<QTimer>(window.get(), "timAE")->isActive());
}

TALLYGLASS_UI_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
