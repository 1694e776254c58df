/*
 * Runs a LinkChecker against local HTTP servers and compares the verdict, the detail and the
 * traffic it causes with what is expected. The pages of two shared servers are set up once, before
 * the tests; the table rows then name them through placeholders, because ports are known only at
 * run time. Most tests collect their results through checkAll, while the cancelling test drives
 * the checker itself, as it has to act while requests are still open.
 */
#include "testmain.h"

#include "fixtureserver.h"

#include "base/apppaths.h"
#include "tools/linkchecker.h"

#include <QFile>
#include <memory>

// Lets a QVariant hold the verdict, which the QTest column and QFETCH need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(LinkVerdict)

namespace {
constexpr qint64 HundredMegabytes = 100LL * 1024 * 1024;

// The location goes out as given, so it may be a path on the same server, a full address or a
// scheme the checker must not follow.
FixtureServer::Page redirect(const QByteArray &location, int status = 302) {
    FixtureServer::Page page;
    page.status = status;
    page.location = location;
    return page;
}

FixtureServer::Page withStatus(int status) {
    FixtureServer::Page page;
    page.status = status;
    page.body = "<html><body>status</body></html>";
    return page;
}

/// Results by position, as the checker hands them over.
QMap<int, LinkResult> checkAll(LinkChecker &checker, const QStringList &addresses,
                               int timeoutMs = 30000) {
    // Filled by reference from a connection that lasts as long as the checker, so each test hands
    // over a fresh checker and uses it for one call only.
    QMap<int, LinkResult> results;
    QObject::connect(&checker, &LinkChecker::checked, &checker,
                     [&results](int index, const LinkResult &result) { results.insert(index, result); });
    QSignalSpy finished(&checker, &LinkChecker::finished);
    checker.check(addresses);
    // A timeout is not reported here: it shows as entries missing from the map. wait() ends early
    // only for a signal sent after it starts, so a finished sent from inside check() would cost
    // the whole timeout.
    finished.wait(timeoutMs);
    return results;
}
} // namespace

class TestLinkChecker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // QTest calls this before each row of results() too, not just once per test function.
    void init() { TestSupport::freshHome(); }
    void results_data();
    void results();
    void hugeBodyIsNotRead();
    void requestsNameTheProgram();
    void limitsHold();
    void cancelClosesEveryRequest();

private:
    QString expand(QString text) const;

    // Both servers live through all tests, so their request logs and byte counters carry over from
    // one test to the next.
    FixtureServer home_;
    FixtureServer other_;
    quint16 closedPort_ = 0;
};

void TestLinkChecker::initTestCase() {
    // Both servers have to run before the pages are set, since the redirects below contain their
    // ports.
    QVERIFY(home_.start());
    QVERIFY(other_.start());
    closedPort_ = FixtureServer::closedPort();
    QVERIFY(closedPort_ != 0);

    home_.setPage("/ok", QByteArray("<html><body>ok</body></html>"));
    home_.setPage("/same", redirect("/ok", 301));
    home_.setPage("/away", redirect(other_.base().toUtf8() + "/moved/MSFT"));
    other_.setPage("/moved/MSFT", QByteArray("<html><body>moved</body></html>"));
    home_.setPage("/awayGone", redirect(other_.base().toUtf8() + "/nothing"));
    // Each page leads to the next and chain6 leads to /ok. From chain2 that makes five redirects
    // (3, 4, 5, 6, /ok), the most that is followed; from chain1 it makes six, one too many.
    for (int hop = 1; hop <= 6; ++hop)
        home_.setPage(QString("/chain%1").arg(hop),
                      redirect(hop < 6 ? QString("/chain%1").arg(hop + 1).toUtf8() : "/ok"));
    home_.setPage("/script", redirect("javascript:alert(1)"));
    home_.setPage("/file", redirect("file:///etc/passwd"));
    // Points at the home server itself, so that only the scheme can be the reason for a refusal.
    home_.setPage("/ftp", redirect("ftp://" + home_.hostPort().toUtf8() + "/x"));
    home_.setPage("/missing", withStatus(404));
    home_.setPage("/broken", withStatus(500));
    FixtureServer::Page slow;
    slow.body = "<html><body>late</body></html>";
    // Longer than the 10 s the checker is expected to wait, yet well inside the 30 s of checkAll.
    slow.delayMs = 12000;
    home_.setPage("/slow", slow);
}

