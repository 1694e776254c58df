/*
 * Starts the built program with --check-links as a child process and judges it by its exit status,
 * its two output streams and the files it leaves. The test and the child share one program folder:
 * the test writes sites.json there first, and the child's results are read back from there. Two
 * local servers play the sites, answering from the test's own event loop while the child runs. A
 * test therefore calls writeSites before it constructs a CheckRun, whose constructor returns only
 * when the run has ended or its time is up.
 */
#include "fixtureserver.h"
#include "localsites.h"
#include "testfiles.h"
#include "testmain.h"

#include "app/commandline.h"
#include "base/apppaths.h"
#include "base/jsonresource.h"
#include "tools/linkcheckrecord.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Generous, because one run asks for several hundred addresses.
constexpr int RunWaitMs = 120000;

/// The built program's link check, started without any display, its output kept apart.
struct CheckRun {
    // Does the whole run, so the fields are final once the object exists. Check finished before
    // the exit code, which means nothing after a crash or a timeout.
    explicit CheckRun(const QStringList &arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child would otherwise inherit these from the desktop the tests run on.
        for (const char *name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            environment.remove(name);
        // Points the child at the folder this process uses, which is how it gets the sites.json
        // written by the test.
        environment.insert("TALLYGLASS_HOME", AppPaths::programFolder());
        environment.insert("XDG_CACHE_HOME", cache.path());
        process.setProcessEnvironment(environment);
        // The servers answer from this process's event loop, which must run meanwhile.
        QSignalSpy ended(&process, &QProcess::finished);
        process.start(PROGRAM, QStringList{"--check-links"} + arguments);
        // wait() reports only signals that arrive after it is called, so a finish already recorded
        // by the spy is asked for first. A crash also emits finished, hence the exit status check.
        finished = (ended.size() > 0 || ended.wait(RunWaitMs)) &&
                   process.exitStatus() == QProcess::NormalExit;
        out = QString::fromUtf8(process.readAllStandardOutput());
        err = QString::fromUtf8(process.readAllStandardError());
    }
    /// The lines before the summary: one per failed address.
    QStringList failedLines() const {
        // Two failures and the summary make three lines, of which two are returned. Empty output
        // gives an empty list.
        QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            lines.removeLast();
        return lines;
    }
    /// The last line: how many addresses were checked, how many of each result.
    QString summary() const { return out.trimmed().section('\n', -1); }

    // Declared before the process, so it is destroyed after it and the folder outlives the child.
    QTemporaryDir cache;
    QProcess process;
    bool finished = false;
    QString out;
    QString err;
};
} // namespace

/// `tallyglass --check-links` as a user runs it on a machine without a display, over a
/// sites.json whose every address lies on the local servers: the lines of the failed addresses,
/// the summary, the exit status, the results kept and the CSV report.
class TestLinkCheckCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void run_data();
    void run();
    void badOptionsCheckNothing_data();
    void badOptionsCheckNothing();
    void csvReportHoldsEveryRow();
    void unwritableReportFails();

private:
    /// Writes `overrides` (with {home}, {other} and {closed} standing for the servers and a
    /// closed port) and sends the rest to the home server's "/ok".
    void writeSites(const QStringList &overrides, const QString &ticker);
    QString expand(QString text) const;

    FixtureServer home_;
    FixtureServer other_;
    quint16 closedPort_ = 0;
};

// The pages stay for all tests, since init clears only the requests. "/gone" is left unset on
// purpose of the rows that expect a 404 from it, and "/old" redirects to the other server, so
// following it means changing the host.
void TestLinkCheckCommand::initTestCase() {
    QVERIFY(home_.start());
    QVERIFY(other_.start());
    closedPort_ = FixtureServer::closedPort();
    QVERIFY(closedPort_ != 0);
    for (const char *path : {"/ok", "/q", "/t/IBM"})
        home_.setPage(path, FixtureServer::statusPage(200));
    home_.setPage("/old", FixtureServer::statusPage(301, other_.base().toUtf8() + "/new"));
    other_.setPage("/new", FixtureServer::statusPage(200));
}

