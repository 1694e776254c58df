#include "fixtureserver.h"
#include "testmain.h"

#include "web/pagefetcher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

class tst_PageFetcher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bodyAsServed_data();
    void bodyAsServed();
    void addressForms_data();
    void addressForms();
    void redirectFollowed();
    void errorStatusGivesNoText_data();
    void errorStatusGivesNoText();
    void silentServerTimesOut();
    void slowServerWithinLimit();
    void resultComesAfterFetchReturns_data();
    void resultComesAfterFetchReturns();
    void newerFetchReplacesOlder();

private:
    /// Gathers every result `fetcher` hands over into `results`, which outlives it.
    static void collect(PageFetcher &fetcher, QList<FetchedPage> &results);

    FixtureServer server_;
    QTemporaryDir files_;
};

void tst_PageFetcher::initTestCase() {
    QVERIFY(server_.start());
}

void tst_PageFetcher::bodyAsServed_data() {
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LowerCase") << QByteArray("<html><head><title>t</title></head>"
                                             "<body bgcolor=white><b>x</b></body></html>")
                               << "<body bgcolor=white><b>x</b></body>";
    // The classic markup stays as it was sent: upper case, unquoted attributes.
    QTest::newRow("UpperCase") << QByteArray("<HTML><BODY BGCOLOR=#FFFFFF NOWRAP>\r\n<TD>1</TD>"
                                             "\r\n</BODY></HTML>")
                               << "<BODY BGCOLOR=#FFFFFF NOWRAP>\r\n<TD>1</TD>\r\n</BODY>";
    QTest::newRow("NoBodyTag") << QByteArray("LASTUPD:20240315") << "LASTUPD:20240315";
    QTest::newRow("BodyNotClosed")
        << QByteArray("<html><body>open to the end") << "<body>open to the end";
    QTest::newRow("Latin1Text") << QByteArray("<body>caf\xe9</body>") << "<body>caf\u00e9</body>";
}

void tst_PageFetcher::bodyAsServed() {
    QFETCH(QByteArray, served);
    QFETCH(QString, expected);
    server_.setPage("/page.html", served);
    QCOMPARE(FetchPageHtml(server_.base() + "/page.html", 10000), expected);
}

void tst_PageFetcher::addressForms_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("NoScheme") << "@host/form.html";
    QTest::newRow("FileUrl") << "@fileurl";
    QTest::newRow("LocalPath") << "@path";
}

void tst_PageFetcher::addressForms() {
    QFETCH(QString, address);
    const QByteArray markup = "<html><body>form</body></html>";
    server_.setPage("/form.html", markup);
    QFile local(files_.filePath("form.html"));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write(markup);
    local.close();
    address.replace("@host", server_.hostPort())
        .replace("@fileurl", QUrl::fromLocalFile(local.fileName()).toString())
        .replace("@path", local.fileName());
    QCOMPARE(FetchPageHtml(address, 10000), QString("<body>form</body>"));
}

void tst_PageFetcher::redirectFollowed() {
    FixtureServer::Page moved;
    moved.status = 302;
    moved.location = "/new.html";
    server_.setPage("/old.html", moved);
    server_.setPage("/new.html", "<html><body>moved here</body></html>");
    QCOMPARE(FetchPageHtml(server_.hostPort() + "/old.html", 10000),
             QString("<body>moved here</body>"));
    QCOMPARE(server_.requestsFor("/new.html").count(), 1);
}

void tst_PageFetcher::errorStatusGivesNoText_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("NotFound") << 404;
    QTest::newRow("ServerError") << 500;
}

void tst_PageFetcher::errorStatusGivesNoText() {
    // An error page is no text: the update check then turns to the fallback server.
    QFETCH(int, status);
    FixtureServer::Page error;
    error.status = status;
    error.body = "<html><body>Something went wrong</body></html>";
    server_.setPage("/error.html", error);
    QCOMPARE(FetchPageHtml(server_.base() + "/error.html", 10000), QString());
}

void tst_PageFetcher::silentServerTimesOut() {
    FixtureServer::Page silent;
    silent.noAnswer = true;
    server_.setPage("/silent.html", silent);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(FetchPageHtml(server_.base() + "/silent.html", 500), QString());
    // Coarse timers may fire a little early; an answer at once would be far below this.
    QVERIFY(clock.elapsed() >= 400);
    QVERIFY2(clock.elapsed() < 5000, "the time limit was not kept");
}

void tst_PageFetcher::slowServerWithinLimit() {
    FixtureServer::Page slow;
    slow.body = "<html><body>first part, second part, third part</body></html>";
    slow.delayMs = 200;
    slow.chunks = 3;
    slow.chunkIntervalMs = 150;
    server_.setPage("/slow.html", slow);
    QCOMPARE(FetchPageHtml(server_.base() + "/slow.html", 10000),
             QString("<body>first part, second part, third part</body>"));
}

void tst_PageFetcher::collect(PageFetcher &fetcher, QList<FetchedPage> &results) {
    connect(&fetcher, &PageFetcher::fetched,
            [&results](const FetchedPage &page) { results.append(page); });
}

void tst_PageFetcher::resultComesAfterFetchReturns_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("finalPath");
    QTest::addColumn<QString>("body");
    QTest::newRow("Page") << "/here.html"
                          << "/here.html"
                          << "<body>here</body>";
    QTest::newRow("RedirectGivesFinalAddress") << "/moved.html"
                                               << "/here.html"
                                               << "<body>here</body>";
    QTest::newRow("ErrorStatus") << "/missing.html" << QString() << QString();
    QTest::newRow("InvalidAddress") << "http://[::1/x" << QString() << QString();
}

void tst_PageFetcher::resultComesAfterFetchReturns() {
    QFETCH(QString, address);
    QFETCH(QString, finalPath);
    FixtureServer::Page moved;
    moved.status = 302;
    moved.location = "/here.html";
    server_.setPage("/moved.html", moved);
    server_.setPage("/here.html", "<html><body>here</body></html>");
    QList<FetchedPage> results;
    PageFetcher fetcher;
    collect(fetcher, results);
    fetcher.fetch(address.startsWith("/") ? server_.hostPort() + address : address);
    QVERIFY(fetcher.busy());
    QVERIFY(results.isEmpty());
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!fetcher.busy());
    QCOMPARE(results.first().url, finalPath.isEmpty() ? QUrl() : QUrl(server_.base() + finalPath));
    QTEST(results.first().body, "body");
}

void tst_PageFetcher::newerFetchReplacesOlder() {
    // The older page answers first: its result would come before the newer one's.
    FixtureServer::Page older;
    older.body = "<body>older</body>";
    older.delayMs = 100;
    server_.setPage("/older.html", older);
    FixtureServer::Page newer;
    newer.body = "<body>newer</body>";
    newer.delayMs = 500;
    server_.setPage("/newer.html", newer);
    QList<FetchedPage> results;
    PageFetcher fetcher;
    collect(fetcher, results);
    fetcher.fetch(server_.base() + "/older.html");
    QVERIFY(server_.waitForRequest("/older.html"));
    fetcher.fetch(server_.base() + "/newer.html");
    QTRY_VERIFY(!fetcher.busy());
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().body, QString("<body>newer</body>"));
}

TALLYGLASS_CORE_TEST_MAIN(tst_PageFetcher)
#include "tst_pagefetcher.moc"
