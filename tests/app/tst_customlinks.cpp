#include "desktopcatcher.h"
#include "fixtureserver.h"
#include "mainwindowrun.h"
#include "popupchooser.h"
#include "scriptedprompts.h"
#include "uitestmain.h"
#include "whenopen.h"

#include "app/frmmain.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "colours/colourchooser.h"
#include "links/customlink.h"
#include "links/customlinkpanel.h"
#include "links/frmcustom.h"
#include "links/linkdispatcher.h"
#include "web/browser.h"
#include "web/navigationhook.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = MainWindowRun::WaitMs;
const qint32 WindowText = qint32(0x80000008u);
const qint32 UnusedBack = 12648447;

CustomLink definition(const QString &title, const QString &address) {
    CustomLink link;
    link.title = title;
    link.address = address;
    return link;
}

void writeFile(const QString &path, const QByteArray &text = "<html></html>\r\n") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

/// Custom link slots in the real main window: what a click on a defined slot opens for the
/// ticker, broker slots in the broker browser, programs, the custom-link menu, the properties
/// dialog reached from an empty slot, colours kept over a restart, and moving a slot onto
/// another.
class CustomLinksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placeholderAddress_data();
    void placeholderAddress();
    void brokerLinksShareTheBrokerBrowser();
    void executableStartsWithoutShell();
    void newWindowFromTheMenu();
    void blackIsStoredAndShownAfterRestart();
    void pasteColorsNeedsCopyFirst();
    void resetFromTheMenuDeletesTheTemplate();
    void craftedReferenceStaysInsideTheFolder();
    void droppedSlotMoves_data();
    void droppedSlotMoves();
    void dropsFromElsewhereDoNothing();

private:
    void start() { run->start(); }
    void selectRow(const QString &ticker) { run->selectRow(ticker); }
    void click(int index) { run->click(index); }
    /// The right button goes down on a slot; its release lands on the menu or dialog it opens.
    void rightPress(int index);
    /// The right button on a defined slot, and `item` chosen from the menu it opens (an empty
    /// one closes it without a choice).
    void chooseFromMenu(int index, const QString &item);
    QAction *menuItem(const QString &text) const;
    ClickLabel *slot(int index) { return run->link(index); }
    QStringList queries(const QString &path) const;

    FixtureServer server;
    DesktopCatcher desktop;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowRun> run;
};

void CustomLinksTest::initTestCase() {
    QVERIFY(server.start());
    for (const char *path : {"/q", "/custom", "/brokerA", "/brokerB", "/thankyou.html"})
        server.setPage(path, "<html><body>page</body></html>");
}

void CustomLinksTest::init() {
    run = std::make_unique<MainWindowRun>(server, QList<int>{3});
    desktop.opened.clear();
    prompts = std::make_unique<ScriptedPrompts>();
}

void CustomLinksTest::cleanup() {
    run.reset();
    prompts.reset();
    ColourChooser::install({});
}

void CustomLinksTest::rightPress(int index) {
    QTest::mousePress(slot(index), Qt::RightButton, Qt::NoModifier, slot(index)->rect().center());
    QTest::mouseRelease(named<QLabel>(run->window.get(), "WebStatus"), Qt::RightButton);
}

void CustomLinksTest::chooseFromMenu(int index, const QString &item) {
    PopupChooser chooser({item});
    rightPress(index);
    QVERIFY2(chooser.done() && chooser.failure().isEmpty(), qPrintable(chooser.failure()));
    QCOMPARE(chooser.firstMenu(), (QStringList{"Open", "Open in New Window", "Properties", "Reset",
                                               "-", "Copy Colors", "Paste Colors"}));
}