// Applied to the address and to the expected detail alike. {home} gives host and port without a
// scheme, so rows starting with it also show that the checker accepts such addresses.
QString TestLinkChecker::expand(QString text) const {
    text.replace("{home}", home_.hostPort());
    text.replace("{other}", other_.base());
    text.replace("{closed}", "127.0.0.1:" + QString::number(closedPort_));
    text.replace("{folder}", AppPaths::programFolder());
    return text;
}

void TestLinkChecker::results_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<LinkVerdict>("verdict");
    QTest::addColumn<QString>("detail");

    QTest::newRow("Ok") << "{home}/ok" << LinkVerdict::Works << "200";
    QTest::newRow("OkWithScheme") << "http://{home}/ok?s=msft" << LinkVerdict::Works << "200";
    // A redirect that stays on the host counts as working, whatever its status; only one that ends
    // on another host is reported as moved, with the final address as detail.
    QTest::newRow("PermanentToSameHost") << "{home}/same" << LinkVerdict::Works << "200";
    QTest::newRow("FoundOnAnotherHost") << "{home}/away" << LinkVerdict::Moved
                                        << "{other}/moved/MSFT";
    // The final answer outweighs the move: a 404 on the other host is Gone, not Moved.
    QTest::newRow("AnotherHostThatIsGone") << "{home}/awayGone" << LinkVerdict::Gone << "404";
    QTest::newRow("ChainOfFive") << "{home}/chain2" << LinkVerdict::Works << "200";
    QTest::newRow("ChainOfSix") << "{home}/chain1" << LinkVerdict::NoAnswer
                                << "More than 5 redirects";
    QTest::newRow("RedirectToScript") << "{home}/script" << LinkVerdict::Refused
                                      << "Redirect to javascript:alert(1)";
    QTest::newRow("RedirectToFile") << "{home}/file" << LinkVerdict::Refused
                                    << "Redirect to file:///etc/passwd";
    QTest::newRow("RedirectToFtp") << "{home}/ftp" << LinkVerdict::Refused
                                   << "Redirect to ftp://{home}/x";
    QTest::newRow("NotFound") << "{home}/missing" << LinkVerdict::Gone << "404";
    QTest::newRow("ServerError") << "{home}/broken" << LinkVerdict::Gone << "500";
    QTest::newRow("AnswersAfter12s") << "{home}/slow" << LinkVerdict::NoAnswer
                                     << "No answer within 10 s";
    QTest::newRow("ClosedPort") << "{closed}/x" << LinkVerdict::NoAnswer << "Connection refused";
    // The top-level name "invalid" is reserved and never registered, so the lookup has to fail.
    QTest::newRow("NameNotResolving") << "http://nowhere.invalid/x" << LinkVerdict::NoAnswer
                                      << "Name not found";
    QTest::newRow("Mail") << "mailto:help@example.com" << LinkVerdict::NotChecked
                          << "A mail address";
    QTest::newRow("Empty") << "" << LinkVerdict::NotChecked << "No address";
    QTest::newRow("OwnPage") << "{folder}/page.html" << LinkVerdict::Works << "File found";
    QTest::newRow("OwnPageMissing") << "{folder}/gone.html" << LinkVerdict::Gone
                                    << "No such file";
    QTest::newRow("OtherFile") << "file:///etc/hostname" << LinkVerdict::Refused
                               << "Not a page of the program";
    QTest::newRow("Script") << "javascript:alert(1)" << LinkVerdict::Refused
                            << "Not an http or https address";
}

