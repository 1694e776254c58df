#include "fixtureserver.h"
#include "uitestmain.h"

#include "base/apppaths.h"
#include "web/browser.h"
#include "web/firstrequestwatch.h"
#include "web/navigationpolicy.h"

#include <QFile>
#include <QPointer>

namespace {
constexpr int LoadWaitMs = 20000;

/// Lets through every navigation but the first.
class RefuseFirst : public NavigationPolicy {
public:
    bool allowNavigation(Browser &, const QString &) override { return asked++ > 0; }
    int asked = 0;
};
} // namespace

/// The watch that lets start-up know a start page has sent its request.
class tst_FirstRequestWatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void toldOnceWhenThePageIsAskedFor_data();
    void toldOnceWhenThePageIsAskedFor();

private:
    FixtureServer server_;
};

void tst_FirstRequestWatch::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/start.html", "<html><body><img src=\"/picture.png\">Start</body></html>");
    QFile local(AppPaths::programFile("local.html"));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("<html><body>Local</body></html>");
}

void tst_FirstRequestWatch::toldOnceWhenThePageIsAskedFor_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("refused");
    // Told as the page's request goes out, long before the page is in.
    QTest::newRow("PageFromServer") << "@server/start.html" << false;
    QTest::newRow("MissingPage") << "@server/missing.html" << false;
    QTest::newRow("LocalPage") << "@local" << false;
    // A navigation refused before it asks for anything: told when its load ends.
    QTest::newRow("RefusedNavigation") << "@server/start.html" << true;
}

void tst_FirstRequestWatch::toldOnceWhenThePageIsAskedFor() {
    QFETCH(QString, address);
    QFETCH(bool, refused);
    address.replace("@server", server_.base())
        .replace("@local", AppPaths::programFile("local.html"));
    server_.clearRequests();
    Browser browser;
    RefuseFirst policy;
    if (refused)
        browser.setNavigationPolicy(&policy);
    browser.resize(400, 300);
    browser.show();
    // As at start-up: the page is asked for, then watched before any event runs.
    browser.navigate(address);
    QPointer<FirstRequestWatch> watch = new FirstRequestWatch(&browser);
    int told = 0;
    bool loadingWhenTold = false;
    connect(watch, &FirstRequestWatch::requestSent, this, [&] {
        ++told;
        loadingWhenTold = browser.busy();
    });

    QVERIFY(browser.waitUntilComplete(LoadWaitMs));
    QTRY_VERIFY(watch.isNull());
    QCOMPARE(told, 1);
    QCOMPARE(loadingWhenTold, !refused);
    // Gone, it holds up nothing: later pages and their pictures go through.
    server_.clearRequests();
    browser.navigate(server_.base() + "/start.html");
    QVERIFY(server_.waitForRequest("/picture.png", LoadWaitMs));
    QVERIFY(browser.waitUntilComplete(LoadWaitMs));
    QCOMPARE(told, 1);
}

TALLYGLASS_UI_TEST_MAIN(tst_FirstRequestWatch)
#include "tst_firstrequestwatch.moc"
