#include "fixtureserver.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "app/statuspanelbar.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "base/siteconfig.h"
#include "base/twips.h"
#include "base/windowposition.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/stockcolumnwidget.h"
#include "web/browser.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QWebEnginePage>
#include <memory>

namespace {
using TestSupport::named;
using TestSupport::numbered;
constexpr int LoadWaitMs = 20000;
const QString Posted = QStringLiteral("20240315");
/// The index quote bar's fetch, made once at every start.
const QString BarFetch = QStringLiteral("/q?s=%5Enya+%5Espc+%5Eoex+%5Etyx+%5Edji+%5Eixic");
} // namespace

class tst_Startup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void firstStart();
    void secondStartSameDay();
    void updateNoticeInTitle_data();
    void updateNoticeInTitle();
    void closing_data();
    void closing();
    void tickerListNotANumber();
    void storedValuesOutOfRange_data();
    void storedValuesOutOfRange();
    void storedOuterSizeRoundTrip_data();
    void storedOuterSizeRoundTrip();
    void typingAfterStartUpReachesTheEntryBox_data();
    void typingAfterStartUpReachesTheEntryBox();
    void brokenSitesFileIsReportedOnce();
    void unwritableFolderIsReportedOnce();
    void damagedSettingsFileIsCopiedAside_data();
    void damagedSettingsFileIsCopiedAside();
    void settingsFileInAFoldersPlaceCannotBeWritten();

private:
    std::unique_ptr<frmMain> start();
    /// What the settings file holds for `key`; empty when it holds nothing.
    static QString stored(const SettingKey &key) {
        return settings().read(key.section, key.name, QString());
    }
    /// The paths of the pages requested, the index quote bar's fetch left out.
    QStringList pagesRequested() const;
    int barFetches() const;
    static QStringList listed(const frmMain &window);

    FixtureServer server_;
    ScriptedPrompts prompts_;
    int processEnds_ = 0;
};

std::unique_ptr<frmMain> tst_Startup::start() {
    auto window = std::make_unique<frmMain>();
    window->setProcessEnder([this] { ++processEnds_; });
    window->Form_Load();
    return window;
}

QStringList tst_Startup::pagesRequested() const {
    QStringList paths;
    for (const FixtureServer::Request &request : server_.requests())
        if (request.path != "/favicon.ico" && request.target != BarFetch)
            paths << request.path;
    return paths;
}

int tst_Startup::barFetches() const {
    int fetches = 0;
    for (const FixtureServer::Request &request : server_.requests())
        fetches += request.target == BarFetch;
    return fetches;
}

QStringList tst_Startup::listed(const frmMain &window) {
    QStringList tickers;
    QListWidget *List1 = named<QListWidget>(&window, "List1");
    for (int row = 0; row < List1->count(); ++row)
        tickers << List1->item(row)->text();
    return tickers;
}

void tst_Startup::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/thankyou.html", "<html><body>Thank you</body></html>");
    server_.setPage("/q", "<html><body>Indices</body></html>");
}

void tst_Startup::init() {
    TestSupport::freshHome();
    const QString base = server_.base();
    TestSupport::writeSitesJson(QString(R"({"OwnSiteBase": "%1/", "OwnSiteFallbackBase": )"
                                        R"("%1/fallback/", "QuoteServiceBase": "%1"})")
                                    .arg(base)
                                    .toUtf8());
    server_.setPage("/upd.html", "<html><body>LASTUPD:" + Posted.toUtf8() + "</body></html>");
    server_.removePage("/fallback/upd.html");
    server_.clearRequests();
    prompts_.clear();
    processEnds_ = 0;
}

