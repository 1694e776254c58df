#include "desktopcatcher.h"
#include "fixtureserver.h"
#include "linklabels.h"
#include "mainwindowrun.h"
#include "scriptedcolorchooser.h"
#include "scriptedprompts.h"
#include "setupcontrols.h"
#include "testfiles.h"
#include "uitestmain.h"
#include "whenopen.h"

#include "app/frmmain.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "base/twips.h"
#include "colours/colourkeys.h"
#include "colours/frmcolor.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "tools/frmuser.h"
#include "tools/settingstransfer.h"
#include "web/activeedges.h"
#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = 20000;
constexpr int SetupLink = 66;
const QColor Red(255, 0, 0);
const QColor LightGreen(0x80, 0xFF, 0x80);
const QColor Navy(0, 0, 0x80);
const QColor LightYellow(0xFF, 0xFF, 0xC0);

// Acts on the modal dialog of type T once the next step opens it.
template <typename T> void onModal(std::function<void(T *)> work) {
    TestSupport::whenOpen([work] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (dialog)
            work(dialog);
        return dialog != nullptr;
    });
}
} // namespace

/// The link "Setup--Help" in the real main window: what it does with Browser Setup's requests
/// once the dialog closes, and the colour groups as the window wears them.
class BrowserSetupLinkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpOpensInTheCurrentTabBehindTheBroker();
    void problemReportGoesToTheMailProgram();
    void tellAFriendOpensTheSiteScript();
    void changedColoursShowAtOnce();
    void switchingActiveEdgesOffBringsThePanelsBack();
    void importedRowsAndModeHoldOnceTheDialogCloses();
    void emptyStoreColours();
    void customSlotInUseKeepsItsColours();

private:
    void start();
    void clickSetup();

    FixtureServer server;
    DesktopCatcher desktop{{"mailto"}};
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<ScriptedColorChooser> chooser;
    std::unique_ptr<frmMain> window;
};

void BrowserSetupLinkTest::initTestCase() {
    QVERIFY(server.start());
    server.setPage("/thankyou.html", "<html><body>Thanks</body></html>");
    server.setPage("/help.html", "<html><body>Help</body></html>");
    server.setPage("/cgi-bin/tellfriend.cgi", "<html><body>Tell a friend</body></html>");
    server.setPage("/q", "<html><body>Quotes</body></html>");
}

void BrowserSetupLinkTest::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(QString(R"({"OwnSiteBase": "%1/", "OwnSiteFallbackBase": "%1/",
        "QuoteServiceBase": "%1", "SupportMailbox": "help@tallyglass.test"})")
                                    .arg(server.base())
                                    .toUtf8());
    settings().setText(Setting::First(), "OK");
    desktop.opened.clear();
    prompts = std::make_unique<ScriptedPrompts>();
    chooser = std::make_unique<ScriptedColorChooser>();
}

void BrowserSetupLinkTest::cleanup() {
    window.reset();
    chooser.reset();
    prompts.reset();
}

void BrowserSetupLinkTest::start() {
    MainWindowRun::load(window);
    server.clearRequests();
}

void BrowserSetupLinkTest::clickSetup() {
    ClickLabel *label = TestSupport::linkLabel(window.get(), SetupLink);
    QVERIFY(label && label->isVisible());
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    QVERIFY(!QApplication::activeModalWidget());
}

void BrowserSetupLinkTest::helpOpensInTheCurrentTabBehindTheBroker() {
    start();
    WebTabs *tabs = window->webArea().tabs();
    tabs->bringBrokerToFront();
    onModal<frmUser>([](frmUser *dialog) { SetupControls::cmdOK(dialog, 2)->click(); });
    clickSetup();
    QVERIFY(!tabs->brokerInFront());
    QVERIFY(server.waitForRequest("/help.html", WaitMs));
    QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    QCOMPARE(window->currentBrowser()->currentAddress(), server.base() + "/help.html");
}

void BrowserSetupLinkTest::problemReportGoesToTheMailProgram() {
    start();
    const QString shown = window->currentBrowser()->currentAddress();
    onModal<frmUser>([](frmUser *dialog) {
        auto *label = TestSupport::named<ClickLabel>(dialog, "Label5");
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    });
    clickSetup();
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened, QList<QUrl>{QUrl("mailto:help@tallyglass.test")},
                              WaitMs);
    // The tab keeps its page: the address went to the mail program only.
    QVERIFY(!window->currentBrowser()->busy());
    QCOMPARE(window->currentBrowser()->currentAddress(), shown);
}

void BrowserSetupLinkTest::tellAFriendOpensTheSiteScript() {
    start();
    onModal<frmUser>([](frmUser *dialog) {
        auto *label = TestSupport::named<ClickLabel>(dialog, "Label6");
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    });
    clickSetup();
    QVERIFY(server.waitForRequest("/cgi-bin/tellfriend.cgi", WaitMs));
    QVERIFY(desktop.opened.isEmpty());
}

