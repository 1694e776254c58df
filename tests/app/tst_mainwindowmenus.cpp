#include "desktopcatcher.h"
#include "fixtureserver.h"
#include "linklabels.h"
#include "mainwindowrun.h"
#include "popupchooser.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "app/mainwindowlinkhost.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "links/linkdispatcher.h"
#include "menus/onlinebrokermenu.h"
#include "portfolio/portfoliokeys.h"
#include "web/browser.h"
#include "web/navigationhook.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <memory>

namespace {
using TestSupport::named;
constexpr int WaitMs = 20000;
constexpr int SchwabSlot = 90;
constexpr int OtherSlot = 87;
} // namespace

/// The site menus, the online-broker menu and the new-sites menu in the real main window, worked
/// as a user does: a link pops its menu up, a choice opens its page.
class MainWindowMenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bigChartsYtdOpensInTheCurrentTab();
    void rightClickSendsAMenuItemToTheDesktop();
    void theStreetTwiceIsOnePage();
    void openingASubmenuLoadsNothing_data();
    void openingASubmenuLoadsNothing();
    void movedItemOpensItsAddress_data();
    void movedItemOpensItsAddress();

    void fillingASlotOpensTheBroker();
    void sameBrokerAgainIsNotReloaded();
    void rightButtonOnAFilledSlotOnlyChangesIt();
    void brokerForANewWindowStillFillsTheSlot();
    void suggestionGoesToTheMailProgram();

    void newSitesFromTheFeed();
    void emptyFeedShowsNotAvailable();
    void fallbackServerReadsTheLocalCopy();

private:
    void start();
    void selectRow(const QString &ticker);
    /// Clicks link `index` and works the menu it pops up along `path`.
    void choose(int index, const QStringList &path, Qt::MouseButton button = Qt::LeftButton);
    void fillSlot(int slot, const QString &broker);
    ClickLabel *link(int index) { return TestSupport::linkLabel(window.get(), index); }
    QStringList newSitesEntries() const;
    /// The paths asked for, less the icon a browser asks for after a page.
    QStringList pagesRequested() const;

    FixtureServer server;
    DesktopCatcher desktop;
    DesktopCatcher mail{QStringList{"mailto"}};
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmMain> window;
};

void MainWindowMenusTest::initTestCase() {
    QVERIFY(server.start());
    server.setPage("/q", "<html><body>Indices</body></html>");
    server.setPage("/quickchart/quickchart.asp", "<html><body>Chart</body></html>");
    server.setPage("/schwab", "<html><body>Schwab</body></html>");
    server.setPage("/datek", "<html><body>Datek</body></html>");
}

void MainWindowMenusTest::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(QString(R"({"OwnSiteBase": "%1/", "OwnSiteFallbackBase": "%1/",
        "QuoteServiceBase": "%1", "MenuHost.mnuBChart": "%2",
        "Broker.10": "%2/schwab", "Broker.12": "%2/datek",
        "BrokerSuggestionMailbox": "desk@broker.test"})")
                                    .arg(server.base(), server.hostPort())
                                    .toUtf8());
    settings().setText(Setting::First(), "OK");
    settings().setText(Setting::Stocks(1), "AOL|MSFT|");
    // The update notice was shown today: the feed comes from the primary server.
    settings().setText(Setting::LastUpd(), SettingText::of(QDate::currentDate()));
    server.setPage("/newsites.html", "<html><body></body></html>");
    server.clearRequests();
    desktop.opened.clear();
    mail.opened.clear();
    prompts = std::make_unique<ScriptedPrompts>();
}

void MainWindowMenusTest::cleanup() {
    window.reset();
    prompts.reset();
}

void MainWindowMenusTest::start() {
    MainWindowRun::load(window);
    QTRY_VERIFY_WITH_TIMEOUT(!settings().text(Setting::NewLinks()).isEmpty(), WaitMs);
    server.clearRequests();
}