void tst_Startup::firstStart() {
    auto window = start();
    QCOMPARE(stored(Setting::First()), QString("OK"));
    QCOMPARE(stored(Setting::Stocks(1)), QString("AOL|YHOO|MSFT|"));
    QCOMPARE(window->stockColumn().portfolios()->currentPortfolio(), 1);
    QCOMPARE(listed(*window), (QStringList{"AOL", "MSFT", "YHOO"}));
    // 50 twips from the top and left, 10000 wide and 8500 high with the designed frame of 120
    // by 405, at 15 twips a pixel.
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(3, 3));
    QCOMPARE(OuterSize(window.get()), QSizeF(10000, 8500));
    QCOMPARE(window->size(), QSize(659, 540));

    Browser *current = window->currentBrowser();
    QVERIFY(current->waitUntilComplete(LoadWaitMs));
    // The window's first frame waited for the start page's request, no longer.
    QVERIFY(window->updatesEnabled());
    QCOMPARE(current->currentAddress(), server_.base() + "/thankyou.html");
    QVERIFY(server_.waitForRequest("/q", LoadWaitMs));
    // The new-sites feed is fetched beside the first page, in no fixed order with it.
    QVERIFY(server_.waitForRequest("/newsites.html", LoadWaitMs));
    QStringList pages = pagesRequested();
    QCOMPARE(pages.takeFirst(), QString("/upd.html"));
    pages.sort();
    QCOMPARE(pages, (QStringList{"/newsites.html", "/thankyou.html"}));
    QCOMPARE(barFetches(), 1);
    // No other browser opened anything, nor started a renderer for nothing.
    QList<Browser *> others = {named<Browser>(window.get(), "WebB")};
    for (Browser *tab : numbered<Browser>(window.get(), "TWeb"))
        if (tab != current)
            others << tab;
    for (Browser *other : others) {
        QCOMPARE(other->readyState(), Browser::Uninitialized);
        QCOMPARE(other->page()->renderProcessPid(), 0);
    }
    QVERIFY(prompts_.asked().isEmpty());
}