void BrowserSetupLinkTest::changedColoursShowAtOnce() {
    start();
    chooser->answer(Red);
    onModal<frmUser>([](frmUser *dialog) {
        onModal<frmColor>([](frmColor *colours) {
            colours->List1->setCurrentRow(1);
            QCOMPARE(colours->List1->currentItem()->text(), QString("Stock List"));
            colours->cmdFore[1]->click();
            colours->cmdOK->click();
        });
        SetupControls::cmdOK(dialog, 1)->click();
    });
    clickSetup();
    QCOMPARE(settings().read("Colors", "bTL", QString()), QString("255"));
    QCOMPARE(named<QListWidget>(window.get(), "List1")->palette().color(QPalette::Base), Red);
    QCOMPARE(named<QListWidget>(window.get(), "List1")->palette().color(QPalette::Text),
             QColor(Qt::white));
}

void BrowserSetupLinkTest::switchingActiveEdgesOffBringsThePanelsBack() {
    settings().setFlag(Setting::ActiveEdge(), true);
    start();
    QFrame *fraRight = named<QFrame>(window.get(), "fraRight");
    QVERIFY(!fraRight->isVisible());
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    QVERIFY(!List1->isVisible());
    QTabWidget *TabWeb = named<QTabWidget>(window.get(), "TabWeb");
    const auto tabsLeft = [this, TabWeb] { return TabWeb->mapTo(window.get(), QPoint()).x(); };
    const int foldedLeft = tabsLeft();
    // The right edge brings the panel with the link back.
    const int width = Twips::fromPixels(window->frameGeometry().width());
    named<ActiveEdges>(window.get(), "edges")->Form_MouseMove(width - 10, width, Qt::NoButton);
    QVERIFY(fraRight->isVisible());
    onModal<frmUser>([](frmUser *dialog) {
        TestSupport::named<QCheckBox>(dialog, "chkActive")->click();
        SetupControls::cmdOK(dialog, 0)->click();
    });
    clickSetup();
    QVERIFY(!ActiveEdges::isOn());
    QVERIFY(fraRight->isVisible());
    QVERIFY(List1->isVisible() && named<QLineEdit>(window.get(), "txtStock")->isVisible());
    // Laid out again: the tabs make room for the stock column.
    QVERIFY(tabsLeft() > foldedLeft);
    QVERIFY(tabsLeft() + TabWeb->width() <= fraRight->x());
}

void BrowserSetupLinkTest::importedRowsAndModeHoldOnceTheDialogCloses() {
    settings().setNumber(Setting::MinPortSize(), 4);
    settings().setText(Setting::AEMode(), "Auto");
    QVERIFY(TestSupport::writeFile(AppPaths::programFile(SettingsTransfer::FileName),
                                   ">>>>Settings>><<MinPortSize<<>>6<<<<\r\n"
                                   ">>>>Settings>><<AEMode<<>>Click<<<<\r\n"));
    start();
    onModal<frmUser>([](frmUser *dialog) { SetupControls::cmdOK(dialog, 6)->click(); });
    clickSetup();
    QCOMPARE(settings().read(Setting::MinPortSize()), QString("6"));
    QCOMPARE(settings().read(Setting::AEMode()), QString("Click"));
    QCOMPARE(PortfolioController::minPortSize(), 6);
    QCOMPARE(ActiveEdges::mode(), QString("Click"));
}

void BrowserSetupLinkTest::emptyStoreColours() {
    start();
    const QPalette entry = named<QLineEdit>(window.get(), "txtStock")->palette();
    QCOMPARE(entry.color(QPalette::Text), QGuiApplication::palette().color(QPalette::WindowText));
    QCOMPARE(entry.color(QPalette::Base), LightGreen);
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    const QPalette list = List1->palette();
    QCOMPARE(list.color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(list.color(QPalette::Base), Navy);
    QCOMPARE(List1->viewport()->grab().toImage().pixelColor(1, 1), Navy);
}

void BrowserSetupLinkTest::customSlotInUseKeepsItsColours() {
    settings().setText(Setting::CustomT(101), "My Site");
    settings().setNumber(Setting::CustomF(101), 255);
    settings().setNumber(Setting::CustomB(101), 65280);
    start();
    window->ColorConfig();
    QCOMPARE(TestSupport::linkLabel(window.get(), 101)->foreColor(), Red);
    QCOMPARE(TestSupport::linkLabel(window.get(), 101)->backColor(), QColor(0, 0xFF, 0));
    QCOMPARE(TestSupport::linkLabel(window.get(), 102)->backColor(), LightYellow);
    QCOMPARE(TestSupport::linkLabel(window.get(), 102)->foreColor(),
             QGuiApplication::palette().color(QPalette::WindowText));
}

TALLYGLASS_UI_TEST_MAIN(BrowserSetupLinkTest)
#include "tst_browsersetuplink.moc"
