#include "fixtureserver.h"
#include "mainwindowrun.h"
#include "popupchooser.h"
#include "scriptedprompts.h"
#include "uitestmain.h"
#include "whenopen.h"

#include "app/frmmain.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "links/customlink.h"
#include "links/frmcustom.h"
#include "links/linkdispatcher.h"
#include "links/multilinkrecorder.h"
#include "web/browser.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {
using TestSupport::named;
using TestSupport::numbered;
constexpr int WaitMs = MainWindowRun::WaitMs;
constexpr int MultiLink = 211;
const QString Policy = "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; "
                       "object-src 'none'; base-uri 'none'; form-action 'none'; frame-src http: "
                       "https: 'self'\">";
const QString Start =
    "<html><head>" + Policy + "<title></title></head><body topmargin=\"0\" leftmargin=\"0\">";
const QString End = "</body></html>\r\n";

QString frame(const QString &source) {
    return "<IFRAME height=\"100%\" width=\"100%\" SCROLLING=Yes SRC=\"" + source +
           "\"></IFRAME>\r\n";
}

QString multiweb() {
    const QString path = AppPaths::programFile("multiweb.html");
    return QFile::exists(path) ? ReadWholeFile(path) : QString();
}
} // namespace

/// Multi Links in the real main window: a passing one collected from the links clicked and
/// shown for the ticker, one stored as a custom slot's template and played back for another
/// ticker, and what can and cannot be clicked while links are collected.
class MultiLinksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void passingMultiLinkFramesTheClickedPages();
    void passingMultiLinkFramesAChartPage();
    void startAndFinishAtOnceWritesNothing();
    void storedMultiLinkPlaysForTheTickerThenSelected();
    void storedRecordingWaitsForTheCollection();
    void referenceNamesOnlyATemplate_data();
    void referenceNamesOnlyATemplate();
    void collectingLeavesOnlyFramableLinks();

private:
    void start() { run->start(); }
    void selectRow(const QString &ticker) { run->selectRow(ticker); }
    void click(int index) { run->click(index); }
    /// The right button on a defined slot, and `item` chosen from the menu it opens.
    void chooseFromMenu(int index, const QString &item);
    /// Clicks a link while collecting and waits until its page is taken as a frame.
    void collect(int index, const QString &part);
    QString page(const QString &pathAndQuery) const { return server.base() + pathAndQuery; }

    FixtureServer server;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowRun> run;
};

void MultiLinksTest::initTestCase() {
    QVERIFY(server.start());
    for (const char *path : {"/", "/q", "/p/a/aol.html", "/custom", "/other", "/thankyou.html"})
        server.setPage(path, "<html><body>page</body></html>");
}

void MultiLinksTest::init() {
    run = std::make_unique<MainWindowRun>(server, QList<int>{1, 3, 47});
    prompts = std::make_unique<ScriptedPrompts>();
}

void MultiLinksTest::cleanup() {
    run.reset();
    prompts.reset();
}

void MultiLinksTest::collect(int index, const QString &part) {
    click(index);
    QTRY_VERIFY_WITH_TIMEOUT(
        named<MultiLinkRecorder>(run->window.get(), "multiLinks")->page().contains(part), WaitMs);
    // The cancelled navigation ends the tab's load as well.
    QTRY_VERIFY_WITH_TIMEOUT(!run->window->currentBrowser()->busy(), WaitMs);
}

void MultiLinksTest::chooseFromMenu(int index, const QString &item) {
    PopupChooser chooser({item});
    ClickLabel *label = run->link(index);
    QTest::mousePress(label, Qt::RightButton, Qt::NoModifier, label->rect().center());
    QTest::mouseRelease(named<QLabel>(run->window.get(), "WebStatus"), Qt::RightButton);
    QVERIFY2(chooser.done() && chooser.failure().isEmpty(), qPrintable(chooser.failure()));
}