void MainWindowMenusTest::selectRow(const QString &ticker) {
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    const QList<QListWidgetItem *> found = List1->findItems(ticker, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    List1->setCurrentItem(found.first());
}

void MainWindowMenusTest::choose(int index, const QStringList &path, Qt::MouseButton button) {
    PopupChooser chooser(path);
    QTest::mouseClick(link(index), button, Qt::NoModifier, link(index)->rect().center());
    QVERIFY2(chooser.failure().isEmpty(), qPrintable(chooser.failure()));
    QVERIFY(chooser.done());
}

void MainWindowMenusTest::fillSlot(int slot, const QString &broker) {
    choose(slot, {broker});
    QVERIFY(server.waitForRequest(broker == "Datek" ? "/datek" : "/schwab", WaitMs));
    QVERIFY(named<Browser>(window.get(), "WebB")->waitUntilComplete(WaitMs));
}

QStringList MainWindowMenusTest::pagesRequested() const {
    QStringList paths;
    for (const FixtureServer::Request &request : server.requests())
        if (request.path != "/favicon.ico")
            paths << request.path;
    return paths;
}

QStringList MainWindowMenusTest::newSitesEntries() const {
    QStringList entries;
    if (const auto *menu = window->findChild<QMenu *>("mnuNewSites"))
        for (const QAction *action : menu->actions())
            entries << action->text();
    return entries;
}

void MainWindowMenusTest::bigChartsYtdOpensInTheCurrentTab() {
    start();
    selectRow("MSFT");
    choose(4, {"YTD"});
    QVERIFY(server.waitForRequest("/quickchart/quickchart.asp", WaitMs));
    QCOMPARE(server.requestsFor("/quickchart/quickchart.asp").first().query,
             QString("sid=&o_symb=msft&symb=msft&time=19"));
    QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    QCOMPARE(window->currentBrowser()->currentAddress(),
             server.base() + "/quickchart/quickchart.asp?sid=&o_symb=msft&symb=msft&time=19");
    QCOMPARE(window->windowTitle(), QString("MSFT - BIG"));
    // The menu's link is a ticker link: the page is what the Watch Wizard would reload.
    QCOMPARE(window->linkDispatcher().LastLinkAddress(),
             window->currentBrowser()->currentAddress());
}

void MainWindowMenusTest::rightClickSendsAMenuItemToTheDesktop() {
    start();
    const QString before = window->currentBrowser()->currentAddress();
    selectRow("MSFT");
    choose(4, {"1-Day"}, Qt::RightButton);
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, WaitMs);
    QCOMPARE(desktop.opened.first().query(), QString("sid=&o_symb=msft&symb=msft&time=1"));
    QCOMPARE(window->currentBrowser()->currentAddress(), before);
    QVERIFY(!window->webArea().hook()->OpenInNewWindow());
    QVERIFY(server.requestsFor("/quickchart/quickchart.asp").isEmpty());
}

// The desktop's browser stands in for the outside site, so nothing leaves the machine.
void MainWindowMenusTest::theStreetTwiceIsOnePage() {
    start();
    PopupChooser first({"@mnuMNews(14)"});
    QTest::mouseClick(link(69), Qt::RightButton, Qt::NoModifier, link(69)->rect().center());
    QVERIFY(first.done() && first.failure().isEmpty());
    const QStringList news = first.firstMenu();
    QCOMPARE(news.size(), 31);
    QCOMPARE(news.value(13), QString("TheStreet.com"));
    QCOMPARE(news.value(28), QString("TheStreet.com"));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, WaitMs);
    choose(69, {"@mnuMNews(29)"}, Qt::RightButton);
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 2, WaitMs);
    QCOMPARE(desktop.opened[1], desktop.opened[0]);
    QCOMPARE(desktop.opened[0].host(), QString("www.thestreet.com"));
}

void MainWindowMenusTest::openingASubmenuLoadsNothing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("head");
    QTest::newRow("Canada") << 97 << "Canada";
    QTest::newRow("Germany") << 97 << "Germany";
    QTest::newRow("NewsByIndustry") << 69 << "By Industry";
    QTest::newRow("Banking") << 180 << "Banking";
    QTest::newRow("Taxes") << 180 << "Taxes";
}

void MainWindowMenusTest::openingASubmenuLoadsNothing() {
    QFETCH(int, index);
    QFETCH(QString, head);
    start();
    const QString before = window->currentBrowser()->currentAddress();
    choose(index, {head, QString()});
    QVERIFY(!window->currentBrowser()->busy());
    QCOMPARE(window->currentBrowser()->currentAddress(), before);
    QVERIFY(desktop.opened.isEmpty());
    QVERIFY(pagesRequested().isEmpty());
}