void tst_Startup::secondStartSameDay() {
    {
        auto first = start();
        // The first start's page, its index quotes and the day's feed download are over
        // before it closes, so no request of theirs is still on its way.
        QVERIFY(first->currentBrowser()->waitUntilComplete(LoadWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!stored(Setting::NewLinks()).isEmpty(), LoadWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(barFetches() > 0, LoadWaitMs);
        first->close();
    }
    SettingsStore::resetInstance();
    server_.clearRequests();

    auto window = start();
    QTRY_VERIFY_WITH_TIMEOUT(pagesRequested().contains("/q"), LoadWaitMs);
    QList<FixtureServer::Request> quotes = server_.requestsFor("/q");
    quotes.removeIf([](const FixtureServer::Request &r) { return r.target == BarFetch; });
    QCOMPARE(quotes.count(), 1);
    QCOMPARE(quotes.first().query, QString("s=%5Enya+%5Espc+%5Eoex+%5Etyx+%5Edji+%5Eixic&d=t"));
    QVERIFY(window->currentBrowser()->waitUntilComplete(LoadWaitMs));
    QVERIFY(window->updatesEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(barFetches(), 1, LoadWaitMs);
    // The update notice was fetched once today already; the title shows the stored date.
    QCOMPARE(pagesRequested(), QStringList{"/q"});
    QCOMPARE(window->windowTitle(),
             frmMain::DesignCaption + " - ( Last update file posted " + Posted + " )");
    QCOMPARE(stored(Setting::Stocks(1)), QString("AOL|YHOO|MSFT|"));
}

void tst_Startup::updateNoticeInTitle_data() {
    QTest::addColumn<QByteArray>("primary");
    QTest::addColumn<int>("primaryStatus");
    QTest::addColumn<QByteArray>("fallback");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("fallbackAsked");

    QTest::newRow("Primary") << QByteArray("<body>LASTUPD:20240315 new sites</body>") << 200
                             << QByteArray() << " - ( Last update file posted 20240315 )" << false;
    QTest::newRow("PrimaryWithoutNotice")
        << QByteArray("<body>moved</body>") << 200 << QByteArray("<body>LASTUPD:20240401</body>")
        << " - ( Last update file posted 20240401 )" << true;
    QTest::newRow("PrimaryErrorPage") << QByteArray("<body>LASTUPD:19990101</body>") << 500
                                      << QByteArray("<body>LASTUPD:20240402</body>")
                                      << " - ( Last update file posted 20240402 )" << true;
    // The fallback's text lacks the notice: no suffix.
    QTest::newRow("FallbackWithoutNotice")
        << QByteArray("<body>x</body>") << 200 << QByteArray("<body>y</body>") << "" << true;
    // Neither server answers with text and no date is stored: an empty date.
    QTest::newRow("NoServer") << QByteArray() << 404 << QByteArray()
                              << " - ( Last update file posted  )" << true;
}

void tst_Startup::updateNoticeInTitle() {
    QFETCH(QByteArray, primary);
    QFETCH(int, primaryStatus);
    QFETCH(QByteArray, fallback);
    QFETCH(QString, suffix);
    QFETCH(bool, fallbackAsked);
    FixtureServer::Page page;
    page.body = primary;
    page.status = primaryStatus;
    server_.setPage("/upd.html", page);
    if (!fallback.isEmpty())
        server_.setPage("/fallback/upd.html", fallback);

    auto window = start();
    QCOMPARE(window->windowTitle(), frmMain::DesignCaption + suffix);
    QCOMPARE(server_.requestsFor("/upd.html").count(), 1);
    QCOMPARE(server_.requestsFor("/fallback/upd.html").count(), fallbackAsked ? 1 : 0);
    QCOMPARE(window->usedFallbackServer(), fallbackAsked);
}

void tst_Startup::closing_data() {
    QTest::addColumn<bool>("minimised");
    QTest::newRow("Normal") << false;
    QTest::newRow("Minimised") << true;
}

void tst_Startup::closing() {
    QFETCH(bool, minimised);
    auto window = start();
    window->stockColumn().portfolios()->setCurrentPortfolio(7);
    window->move(20, 40);
    if (minimised) {
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
    }
    window->close();

    QCOMPARE(processEnds_, 1);
    QCOMPARE(stored(Setting::TickerList()), QString("7"));
    const QStringList place = {
        stored(Setting::WindowTop("frmMain")), stored(Setting::WindowLeft("frmMain")),
        stored(Setting::WindowHeight("frmMain")), stored(Setting::WindowWidth("frmMain"))};
    if (minimised)
        QCOMPARE(place, QStringList(4, QString()));
    else
        QCOMPARE(place, (QStringList{"600", "300", "8500", "10000"}));
}

void tst_Startup::tickerListNotANumber() {
    const SettingKey key = Setting::TickerList();
    settings().write(key.section, key.name, "abc");
    auto window = start();
    QVERIFY(window->isVisible());
    QCOMPARE(window->stockColumn().portfolios()->currentPortfolio(), 1);
}

void tst_Startup::storedValuesOutOfRange_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("MinPortSizeTooLarge") << "Settings"
                                         << "MinPortSize"
                                         << "100000";
    QTest::newRow("MinPortSizeOverflowing") << "Settings"
                                            << "MinPortSize"
                                            << "30000000";
    QTest::newRow("MinPortSizeNegative") << "Settings"
                                         << "MinPortSize"
                                         << "-50";
    QTest::newRow("MinPortSizeNotANumber") << "Settings"
                                           << "MinPortSize"
                                           << "abc";
    QTest::newRow("FontSizeHuge") << "Settings"
                                  << "FontSize"
                                  << "1000";
    QTest::newRow("TopFarBelow") << "frmMain"
                                 << "Top"
                                 << "1e12";
    QTest::newRow("LeftFarLeft") << "frmMain"
                                 << "Left"
                                 << "-1e12";
    QTest::newRow("WidthHuge") << "frmMain"
                               << "Width"
                               << "1e12";
}

void tst_Startup::storedValuesOutOfRange() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    settings().setText(Setting::First(), "OK");
    settings().write(section, key, value);
    auto window = start();
    QVERIFY(window->isVisible());

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(window->geometry().topLeft()));
    QVERIFY(window->width() <= screen.width() && window->height() <= screen.height());
    QListWidget *List1 = named<QListWidget>(window.get(), "List1");
    QList<QWidget *> controls = numbered<QWidget>(window.get(), "lblListNum");
    for (const char *name :
         {"txtStock", "Label1", "List1", "lblPort", "TabWeb", "fraTop", "WebStatus", "StatusPanel"})
        controls << named<QWidget>(window.get(), name);
    // The remove label and the list stand a pixel or two left of the window's edge by design.
    const QRect room = window->rect().adjusted(-2, 0, 0, 0);
    for (QWidget *control : controls)
        QVERIFY2(room.contains(control->geometry()), qPrintable(control->objectName()));
    // The panels begin on the window; the left one runs on past its foot by design.
    QVERIFY(window->rect().contains(named<QFrame>(window.get(), "fraLeft")->pos()));
    QFrame *fraRight = named<QFrame>(window.get(), "fraRight");
    QVERIFY(window->rect().contains(fraRight->geometry().topLeft()));
    QVERIFY(fraRight->geometry().right() <= window->rect().right() + 1);
    QVERIFY(List1->height() >=
            Twips::toPixels(4 * window->stockColumn().portfolios()->listRowHeight()));
    QCOMPARE(PortfolioController::minPortSize(), 4);
    QCOMPARE(List1->font().pointSizeF(), 8.0);
}