QAction *CustomLinksTest::menuItem(const QString &text) const {
    for (QAction *action : named<CustomLinkPanel>(run->window.get(), "customLinks")->mnuCustLnk)
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList CustomLinksTest::queries(const QString &path) const {
    QStringList found;
    for (const FixtureServer::Request &request : server.requestsFor(path))
        found << request.query;
    return found;
}

void CustomLinksTest::placeholderAddress_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("ticker");
    QTest::addColumn<QString>("requested");
    QTest::newRow("UpperCase") << "q=UCASETICK" << true << "q=MSFT";
    QTest::newRow("LowerCase") << "q=LCASETICK" << true << "q=msft";
    QTest::newRow("NoTickerSelected") << "q=UCASETICK" << false << "";
}

void CustomLinksTest::placeholderAddress() {
    QFETCH(QString, query);
    QFETCH(bool, ticker);
    QFETCH(QString, requested);
    definition("Mine", server.hostPort() + "/custom?" + query).store(101);
    start();
    QCOMPARE(slot(101)->text(), "Mine");
    const QString before = run->window->currentBrowser()->currentAddress();
    if (ticker)
        selectRow("MSFT");
    else
        named<QListWidget>(run->window.get(), "List1")->clearSelection();
    click(101);
    if (!ticker) {
        QCOMPARE(prompts->messages(), QStringList{"Select a Ticker..."});
        QCOMPARE(prompts->asked().first().icon, PromptService::Icon::Information);
        QVERIFY(!run->window->webArea().hook()->OpenInNewWindow());
        QVERIFY(!run->window->currentBrowser()->busy());
        QCOMPARE(run->window->currentBrowser()->currentAddress(), before);
        QVERIFY(server.requestsFor("/custom").isEmpty());
        return;
    }
    QVERIFY(server.waitForRequest("/custom", WaitMs));
    QCOMPARE(queries("/custom"), QStringList{requested});
    QCOMPARE(run->window->windowTitle(), "Mine");
    QCOMPARE(run->window->linkDispatcher().LastTickerLink(), 101);
    QCOMPARE(run->window->linkDispatcher().LastLinkAddress(),
             server.base() + "/custom?" + requested);
}

void CustomLinksTest::brokerLinksShareTheBrokerBrowser() {
    CustomLink first = definition("BrokerA", server.hostPort() + "/brokerA");
    first.broker = true;
    first.store(101);
    CustomLink second = definition("BrokerB", server.hostPort() + "/brokerB");
    second.broker = true;
    second.store(102);
    start();
    selectRow("MSFT");
    click(101);
    QVERIFY(server.waitForRequest("/brokerA", WaitMs));
    Browser *WebB = named<Browser>(run->window.get(), "WebB");
    QVERIFY(WebB->waitUntilComplete(WaitMs));
    QVERIFY(run->window->webArea().tabs()->brokerInFront());
    QVERIFY(WebB->isVisible());

    // A research link sends the broker behind; the same broker link only brings it back.
    click(3);
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QVERIFY(!run->window->webArea().tabs()->brokerInFront());
    click(101);
    QVERIFY(run->window->webArea().tabs()->brokerInFront());
    QVERIFY(WebB->isVisible());
    QVERIFY(!WebB->busy());
    QCOMPARE(server.requestsFor("/brokerA").size(), 1);

    click(102);
    QVERIFY(server.waitForRequest("/brokerB", WaitMs));
    QVERIFY(run->window->webArea().tabs()->brokerInFront());
    QCOMPARE(run->window->webArea().tabs()->brokerCaption(), "BrokerB");
    QVERIFY(WebB->waitUntilComplete(WaitMs));
    QCOMPARE(WebB->currentAddress(), server.base() + "/brokerB");
}

void CustomLinksTest::executableStartsWithoutShell() {
    // A shell would split this path at the blank and the semicolon.
    const QString marker = AppPaths::programFile("program.ran");
    const QString program = AppPaths::programFile("my program;x.sh");
    writeFile(program, ("#!/bin/sh\necho ran > '" + marker + "'\n").toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CustomLink link = definition("Prog", program);
    link.executable = true;
    link.store(104);
    start();
    const QString before = run->window->currentBrowser()->currentAddress();
    click(104);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), WaitMs);
    QCOMPARE(run->window->currentBrowser()->currentAddress(), before);
    QVERIFY(prompts->asked().isEmpty());

    chooseFromMenu(104, "");
    QVERIFY(!menuItem("Open in New Window")->isEnabled());
}