void MultiLinksTest::passingMultiLinkFramesTheClickedPages() {
    CustomLink custom;
    custom.title = "Mine";
    custom.address = server.hostPort() + "/custom?q=UCASETICK";
    custom.store(101);
    start();
    Browser *tab = run->window->currentBrowser();
    const QString before = tab->currentAddress();
    selectRow("MSFT");
    click(MultiLink);
    MultiLinkRecorder *multiLinks = named<MultiLinkRecorder>(run->window.get(), "multiLinks");
    QVERIFY(multiLinks->isCollecting());
    collect(3, "/q?s=msft");
    collect(1, "board=msft");
    // A custom link's placeholder waits for the end to be filled in.
    collect(101, "/custom?q=UCASETICK");
    QCOMPARE(tab->currentAddress(), before);
    for (const char *path : {"/q", "/", "/custom"})
        QVERIFY(server.requestsFor(path).isEmpty());

    click(MultiLink);
    QVERIFY(!multiLinks->isCollecting());
    QCOMPARE(multiweb(), Start + frame(page("/q?s=msft&amp;d=2b")) +
                             frame(page("/?action=q&amp;board=msft")) +
                             frame(page("/custom?q=MSFT")) + End);
    QTRY_VERIFY_WITH_TIMEOUT(tab->currentAddress().endsWith("/multiweb.html"), WaitMs);
    // The page shows its frames.
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QVERIFY(server.waitForRequest("/custom", WaitMs));
    QCOMPARE(server.requestsFor("/custom").first().query, "q=MSFT");
}

// The chart page is a file of the program folder: a frame as the web pages are.
void MultiLinksTest::passingMultiLinkFramesAChartPage() {
    // The chart page's images come from the fixture server as well.
    QJsonObject sites =
        QJsonDocument::fromJson(TestSupport::outsideSitesOn(server.base())).object();
    QFile current(AppPaths::programFile("sites.json"));
    QVERIFY(current.open(QIODevice::ReadOnly));
    const QJsonObject links = QJsonDocument::fromJson(current.readAll()).object();
    for (auto it = links.begin(); it != links.end(); ++it)
        sites.insert(it.key(), it.value());
    current.close();
    TestSupport::writeSitesJson(QJsonDocument(sites).toJson());
    start();
    Browser *tab = run->window->currentBrowser();
    selectRow("MSFT");
    click(MultiLink);
    collect(3, "/q?s=msft");
    collect(1, "board=msft");
    const QString chart = QUrl::fromLocalFile(AppPaths::programFile("ycs.htm")).toString();
    collect(6, chart);
    server.clearRequests();
    click(MultiLink);
    QCOMPARE(multiweb(), Start + frame(page("/q?s=msft&amp;d=2b")) +
                             frame(page("/?action=q&amp;board=msft")) + frame(chart) + End);
    QTRY_VERIFY_WITH_TIMEOUT(tab->currentAddress().endsWith("/multiweb.html"), WaitMs);
    QVERIFY(tab->waitUntilComplete(WaitMs));
    QCOMPARE(tab->bodyOuterHtml().count("<iframe"), 3);
    // The chart page shows inside its frame: its pictures are asked for.
    QVERIFY(server.waitForRequest("/v", WaitMs));
}

void MultiLinksTest::startAndFinishAtOnceWritesNothing() {
    start();
    Browser *tab = run->window->currentBrowser();
    const QString before = tab->currentAddress();
    selectRow("MSFT");
    click(MultiLink);
    click(MultiLink);
    MultiLinkRecorder *multiLinks = named<MultiLinkRecorder>(run->window.get(), "multiLinks");
    QVERIFY(!multiLinks->isCollecting());
    QVERIFY(!QFile::exists(AppPaths::programFile("multiweb.html")));
    QVERIFY(!tab->busy());
    QCOMPARE(tab->currentAddress(), before);

    // Without a ticker nothing starts.
    named<QListWidget>(run->window.get(), "List1")->clearSelection();
    click(MultiLink);
    QCOMPARE(prompts->messages(), QStringList{"Select a Ticker"});
    QVERIFY(!multiLinks->isCollecting());
    QVERIFY(named<QTabWidget>(run->window.get(), "TabWeb")->isEnabled());
}