// A fresh home holds no results of an earlier test, which the check for a missing record file
// relies on.
void TestLinkCheckCommand::init() {
    TestSupport::freshHome();
    home_.clearRequests();
}

// Works on its own copy of the text, so "{home}/old" in a table row stays as it is and can be
// expanded again for the expected lines.
QString TestLinkCheckCommand::expand(QString text) const {
    return text.replace("{home}", home_.base())
        .replace("{other}", other_.base())
        .replace("{closed}", "http://127.0.0.1:" + QString::number(closedPort_));
}

// An entry is split at its first '=': "Broker.10={home}/old" sets the key "Broker.10", and later
// '=' signs stay in the address. The overrides are written before the rest is redirected. Whatever
// would still leave the local servers comes back in the list, which must be empty.
void TestLinkCheckCommand::writeSites(const QStringList &overrides, const QString &ticker) {
    QJsonObject sites;
    for (const QString &entry : overrides)
        sites.insert(entry.section('=', 0, 0), expand(entry.section('=', 1)));
    TestSupport::writeSitesJson(QJsonDocument(sites).toJson());
    const QStringList leaving = LocalSites::sendTheRestTo(home_, "/ok", ticker);
    QVERIFY2(leaving.isEmpty(), qPrintable(leaving.join('\n')));
}

void TestLinkCheckCommand::run_data() {
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<QString>("counts"); // Moved, Gone, No answer, Refused of the summary

    QTest::newRow("AllAnswer") << QStringList() << QStringList() << 0 << QStringList()
                               << "Moved 0, Gone 0, No answer 0, Refused 0";
    // A moved address is counted in the summary, but it is no failure: the exit status stays 0 and
    // it gets no line.
    QTest::newRow("MovedStillAnswers")
        << QStringList{"Broker.10={home}/old"} << QStringList() << 0 << QStringList()
        << "Moved 1, Gone 0, No answer 0, Refused 0";
    // A failed line holds result, detail, group with caption, and address, parted by tabs. The
    // moved broker is missing from the lines although it is counted.
    QTest::newRow("SomeFail")
        << QStringList{"LinkAddress.1={home}/gone", "MenuItem.mnuBBell.2={closed}/guests",
                       "Broker.10={home}/old"}
        << QStringList() << 1
        << QStringList{"Gone\t404\tResearch links / YH\t{home}/gone",
                       "No answer\tConnection refused\tMenu BeforeBell / CNBC Guest List\t"
                       "{closed}/guests"}
        << "Moved 1, Gone 1, No answer 1, Refused 0";
    // UCASETICK is replaced by the ticker in capitals, so "ibm" asks for "/t/IBM", which has a
    // page.
    QTest::newRow("TickerGiven") << QStringList{"LinkAddress.1={home}/t/UCASETICK"}
                                 << QStringList{"--ticker", "ibm"} << 0 << QStringList()
                                 << "Moved 0, Gone 0, No answer 0, Refused 0";
    // Without the option the address becomes "/t/MSFT", which has no page, so the 404 reveals the
    // ticker that was used.
    QTest::newRow("TickerLeftOutIsMSFT")
        << QStringList{"LinkAddress.1={home}/t/UCASETICK"} << QStringList() << 1
        << QStringList{"Gone\t404\tResearch links / YH\t{home}/t/MSFT"}
        << "Moved 0, Gone 1, No answer 0, Refused 0";
}