void CustomLinksTest::newWindowFromTheMenu() {
    definition("Mine", server.hostPort() + "/custom?q=LCASETICK").store(101);
    start();
    selectRow("MSFT");
    const QString before = run->window->currentBrowser()->currentAddress();
    chooseFromMenu(101, "Open in New Window");
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, WaitMs);
    QCOMPARE(desktop.opened.first().toString(), server.base() + "/custom?q=msft");
    QCOMPARE(run->window->currentBrowser()->currentAddress(), before);
    QVERIFY(server.requestsFor("/custom").isEmpty());
    QCOMPARE(named<CustomLinkPanel>(run->window.get(), "customLinks")->customSlot(), 101);
}

void CustomLinksTest::blackIsStoredAndShownAfterRestart() {
    start();
    ColourChooser::install([](const QColor &) { return QColor(Qt::black); });
    bool shown = false;
    TestSupport::whenOpen([&shown] {
        auto *dialog = qobject_cast<frmCustom *>(QApplication::activeModalWidget());
        if (!dialog)
            return false;
        shown = true;
        named<QLineEdit>(dialog, "txtTitle")->setText("Dark");
        named<QLineEdit>(dialog, "txtURL")->setText("x.test/news");
        named<QPushButton>(dialog, "Command5")->click();
        named<QPushButton>(dialog, "Command2")->click();
        return true;
    });
    // The right button on an empty slot opens its properties at once.
    rightPress(103);
    QVERIFY(shown);
    QCOMPARE(settings().read("Settings", "CustomF103", ""), "65793");
    QCOMPARE(slot(103)->text(), "Dark");

    run->window.reset();
    SettingsStore::resetInstance();
    start();
    QCOMPARE(slot(103)->text(), "Dark");
    QCOMPARE(slot(103)->foreColor(), QColor(1, 1, 1));
    QCOMPARE(slot(103)->backColor(), ColorFromValue(UnusedBack));
}

void CustomLinksTest::pasteColorsNeedsCopyFirst() {
    CustomLink coloured = definition("Red", "x.test/a");
    coloured.fore = 255;
    coloured.back = 65280;
    coloured.store(101);
    definition("Plain", "x.test/b").store(102);
    start();
    chooseFromMenu(102, "");
    QVERIFY(!menuItem("Paste Colors")->isEnabled());
    QCOMPARE(named<CustomLinkPanel>(run->window.get(), "customLinks")->customSlot(), 102);

    chooseFromMenu(101, "Copy Colors");
    QVERIFY(menuItem("Paste Colors")->isEnabled());
    chooseFromMenu(102, "Paste Colors");
    QCOMPARE(slot(102)->foreColor(), QColor(Qt::red));
    QCOMPARE(slot(102)->backColor(), QColor(Qt::green));
    QCOMPARE(settings().read("Settings", "CustomF102", ""), "255");
    QCOMPARE(settings().read("Settings", "CustomB102", ""), "65280");
    QVERIFY(server.requests().isEmpty());
}

void CustomLinksTest::resetFromTheMenuDeletesTheTemplate() {
    const QString file = AppPaths::programFile("Tech.mlnk");
    writeFile(file);
    CustomLink link = definition("Tech", "MULTILINK:Tech.mlnk");
    link.fore = 255;
    link.newWindow = true;
    link.store(101);
    start();
    chooseFromMenu(101, "Reset");
    QVERIFY(!QFile::exists(file));
    QCOMPARE(slot(101)->text(), "< Custom >");
    QCOMPARE(slot(101)->foreColor(), ColorFromValue(WindowText));
    const CustomLink stored = CustomLink::load(101);
    QVERIFY(stored.isEmpty());
    QVERIFY(stored.address.isEmpty());
    QCOMPARE(stored.fore, WindowText);
    QCOMPARE(stored.back, UnusedBack);
    QVERIFY(!stored.newWindow);
}

