#include "fixtureserver.h"
#include "popupstorm.h"
#include "uitestmain.h"

#include "web/browser.h"
#include "web/browserpage.h"

#include <QEventLoop>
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
</script><a id="open" href="#" onclick="openBlank(); new Image().src = '/opened?' + Math.random(); return false">open</a>
</body></html>)";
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
    void scriptOpensNoWindows_data();
    void scriptOpensNoWindows();
    void clickOpensWindow_data();
    void clickOpensWindow();

private:
    /// Has the user press the page's link `count` times, each press opening a blank window with
    /// a script calling home; `most` keeps the most windows seen waiting at once.
    void flood(int count, qsizetype *most);
    /// Waits, with the event loop free to run, until the browser shows `address`.
    bool waitForAddress(const QString &address);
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
    server_.setPage("/clicked.html", "<html><body><p>Clicked</p></body></html>");
    server_.setPage("/links.html",
                    "<html><body><a id=\"blank\" href=\"/clicked.html\" target=\"_blank\">new</a>"
                    "<a id=\"script\" href=\"#\" "
                    "onclick=\"window.open('/clicked.html'); return false\">script</a></body></html>");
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
    // Counted all along; a wait that sleeps between its looks would slow the opening itself.
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] { *most = qMax(*most, waiting()); });
    look.start(5);
    browser_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(browser_.get()));
    browser_->setFocus();
    QSignalSpy status(browser_.get(), &Browser::statusTextChanged);
    browser_->page()->runJavaScript("document.activeElement.blur(); "
                                    "document.getElementById('open').focus()");
    QVERIFY(status.wait(10000));
    // Each key is a user's action of its own, good for one window. Now and then a key is lost
    // on its way into the page; the user then focuses the link again and presses once more,
    // before the windows already open run out of their time.
    constexpr int PressWaitMs = BrowserPage::WindowWaitMs * 5 / 6;
    for (int press = 1; press <= count; ++press) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0)
                browser_->page()->runJavaScript("document.getElementById('open').focus()");
            QTest::keyClick(browser_->focusProxy(), Qt::Key_Return);
            if (server_.waitForRequestCount("/opened", press, PressWaitMs))
                break;
        }
        QVERIFY(server_.requestsFor("/opened").size() >= press);
    }
    look.stop();
    // The windows' scripts run.
    QVERIFY(server_.waitForRequest("/beacon"));
}

bool tst_WindowCatcher::waitForAddress(const QString &address) {
    QEventLoop loop;
    connect(browser_->page(), &QWebEnginePage::urlChanged, &loop, [&] {
        if (browser_->currentAddress() == address)
            loop.quit();
    });
    QTimer::singleShot(LoadWaitMs, &loop, &QEventLoop::quit);
    if (browser_->currentAddress() != address)
        loop.exec();
    return browser_->currentAddress() == address;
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
    flood(BrowserPage::MaxWaitingWindows + 3, &most);
    QVERIFY(waiting() > 0);
    QVERIFY(most <= BrowserPage::MaxWaitingWindows);
    // None gets an address: each goes after its time.
    QTRY_COMPARE_WITH_TIMEOUT(waiting(), 0, 4 * BrowserPage::WindowWaitMs);
    expectNoMoreBeacons();
    if (QTest::currentTestFailed())
        return;

    // Fresh ones go as soon as the page that opened them leaves. A press that had to be made
    // again may have let the first of them run out of its time already.
    most = 0;
    flood(BrowserPage::MaxWaitingWindows, &most);
    QVERIFY(waiting() > 0);
    QVERIFY(most <= BrowserPage::MaxWaitingWindows);
    browser_->page()->runJavaScript("location.href = '/after.html'");
    QVERIFY(ended.wait(LoadWaitMs));
    QCOMPARE(browser_->currentAddress(), server_.base() + "/after.html");
    QCOMPARE(waiting(), 0);
    expectNoMoreBeacons();
}

void tst_WindowCatcher::scriptOpensNoWindows_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("ThreeHundred") << 300;
    QTest::newRow("TwoThousand") << 2000;
}

void tst_WindowCatcher::scriptOpensNoWindows() {
    QFETCH(int, count);
    const QString path = QString("/storm%1.html").arg(count);
    server_.setPage(path, TestSupport::popupStorm(count));
    browser_->navigate(server_.base() + path);
    // Each refused window costs the page a call to the program, which must not be kept waiting.
    QVERIFY(waitForAddress(server_.base() + "/after.html"));
    QCOMPARE(waiting(), 0);
    expectNoMoreBeacons();
    QVERIFY(server_.requestsFor("/beacon").isEmpty());
}

void tst_WindowCatcher::clickOpensWindow_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("LinkWithBlankTarget") << "blank";
    QTest::newRow("WindowOpenOnClick") << "script";
}

void tst_WindowCatcher::clickOpensWindow() {
    QFETCH(QString, link);
    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    browser_->navigate(server_.base() + "/links.html");
    QVERIFY(ended.wait(LoadWaitMs));
    // A user's key on the focused link: a script's click() would not count as the user's.
    browser_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(browser_.get()));
    browser_->setFocus();
    QSignalSpy status(browser_.get(), &Browser::statusTextChanged);
    browser_->page()->runJavaScript(QString("document.getElementById('%1').focus()").arg(link));
    QVERIFY(status.wait(10000));
    const auto arrived = [this] { return !server_.requestsFor("/clicked.html").isEmpty(); };
    // On a loaded machine the renderer can take its focus after the first key has gone by.
    for (int press = 0; press < 3 && !arrived(); ++press) {
        QTest::keyClick(browser_->focusProxy(), Qt::Key_Return);
        if (QTest::qWaitFor(arrived, 4000))
            break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(browser_->currentAddress(), server_.base() + "/clicked.html",
                              LoadWaitMs);
}

TALLYGLASS_UI_TEST_MAIN(tst_WindowCatcher)
#include "tst_windowcatcher.moc"