void tst_Startup::storedOuterSizeRoundTrip_data() {
    QTest::addColumn<QSize>("resizedTo");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("Unchanged") << QSize() << "10000"
                               << "8500";
    QTest::newRow("Resized") << QSize(700, 500) << "10620"
                             << "7905";
    // The window snaps to 8480 by 2000 twips, which no whole pixel size gives exactly.
    QTest::newRow("BelowTheMinimum") << QSize(300, 90) << "8480"
                                     << "2000";
}

void tst_Startup::storedOuterSizeRoundTrip() {
    QFETCH(QSize, resizedTo);
    QFETCH(QString, width);
    QFETCH(QString, height);
    settings().setText(Setting::First(), "OK");
    auto window = start();
    if (resizedTo.isValid())
        window->resize(resizedTo);
    const QSize shown = window->size();
    window->close();
    QCOMPARE(stored(Setting::WindowWidth("frmMain")), width);
    QCOMPARE(stored(Setting::WindowHeight("frmMain")), height);

    SettingsStore::resetInstance();
    window = start();
    QCOMPARE(window->size(), shown);
    window->close();
    QCOMPARE(stored(Setting::WindowWidth("frmMain")), width);
    QCOMPARE(stored(Setting::WindowHeight("frmMain")), height);
}

void tst_Startup::typingAfterStartUpReachesTheEntryBox_data() {
    QTest::addColumn<bool>("pageTakesFocus");
    QTest::newRow("PageLeavesFocus") << false;
    // As a view may do while its first page loads.
    QTest::newRow("PageTakesFocusWhileLoading") << true;
}

void tst_Startup::typingAfterStartUpReachesTheEntryBox() {
    QFETCH(bool, pageTakesFocus);
    settings().setText(Setting::First(), "OK");
    auto window = start();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Browser *page = window->currentBrowser();
    QVERIFY(page->busy());
    if (pageTakesFocus)
        page->setFocus();
    QVERIFY(page->waitUntilComplete(LoadWaitMs));
    QCOMPARE(pagesRequested().count("/q"), 1);
    // Typed into the window, the keys go where its focus is.
    const auto type = [&window](const QByteArray &keys) {
        for (char key : keys)
            QTest::keyClick(window->windowHandle(), key);
    };
    type("msft");
    QLineEdit *txtStock = named<QLineEdit>(window.get(), "txtStock");
    QCOMPARE(txtStock->text(), QString("MSFT"));

    // A page opened later may keep the focus it takes.
    page->navigate(server_.hostPort() + "/thankyou.html");
    page->setFocus();
    QVERIFY(page->waitUntilComplete(LoadWaitMs));
    QVERIFY(page->isAncestorOf(window->focusWidget()) || window->focusWidget() == page);
    type("x");
    QCOMPARE(txtStock->text(), QString("MSFT"));
}