void MultiLinksTest::storedMultiLinkPlaysForTheTickerThenSelected() {
    start();
    named<QListWidget>(run->window.get(), "List1")->clearSelection();
    TestSupport::whenOpen([] {
        auto *dialog = qobject_cast<frmCustom *>(QApplication::activeModalWidget());
        if (dialog) {
            named<QLineEdit>(dialog, "txtTitle")->setText("Tech");
            named<QPushButton>(dialog, "cmdMulti")->click();
        }
        return dialog != nullptr;
    });
    // An empty slot's click opens its properties; their Multi Link button starts collecting.
    click(101);
    MultiLinkRecorder *multiLinks = named<MultiLinkRecorder>(run->window.get(), "multiLinks");
    QVERIFY(multiLinks->isCollecting());
    QVERIFY(multiLinks->isStoring());
    QCOMPARE(run->link(101)->text(), "Tech");
    collect(3, "/q?s=LCASETICK");
    // An empty slot still opens its properties; closing them goes on recording.
    TestSupport::whenOpen([] {
        auto *dialog = qobject_cast<frmCustom *>(QApplication::activeModalWidget());
        if (dialog)
            named<QPushButton>(dialog, "Command3")->click();
        return dialog != nullptr;
    });
    click(110);
    QVERIFY(multiLinks->isCollecting());
    QVERIFY(!QFile::exists(AppPaths::programFile("Tech.mlnk")));
    collect(47, "/p/LEFTONE/LCASETICK.html");
    click(MultiLink);
    QVERIFY(!multiLinks->isStoring());
    QCOMPARE(ReadWholeFile(AppPaths::programFile("Tech.mlnk")),
             Start + frame(page("/q?s=LCASETICK&amp;d=2b")) +
                 frame(page("/p/LEFTONE/LCASETICK.html")) + End);
    QVERIFY(!QFile::exists(AppPaths::programFile("multiweb.html")));
    QVERIFY(prompts->asked().isEmpty());

    selectRow("AOL");
    click(101);
    QCOMPARE(multiweb(),
             Start + frame(page("/q?s=aol&amp;d=2b")) + frame(page("/p/a/aol.html")) + End);
    QCOMPARE(run->window->linkDispatcher().LastTickerLink(), 101);
    QTRY_VERIFY_WITH_TIMEOUT(
        run->window->currentBrowser()->currentAddress().endsWith("/multiweb.html"), WaitMs);
    QVERIFY(server.waitForRequest("/p/a/aol.html", WaitMs));

    // A second Multi Link of that title is refused, and the first one's template stays.
    QString refusal;
    TestSupport::whenOpen([&refusal, this] {
        auto *dialog = qobject_cast<frmCustom *>(QApplication::activeModalWidget());
        if (dialog) {
            named<QLineEdit>(dialog, "txtTitle")->setText("Tech");
            named<QPushButton>(dialog, "cmdMulti")->click();
            refusal = prompts->messages().value(0);
            named<QPushButton>(dialog, "Command3")->click();
        }
        return dialog != nullptr;
    });
    click(102);
    QCOMPARE(refusal, "A custom Multi-Link with the title 'Tech ' already exists, please enter "
                      "another title.");
    QVERIFY(!multiLinks->isCollecting());
    QVERIFY(CustomLink::load(102).isEmpty());
}

// An empty slot's properties open while links are collected; their Multi Link button must not
// start a recording inside the collection.
void MultiLinksTest::storedRecordingWaitsForTheCollection() {
    start();
    selectRow("MSFT");
    click(MultiLink);
    collect(3, "/q?s=msft");
    bool stayed = false;
    TestSupport::whenOpen([&stayed] {
        auto *dialog = qobject_cast<frmCustom *>(QApplication::activeModalWidget());
        if (dialog) {
            named<QLineEdit>(dialog, "txtTitle")->setText("Mix");
            named<QPushButton>(dialog, "cmdMulti")->click();
            stayed = dialog->isVisible();
            named<QPushButton>(dialog, "Command3")->click();
        }
        return dialog != nullptr;
    });
    click(101);
    QVERIFY(stayed);
    QCOMPARE(prompts->asked().size(), 1);
    QCOMPARE(prompts->asked().first().text, "Finish the Multi Link being collected first.");
    QCOMPARE(prompts->asked().first().title, "Custom Link");
    QVERIFY(!named<MultiLinkRecorder>(run->window.get(), "multiLinks")->isStoring());
    QVERIFY(CustomLink::load(101).isEmpty());
    QCOMPARE(run->link(101)->text(), "< Custom >");

    collect(47, "/p/m/msft.html");
    click(MultiLink);
    QVERIFY(!named<MultiLinkRecorder>(run->window.get(), "multiLinks")->isCollecting());
    QCOMPARE(multiweb(),
             Start + frame(page("/q?s=msft&amp;d=2b")) + frame(page("/p/m/msft.html")) + End);
    QVERIFY(!QFile::exists(AppPaths::programFile("Mix.mlnk")));
}

void MultiLinksTest::referenceNamesOnlyATemplate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isTemplate");
    QTest::newRow("Notes") << "TickNotes.txt" << false;
    QTest::newRow("Settings") << "Tallyglass.ini" << false;
    QTest::newRow("Template") << "x.mlnk" << true;
}