void TestLinkCheckCommand::run() {
    QFETCH(QStringList, overrides);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, failed);
    QFETCH(QString, counts);
    const int tickerAt = arguments.indexOf("--ticker");
    // The sites are prepared with the ticker the child will use, in either case.
    writeSites(overrides, tickerAt < 0 ? QString("MSFT") : arguments.value(tickerAt + 1));

    const CheckRun check(arguments);
    QVERIFY2(check.finished, qPrintable(check.err));
    QCOMPARE(check.process.exitCode(), status);
    // Failed addresses belong to standard output; the error stream stays empty even when the
    // status is 1.
    QCOMPARE(check.err, QString());
    QStringList expected;
    for (const QString &line : failed)
        expected << expand(line);
    QStringList lines = check.failedLines();
    // The order of the failed lines is not part of the test, so both lists are sorted.
    lines.sort();
    expected.sort();
    QCOMPARE(lines, expected);
    // The row fixes four of the counts; Works and Not checked may be any number, as they change
    // with the list of sites.
    const QRegularExpression summary(
        QString("^(\\d+) addresses checked: Works \\d+, %1, Not checked \\d+\\.$").arg(counts));
    const QRegularExpressionMatch match = summary.match(check.summary());
    QVERIFY2(match.hasMatch(), qPrintable(check.summary()));
    // Guards against a run that checks little more than the overridden addresses.
    QVERIFY(match.captured(1).toInt() > 600);

    const LinkCheckRecord kept = LinkCheckRecord::read();
    QCOMPARE(kept.date(), QDate::currentDate());
    // "link.1" is the YH link, so its kept result must be a failure exactly in the rows that
    // expect a failed YH line.
    QCOMPARE(kept.results().value("link.1").failed(), failed.join('\n').contains("/ YH\t"));
    if (tickerAt >= 0)
        QCOMPARE(home_.requestsFor("/t/IBM").size(), 1);
}

void TestLinkCheckCommand::badOptionsCheckNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fault");
    QTest::newRow("EmptyTicker") << QStringList{"--ticker="}
                                 << "--ticker needs a ticker without blanks.";
    QTest::newRow("EmptyCsv") << QStringList{"--csv="} << "--csv needs a file.";
    QTest::newRow("WithImport") << QStringList{"--import", "p.txt"}
                                << "--check-links goes with no portfolio file.";
    QTest::newRow("UnknownOption") << QStringList{"--quick"} << "Unknown option 'quick'.";
}

// A usage error must end the run before any work: no output, no request at the home server and no
// record file. The fault is the first line of the error stream, and more text may follow it.
void TestLinkCheckCommand::badOptionsCheckNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);
    writeSites({}, "MSFT");
    const CheckRun check(arguments);
    QVERIFY2(check.finished, qPrintable(check.err));
    QCOMPARE(check.process.exitCode(), CommandLine::UsageErrorStatus);
    QVERIFY2(check.err.startsWith(fault + '\n'), qPrintable(check.err));
    QCOMPARE(check.out, QString());
    QVERIFY(home_.requests().isEmpty());
    QVERIFY(!QFile::exists(AppPaths::programFile(LinkCheckRecord::FileName)));
}

void TestLinkCheckCommand::csvReportHoldsEveryRow() {
    writeSites({"LinkAddress.1={home}/gone"}, "MSFT");
    // Built in this process from the same sites.json, so the expected number of rows follows the
    // list; the report adds one header line.
    const int rows = int(LinkCheckList::build("MSFT", QDate::currentDate()).size());
    QTemporaryDir folder;
    const QString path = folder.filePath("links.csv");
    const CheckRun check({"--csv", path});
    QVERIFY2(check.finished, qPrintable(check.err));
    // Writing the report does not hide the failed address: the status is still 1.
    QCOMPARE(check.process.exitCode(), 1);
    const QStringList lines =
        QString::fromUtf8(TestSupport::fileBytes(path)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), rows + 1);
    QCOMPARE(lines.first(), QString("Group,Caption,Address,Result,Detail"));
    QVERIFY(lines.contains("Research links,YH," + home_.base() + "/gone,Gone,404"));
    // An empty slot gets a row too, with nothing between the commas where the address would be.
    QVERIFY(lines.contains("Custom links,< Custom >,,Not checked,Empty slot"));
}

// The folder "missing" does not exist, so the file cannot be created. Each address leads to a page
// that answers, so the status 1 comes from the report alone.
void TestLinkCheckCommand::unwritableReportFails() {
    writeSites({}, "MSFT");
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/links.csv");
    const CheckRun check({"--csv", path});
    QVERIFY2(check.finished, qPrintable(check.err));
    QCOMPARE(check.process.exitCode(), 1);
    QVERIFY2(check.err.startsWith("Cannot write " + path + ": "), qPrintable(check.err));
    QVERIFY(!QFile::exists(path));
}

TALLYGLASS_CORE_TEST_MAIN(TestLinkCheckCommand)
#include "tst_linkcheckcommand.moc"
