#include "fixtureserver.h"
#include "uitestmain.h"

#include "web/browser.h"
#include "web/browserpage.h"

#include <QSignalSpy>
#include <QTimer>
#include <memory>

namespace {
constexpr int LoadWaitMs = 20000;

// The page ticks, and so does the next one; every blank window it opens gets a script that calls
// home as often as it may.
const QByteArray Ticking =
    "<script>setInterval(function () { new Image().src = '/tick?' + Math.random(); }, 20);"
    "</script>";
const QByteArray Opener = "<html><body><p>Opener</p>" + Ticking + R"(<script>
var beacon = location.origin + '/beacon';
function openBlank() {
    var w = window.open('');
    if (!w)
        return;
    w.document.write('<script>setInterval(function () { new Image().src = "' + beacon +
                     '?" + Math.random(); }, 20)<\/script>');
    w.document.close();
}
function flood(count) {
    for (var i = 0; i < 10 && count > 0; ++i, --count)
        openBlank();
    if (count > 0)
        setTimeout(function () { flood(count); }, 0);
    else
        new Image().src = '/flooded';
}
</script></body></html>)";
} // namespace

/// New windows a page opens in a top-level browser: a few wait for their address, and none
/// outlives the time it may wait or its opener's page.
class tst_WindowCatcher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blankWindowsGo();

private:
    /// Has the page open `count` blank windows, each with a script calling home; `most` keeps
    /// the most windows seen waiting at once.
    void flood(int count, qsizetype *most);
    void expectNoMoreBeacons();
    qsizetype waiting() const { return browser_->page()->findChildren<QWebEnginePage *>().size(); }
    qsizetype ticks() const { return server_.requestsFor("/tick").size(); }

    FixtureServer server_;
    std::unique_ptr<Browser> browser_;
};

void tst_WindowCatcher::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/popups.html", Opener);
    server_.setPage("/after.html", "<html><body><p>After</p>" + Ticking + "</body></html>");
}

void tst_WindowCatcher::init() {
    server_.clearRequests();
    browser_ = std::make_unique<Browser>();
    browser_->setTopLevel(true);
    browser_->resize(400, 300);
    browser_->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser_.get()));
}

void tst_WindowCatcher::cleanup() {
    browser_.reset();
}

void tst_WindowCatcher::flood(int count, qsizetype *most) {
    server_.clearRequests();
    browser_->page()->runJavaScript(QString("flood(%1)").arg(count));
    // Counted all along; a wait that sleeps between its looks would slow the opening itself.
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] { *most = qMax(*most, waiting()); });
    look.start(5);
    QVERIFY(server_.waitForRequest("/flooded", 60000));
    look.stop();
    // The windows' scripts run.
    QVERIFY(server_.waitForRequest("/beacon"));
}

void tst_WindowCatcher::expectNoMoreBeacons() {
    // Calls already on their way have arrived a few ticks later; after that none may come.
    const qsizetype settled = ticks() + 5;
    QTRY_VERIFY_WITH_TIMEOUT(ticks() >= settled, LoadWaitMs);
    const qsizetype beacons = server_.requestsFor("/beacon").size();
    QTRY_VERIFY_WITH_TIMEOUT(ticks() >= settled + 100, LoadWaitMs);
    QCOMPARE(server_.requestsFor("/beacon").size(), beacons);
}

void tst_WindowCatcher::blankWindowsGo() {
    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    browser_->navigate(server_.base() + "/popups.html");
    QVERIFY(ended.wait(LoadWaitMs));

    qsizetype most = 0;
    flood(500, &most);
    QVERIFY(waiting() > 0);
    QVERIFY(most <= BrowserPage::MaxWaitingWindows);
    // None gets an address: each goes after its time.
    QTRY_COMPARE_WITH_TIMEOUT(waiting(), 0, 4 * BrowserPage::WindowWaitMs);
    expectNoMoreBeacons();
    if (QTest::currentTestFailed())
        return;

    // Fresh ones go as soon as the page that opened them leaves.
    flood(BrowserPage::MaxWaitingWindows, &most);
    QCOMPARE(waiting(), BrowserPage::MaxWaitingWindows);
    browser_->page()->runJavaScript("location.href = '/after.html'");
    QVERIFY(ended.wait(LoadWaitMs));
    QCOMPARE(browser_->currentAddress(), server_.base() + "/after.html");
    QCOMPARE(waiting(), 0);
    expectNoMoreBeacons();
}

TALLYGLASS_UI_TEST_MAIN(tst_WindowCatcher)
#include "tst_windowcatcher.moc"