void tst_Startup::brokenSitesFileIsReportedOnce() {
    TestSupport::writeSitesJson("{\"QuoteServiceBase\": ");
    auto window = start();
    const QStringList shown = prompts_.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().contains("sites.json"));
    // The built-in addresses stand in for the whole broken file.
    QCOMPARE(SiteConfig::instance().value("QuoteServiceBase"), QString("http://finance.yahoo.com"));
    QVERIFY(window->isVisible());
}

void tst_Startup::unwritableFolderIsReportedOnce() {
    // A program folder below a plain file can be neither made nor written, even by root.
    const QString blocker = AppPaths::programFile("blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("TALLYGLASS_HOME", (blocker + "/home").toLocal8Bit());
    SettingsStore::resetInstance();
    SiteConfig::reload();

    auto window = start();
    const QStringList shown = prompts_.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().contains("cannot be written"));
    QVERIFY(window->isVisible());
    QCOMPARE(named<QListWidget>(window.get(), "List1")->count(), 3);
}

void tst_Startup::damagedSettingsFileIsCopiedAside_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("portfolio");
    QTest::addColumn<QStringList>("tickers");

    const QByteArray sound = "[Settings]\r\nFirst=OK\r\nTickerList=3\r\nStocks3=IBM|DELL|\r\n";
    const QStringList stored{"DELL", "IBM"};
    // Nothing could be read: a first start, with its three tickers.
    QTest::newRow("BinaryGarbage")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x01\x80=\x90[\xc3", 24) << 1
        << QStringList{"AOL", "MSFT", "YHOO"};
    QTest::newRow("UnterminatedSection") << sound + "[Colors\r\nfTE=255\r\n" << 3 << stored;
    QTest::newRow("Utf16WithMark")
        << QByteArray("\xff\xfe") +
               QByteArray(reinterpret_cast<const char *>(QString(sound).utf16()), sound.size() * 2)
        << 3 << stored;
    // A write cut short by a power loss leaves NULs behind the text.
    QTest::newRow("NulBytes") << sound + QByteArray(512, '\0') << 3 << stored;
}

void tst_Startup::damagedSettingsFileIsCopiedAside() {
    QFETCH(QByteArray, file);
    QFETCH(int, portfolio);
    QFETCH(QStringList, tickers);
    const QString path = AppPaths::settingsFile();
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QCOMPARE(damaged.write(file), file.size());
    damaged.close();
    SettingsStore::resetInstance();

    auto window = start();
    const QStringList copies =
        QDir(AppPaths::programFolder()).entryList({"Tallyglass.ini.damaged-*"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString copy = AppPaths::programFile(copies.first());
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), file);

    const QList<ScriptedPrompts::Asked> asked = prompts_.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QString("Ferncastle"));
    QCOMPARE(asked.first().icon, PromptService::Icon::Warning);
    QCOMPARE(asked.first().text,
             QString("The settings file %1 could not be read as it should.\n"
                     "A copy of it was kept as %2.\n"
                     "The settings that could be read are used; the others are back to their "
                     "defaults.")
                 .arg(path, copy));

    QVERIFY(window->isVisible());
    QCOMPARE(window->stockColumn().portfolios()->currentPortfolio(), portfolio);
    QCOMPARE(listed(*window), tickers);
    QCOMPARE(settings().readSection("General"), (QList<QPair<QString, QString>>()));
}

void tst_Startup::settingsFileInAFoldersPlaceCannotBeWritten() {
    QVERIFY(QDir().mkpath(AppPaths::settingsFile()));
    SettingsStore::resetInstance();

    auto window = start();
    QCOMPARE(prompts_.messages(),
             QStringList{QString("The settings file %1 cannot be written.\nChanges made in this "
                                 "session will not be kept.")
                             .arg(AppPaths::settingsFile())});
    QCOMPARE(QDir(AppPaths::programFolder()).entryList({"*.damaged-*"}, QDir::AllEntries),
             QStringList());
    QVERIFY(window->isVisible());
    QCOMPARE(listed(*window), (QStringList{"AOL", "MSFT", "YHOO"}));
}

TALLYGLASS_UI_TEST_MAIN(tst_Startup)
#include "tst_startup.moc"