void MainWindowMenusTest::movedItemOpensItsAddress_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("firstEntry");
    QTest::addColumn<int>("entries");

    QTest::newRow("IslandAfterHours") << 9 << "MenuItem.mnuAHour.3"
                                      << "Island After Hours Summary"
                                      << "AfterHourTrades.com" << 5;
    // "Discussion" pops up the chats and boards of the Mega Links menu on their own.
    QTest::newRow("DiscussionLinkShowsASubmenu") << 51 << "MenuItem.mnuChatMsg.8"
                                                 << "Raging Bull"
                                                 << "BOBz" << 14;
}

void MainWindowMenusTest::movedItemOpensItsAddress() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QFETCH(QString, firstEntry);
    QFETCH(int, entries);
    TestSupport::writeSitesJson(
        QString(R"({"OwnSiteBase": "%1/", "QuoteServiceBase": "%1", "%2": "%1/moved?x=1"})")
            .arg(server.base(), name)
            .toUtf8());
    server.setPage("/moved", "<html><body>Moved</body></html>");
    start();
    PopupChooser chooser({entry});
    QTest::mouseClick(link(index), Qt::LeftButton, Qt::NoModifier, link(index)->rect().center());
    QVERIFY(chooser.done() && chooser.failure().isEmpty());
    QCOMPARE(chooser.firstMenu().size(), entries);
    QCOMPARE(chooser.firstMenu().first(), firstEntry);
    QVERIFY(server.waitForRequest("/moved", WaitMs));
    QCOMPARE(server.requestsFor("/moved").first().query, QString("x=1"));
}

void MainWindowMenusTest::fillingASlotOpensTheBroker() {
    start();
    QCOMPARE(link(SchwabSlot)->text(), QString("< Set Broker >"));
    choose(SchwabSlot, {"Charles Schwab"});
    QCOMPARE(settings().text(Setting::LBroker(SchwabSlot)), server.hostPort() + "/schwab");
    QCOMPARE(settings().text(Setting::TBroker(SchwabSlot)), QString("Schwab"));
    QCOMPARE(link(SchwabSlot)->text(), QString("Schwab"));
    QCOMPARE(window->links().brokers().brokerSlot(), 0);
    QCOMPARE(window->webArea().tabs()->brokerCaption(), QString("Schwab"));
    QVERIFY(window->webArea().tabs()->brokerInFront());
    Browser *WebB = named<Browser>(window.get(), "WebB");
    QVERIFY(WebB->isVisible());
    QVERIFY(server.waitForRequest("/schwab", WaitMs));
    QVERIFY(WebB->waitUntilComplete(WaitMs));
    QCOMPARE(WebB->currentAddress(), server.base() + "/schwab");
    QVERIFY(desktop.opened.isEmpty());
}

void MainWindowMenusTest::sameBrokerAgainIsNotReloaded() {
    start();
    fillSlot(SchwabSlot, "Charles Schwab");
    window->sendBrokerBehind();
    server.clearRequests();
    choose(SchwabSlot, {"Charles Schwab"}, Qt::RightButton);
    QVERIFY(window->webArea().tabs()->brokerInFront());
    Browser *WebB = named<Browser>(window.get(), "WebB");
    QVERIFY(WebB->isVisible());
    QVERIFY(!WebB->busy());
    QCOMPARE(link(SchwabSlot)->text(), QString("Schwab"));
    // A later load shows whatever the choice asked for has arrived by then.
    window->currentBrowser()->navigate(server.hostPort() + "/q?s=after");
    QVERIFY(server.waitForRequest("/q", WaitMs));
    QVERIFY(server.requestsFor("/schwab").isEmpty());
}