void CustomLinksTest::craftedReferenceStaysInsideTheFolder() {
    const QDir home(AppPaths::programFolder());
    const QString outside = home.absoluteFilePath("../" + home.dirName() + "-x.mlnk");
    writeFile(outside, "<html><body><IFRAME SRC=\"http://LCASETICK.test\"></IFRAME>\r\n");
    definition("Crafted", "MULTILINK:../" + QFileInfo(outside).fileName()).store(101);
    start();
    selectRow("AOL");
    const QString before = run->window->currentBrowser()->currentAddress();
    click(101);
    QVERIFY(!QFile::exists(AppPaths::programFile("multiweb.html")));
    QCOMPARE(run->window->currentBrowser()->currentAddress(), before);

    chooseFromMenu(101, "Reset");
    QVERIFY(QFile::exists(outside));
    QVERIFY(CustomLink::load(101).isEmpty());
    QFile::remove(outside);
}

void CustomLinksTest::droppedSlotMoves_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void CustomLinksTest::droppedSlotMoves() {
    QFETCH(bool, overwrite);
    CustomLink moved = definition("Source", "x.test/q=UCASETICK");
    moved.fore = 255;
    moved.back = 65280;
    moved.newWindow = true;
    moved.store(101);
    definition("Old", "x.test/old").store(105);
    start();
    prompts->answerYesNo(overwrite);

    std::unique_ptr<QMimeData> data(CustomLinkPanel::slotMimeData(101));
    const QPoint at = slot(105)->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slot(105), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slot(105), &drop);

    QCOMPARE(prompts->asked().size(), 1);
    QCOMPARE(prompts->asked().first().text, "Do you want to overwrite the 'Old' link?");
    QCOMPARE(prompts->asked().first().title, "Move Custom Link");
    const CustomLink target = CustomLink::load(105);
    const CustomLink source = CustomLink::load(101);
    if (!overwrite) {
        QCOMPARE(target.title, "Old");
        QCOMPARE(source.title, "Source");
        QCOMPARE(slot(101)->text(), "Source");
        return;
    }
    QCOMPARE(target.address, moved.address);
    QCOMPARE(target.title, "Source");
    QCOMPARE(target.fore, 255);
    QCOMPARE(target.back, 65280);
    QVERIFY(target.newWindow && !target.broker && !target.executable);
    QCOMPARE(slot(105)->text(), "Source");
    QCOMPARE(slot(105)->foreColor(), QColor(Qt::red));
    QVERIFY(source.isEmpty());
    QVERIFY(source.address.isEmpty());
    QVERIFY(!source.newWindow);
    QCOMPARE(source.fore, WindowText);
    QCOMPARE(source.back, UnusedBack);
    QCOMPARE(slot(101)->text(), "< Custom >");
    QCOMPARE(slot(101)->backColor(), ColorFromValue(UnusedBack));
}

void CustomLinksTest::dropsFromElsewhereDoNothing() {
    definition("Source", "x.test/a").store(101);
    start();
    QMimeData text;
    text.setText("101");
    const QPoint at = slot(105)->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slot(105), &enter);
    QVERIFY(!enter.isAccepted());

    // A built-in link takes no slot.
    std::unique_ptr<QMimeData> data(CustomLinkPanel::slotMimeData(101));
    QDropEvent drop(run->link(3)->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(run->link(3), &drop);
    QCOMPARE(CustomLink::load(101).title, "Source");
    QCOMPARE(run->link(3)->text(), "Y!");
    QVERIFY(prompts->asked().isEmpty());
}

TALLYGLASS_UI_TEST_MAIN(CustomLinksTest)
#include "tst_customlinks.moc"