void TestLinkChecker::results() {
    QFETCH(QString, address);
    QFETCH(LinkVerdict, verdict);
    QFETCH(QString, detail);
    // Gives the OwnPage row its file. It stays empty, so being found does not depend on content.
    QFile page(AppPaths::programFile("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    LinkChecker checker;
    const QMap<int, LinkResult> results = checkAll(checker, {expand(address)});
    // Checked first, because reading a missing key of the const map below would yield a default
    // result and hide that none arrived.
    QCOMPARE(results.size(), 1);
    QCOMPARE(LinkResult::text(results[0].verdict), LinkResult::text(verdict));
    QCOMPARE(results[0].detail, expand(detail));
}

void TestLinkChecker::hugeBodyIsNotRead() {
    FixtureServer::Page huge;
    huge.generatedBytes = HundredMegabytes;
    home_.setPage("/huge", huge);
    // The counter runs on for the life of the server, so only the difference belongs to this
    // check.
    const qint64 before = home_.generatedBytesSent();
    LinkChecker checker;
    const QMap<int, LinkResult> results = checkAll(checker, {home_.hostPort() + "/huge"});
    QCOMPARE(results.value(0), (LinkResult{LinkVerdict::Works, "200"}));
    // Whatever the sockets' buffers took before the connection was dropped, not the body.
    QTRY_COMPARE(home_.activeRequests(), 0);
    // The ceiling is a tenth of the page, 10,485,760 bytes. It is read after the request has
    // ended, when the count no longer grows.
    QVERIFY2(home_.generatedBytesSent() - before < HundredMegabytes / 10,
             qPrintable(QString::number(home_.generatedBytesSent() - before)));
}

void TestLinkChecker::requestsNameTheProgram() {
    // Rows of results() ask for /ok as well, some through redirects; without clearing, the count
    // of one below would not hold.
    home_.clearRequests();
    LinkChecker checker;
    checkAll(checker, {home_.hostPort() + "/ok"});
    const QList<FixtureServer::Request> requests = home_.requestsFor("/ok");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, QString("GET"));
    QCOMPARE(requests[0].headers.value("user-agent"), QString::fromUtf8(LinkChecker::userAgent()));
    // Comparing with userAgent() alone would also pass if both were empty.
    QVERIFY(requests[0].headers.value("user-agent").startsWith("Tallyglass"));
}

void TestLinkChecker::limitsHold() {
    // Six hosts (servers on ports of their own), ten slow pages each.
    std::vector<std::unique_ptr<FixtureServer>> servers;
    QStringList addresses;
    int peakTotal = 0;
    const auto total = [&servers] {
        int sum = 0;
        for (const auto &server : servers)
            sum += server->activeRequests();
        return sum;
    };
    for (int s = 0; s < 6; ++s) {
        servers.push_back(std::make_unique<FixtureServer>());
        FixtureServer &server = *servers.back();
        QVERIFY(server.start());
        FixtureServer::Page page;
        page.body = "<html><body>slow</body></html>";
        // Keeps requests open long enough to overlap; with instant answers the peaks might never
        // be reached.
        page.delayMs = 100;
        for (int p = 0; p < 10; ++p) {
            server.setPage(QString("/p%1").arg(p), page);
            addresses << server.hostPort() + QString("/p%1").arg(p);
        }
        connect(&server, &FixtureServer::activeRequestsChanged, this,
                [&] { peakTotal = qMax(peakTotal, total()); });
    }
    LinkChecker checker;
    const QMap<int, LinkResult> results = checkAll(checker, addresses);
    QCOMPARE(results.size(), addresses.size());
    for (const LinkResult &result : results)
        QCOMPARE(result.verdict, LinkVerdict::Works);
    // Equality shows that the limits are reached as well as kept. That needs enough work:
    // MostPerHost may not exceed the ten pages of a server, nor MostAtOnce six times MostPerHost.
    QCOMPARE(peakTotal, LinkChecker::MostAtOnce);
    for (const auto &server : servers)
        QCOMPARE(server->peakActiveRequests(), LinkChecker::MostPerHost);
}

void TestLinkChecker::cancelClosesEveryRequest() {
    FixtureServer silent;
    QVERIFY(silent.start());
    FixtureServer::Page never;
    // These requests stay open by themselves, so their closing can be put down to cancel().
    never.noAnswer = true;
    QStringList addresses;
    for (int p = 0; p < 4; ++p) {
        silent.setPage(QString("/n%1").arg(p), never);
        addresses << silent.hostPort() + QString("/n%1").arg(p);
    }
    LinkChecker checker;
    int results = 0;
    connect(&checker, &LinkChecker::checked, this, [&results] { ++results; });
    QSignalSpy finished(&checker, &LinkChecker::finished);
    checker.check(addresses);
    // Waits until the requests have reached the server, so that there is something to cancel. Four
    // addresses suffice only while MostPerHost is at most four.
    QTRY_COMPARE(silent.activeRequests(), LinkChecker::MostPerHost);
    checker.cancel();
    // No event loop runs in between, so cancel() itself has to send finished, exactly once.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!checker.isRunning());
    QTRY_COMPARE(silent.activeRequests(), 0);
    // Compared last: the wait above processes events, so a result delivered late would be counted
    // too.
    QCOMPARE(results, 0);
}

TALLYGLASS_CORE_TEST_MAIN(TestLinkChecker)
#include "tst_linkchecker.moc"