// The press of the right button opens the menu; its release must not open the slot's broker too.
void MainWindowMenusTest::rightButtonOnAFilledSlotOnlyChangesIt() {
    start();
    fillSlot(OtherSlot, "Datek");
    fillSlot(SchwabSlot, "Charles Schwab");
    window->sendBrokerBehind();
    server.clearRequests();

    choose(OtherSlot, {QString()}, Qt::RightButton);
    Browser *WebB = named<Browser>(window.get(), "WebB");
    QVERIFY(!WebB->busy());
    QVERIFY(!window->webArea().tabs()->brokerInFront());
    QCOMPARE(window->webArea().tabs()->brokerCaption(), QString("Schwab"));
    QCOMPARE(window->links().brokers().brokerSlot(), OtherSlot);

    choose(SchwabSlot, {"Datek"}, Qt::RightButton);
    QCOMPARE(link(SchwabSlot)->text(), QString("Datek"));
    QCOMPARE(settings().text(Setting::LBroker(SchwabSlot)), server.hostPort() + "/datek");
    QCOMPARE(window->webArea().tabs()->brokerCaption(), QString("Datek"));
    QVERIFY(server.waitForRequest("/datek", WaitMs));
    QVERIFY(WebB->waitUntilComplete(WaitMs));
    QCOMPARE(server.requestsFor("/datek").size(), 1);
    QVERIFY(server.requestsFor("/schwab").isEmpty());
}

void MainWindowMenusTest::brokerForANewWindowStillFillsTheSlot() {
    start();
    window->webArea().hook()->setOpenInNewWindow(true);
    choose(SchwabSlot, {"Charles Schwab"}, Qt::RightButton);
    QCOMPARE(link(SchwabSlot)->text(), QString("Schwab"));
    QCOMPARE(settings().text(Setting::LBroker(SchwabSlot)), server.hostPort() + "/schwab");
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, WaitMs);
    QCOMPARE(desktop.opened.first().toString(), server.base() + "/schwab");
    QVERIFY(!window->webArea().tabs()->brokerInFront());
    QVERIFY(!named<Browser>(window.get(), "WebB")->isVisible());
    QVERIFY(window->webArea().tabs()->brokerCaption().isEmpty());
    QVERIFY(!window->webArea().hook()->OpenInNewWindow());
    QVERIFY(server.requestsFor("/schwab").isEmpty());
}

void MainWindowMenusTest::suggestionGoesToTheMailProgram() {
    start();
    choose(SchwabSlot, {"Suggest a broker for this list !"});
    QTRY_COMPARE_WITH_TIMEOUT(mail.opened.size(), 1, WaitMs);
    QCOMPARE(mail.opened.first().toString(), QString("mailto:desk@broker.test"));
    QCOMPARE(window->links().brokers().brokerSlot(), SchwabSlot);
    QCOMPARE(link(SchwabSlot)->text(), QString("< Set Broker >"));
    QVERIFY(settings().text(Setting::LBroker(SchwabSlot)).isEmpty());
    QVERIFY(!window->currentBrowser()->busy());
}

void MainWindowMenusTest::newSitesFromTheFeed() {
    server.setPage("/newsites.html",
                   QString("<html><body><A href=\"%1/alpha\">Alpha</A>"
                           "<A href=\"javascript:alert(1)\">Script</A>"
                           "<A href=\"%1/beta\">R&D <b>Beta</b></A></body></html>")
                       .arg(server.base())
                       .toUtf8());
    server.setPage("/beta", "<html><body>Beta</body></html>");
    start();
    QCOMPARE(newSitesEntries(), (QStringList{"Alpha", "R&&D <b>Beta</b>"}));
    choose(186, {"R&&D <b>Beta</b>"});
    QVERIFY(server.waitForRequest("/beta", WaitMs));
    QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    QCOMPARE(window->currentBrowser()->currentAddress(), server.base() + "/beta");
}

void MainWindowMenusTest::emptyFeedShowsNotAvailable() {
    start();
    QCOMPARE(newSitesEntries(), QStringList{"N/A"});
    choose(186, {"N/A"});
    QVERIFY(!window->currentBrowser()->busy());
    QVERIFY(pagesRequested().isEmpty());
}

void MainWindowMenusTest::fallbackServerReadsTheLocalCopy() {
    // The update notice must be asked for, and the primary server has none.
    settings().setText(Setting::LastUpd(), "");
    QFile copy(AppPaths::programFile("newsites.html"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write("<body><A href=\"https://kept.test/\">Kept</A></body>\r\n");
    copy.close();
    window = std::make_unique<frmMain>();
    window->setProcessEnder([] {});
    window->Form_Load();
    QVERIFY(window->usedFallbackServer());
    QCOMPARE(newSitesEntries(), QStringList{"Kept"});
    QVERIFY(server.requestsFor("/newsites.html").isEmpty());
}

TALLYGLASS_UI_TEST_MAIN(MainWindowMenusTest)
#include "tst_mainwindowmenus.moc"