// A "MULTILINK:" value comes in by import too: only a template is played or deleted.
void MultiLinksTest::referenceNamesOnlyATemplate() {
    QFETCH(QString, name);
    QFETCH(bool, isTemplate);
    const QString path = AppPaths::programFile(name);
    CustomLink kept;
    kept.title = "Keep";
    kept.address = server.hostPort() + "/other";
    kept.store(102);
    CustomLink crafted;
    crafted.title = "Crafted";
    crafted.address = "MULTILINK:" + name;
    crafted.store(101);
    // The settings file holds the other slot; every other file a page to play.
    QString held = "CustomT102=Keep";
    if (name != QFileInfo(AppPaths::settingsFile()).fileName()) {
        held = Start + frame(page("/q?s=LCASETICK")) + End;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(held.toUtf8());
    }
    start();
    selectRow("AOL");
    const QString before = run->window->currentBrowser()->currentAddress();
    click(101);
    QCOMPARE(QFile::exists(AppPaths::programFile("multiweb.html")), isTemplate);
    if (isTemplate)
        QCOMPARE(multiweb(), Start + frame(page("/q?s=aol")) + End);
    else
        QCOMPARE(run->window->currentBrowser()->currentAddress(), before);

    chooseFromMenu(101, "Reset");
    QVERIFY(CustomLink::load(101).isEmpty());
    const bool stays = QFile::exists(path) && ReadWholeFile(path).contains(held);
    QCOMPARE(stays, !isTemplate);
}

void MultiLinksTest::collectingLeavesOnlyFramableLinks() {
    CustomLink broker;
    broker.title = "Broker";
    broker.address = server.hostPort() + "/other";
    broker.broker = true;
    broker.store(102);
    CustomLink plain;
    plain.title = "Plain";
    plain.address = server.hostPort() + "/custom";
    plain.store(101);
    start();
    selectRow("MSFT");
    ClickLabel *multiLink = run->link(MultiLink);
    const QColor fore = multiLink->foreColor();
    const QColor back = multiLink->backColor();
    click(MultiLink);

    for (int index : {87, 90, 27, 28, 45, 61, 66, 80, 92, 0, 19, 20, 102})
        QVERIFY2(!run->link(index)->isEnabled(), qPrintable(QString::number(index)));
    // A coloured link that cannot be clicked shows it.
    const ClickLabel *broker87 = run->link(87);
    QVERIFY(broker87->palette().color(QPalette::Disabled, QPalette::WindowText) !=
            broker87->foreColor());
    for (int index : {1, 3, 30, 59, 190, 211, 218, 101})
        QVERIFY2(run->link(index)->isEnabled(),
                 qPrintable(QString::number(index)));
    QTabWidget *TabWeb = named<QTabWidget>(run->window.get(), "TabWeb");
    QVERIFY(!TabWeb->isEnabled());
    for (QToolButton *button : numbered<QToolButton>(run->window.get(), "picNav"))
        QVERIFY(!button->isEnabled());
    QVERIFY(named<QLineEdit>(run->window.get(), "txtStock")->isEnabled());

    // Clicks on them do nothing, and the tabs cannot be switched.
    const QString collecting = run->window->windowTitle();
    for (int index : {28, 61, 87, 27})
        click(index);
    QTest::mouseClick(TabWeb->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      TabWeb->tabBar()->tabRect(1).center());
    QCOMPARE(TabWeb->currentIndex(), 0);
    QCOMPARE(run->window->windowTitle(), collecting);
    QVERIFY(prompts->asked().isEmpty());
    QVERIFY(!run->window->webArea().tabs()->brokerInFront());

    // The link blinks, and another tab's navigation is not collected.
    QTimer *Timer4 = named<QTimer>(run->window.get(), "Timer4");
    QVERIFY(Timer4->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(multiLink->foreColor(), back, WaitMs);
    Browser *TWeb1 = named<Browser>(run->window.get(), "TWeb1");
    TWeb1->navigate(server.hostPort() + "/other");
    QVERIFY(TWeb1->waitUntilComplete(WaitMs));
    QVERIFY(!named<MultiLinkRecorder>(run->window.get(), "multiLinks")->page().contains("/other"));

    click(MultiLink);
    QVERIFY(!Timer4->isActive());
    QCOMPARE(multiLink->foreColor(), fore);
    QCOMPARE(multiLink->backColor(), ColorFromValue(8454016));
    QCOMPARE(multiLink->backColor(), back);
    for (int index : {87, 27, 45, 102})
        QVERIFY(run->link(index)->isEnabled());
    QVERIFY(TabWeb->isEnabled());
    for (QToolButton *button : numbered<QToolButton>(run->window.get(), "picNav"))
        QVERIFY(button->isEnabled());
    QCOMPARE(run->link(102)->text(), "Broker");
    QVERIFY(!QFile::exists(AppPaths::programFile("multiweb.html")));
}

TALLYGLASS_UI_TEST_MAIN(MultiLinksTest)
#include "tst_multilinks.moc"
