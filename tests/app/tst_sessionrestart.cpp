/*
 * Runs the program twice in child processes on the same program folder and checks what the second
 * run asks and which pages it opens. The first run opens its pages and is then killed or left to
 * close; the setting for reopening them may be switched on in between. The children report through
 * lines of output, which SessionRun gathers and searches, and the fixture server shows which pages
 * were really fetched. The first run must be gone and its requests counted before the server's
 * list is cleared for the second.
 */
#include "fixtureserver.h"
#include "uitestmain.h"

#include "app/sessionkeeper.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace {
constexpr int WaitMs = 60000;

/// The session child on a program folder, its output kept.
class SessionRun {
public:
    // The environment has to be complete before start(), when the child receives it. Both runs
    // share the home folder, but each has a cache folder of its own, so the second finds nothing
    // cached by the first. With the channels merged, error output shows up in failure messages
    // too.
    SessionRun(const QString &home, const QStringList &arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TALLYGLASS_HOME", home);
        environment.insert("XDG_CACHE_HOME", cache.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyRead,
                         [this] { output += QString::fromLocal8Bit(process.readAll()); });
        process.start(SESSION_RUN, arguments);
    }
    ~SessionRun() { kill(); }
    // Gives up early when the child ends, and the second look at the output then tells whether the
    // line came before that. The event loop has to run meanwhile, because output is filled by the
    // readyRead signal.
    bool waitFor(const QString &line) {
        return QTest::qWaitFor(
                   [this, &line] {
                       return output.contains(line) || process.state() == QProcess::NotRunning;
                   },
                   WaitMs) &&
               output.contains(line);
    }
    /// kill -9, and wait until it is gone.
    void kill() {
        // Makes a repeated call harmless: the destructor comes here again after an explicit
        // kill().
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished(10000);
    }
    // The prefix is cut off, so it has to include its trailing space: "ASKED " turns "ASKED x"
    // into "x".
    QStringList lines(const QString &start) const {
        QStringList found;
        for (const QString &line : output.split('\n'))
            if (line.startsWith(start))
                found << line.mid(start.size());
        return found;
    }

    // Declared before process and so destroyed after it; the folder outlives the child that uses
    // it.
    QTemporaryDir cache;
    QProcess process;
    QString output;
};
} // namespace

/// The program started again after a run that was killed or closed: what it asks and what it
/// opens, through the program's own start in a process of its own.
class tst_SessionRestart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nextStart_data();
    void nextStart();

private:
    QStringList pagesAsked() const;

    FixtureServer server_;
};

void tst_SessionRestart::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/q", "<html><body>Indices</body></html>");
    const QStringList pages = {"page0", "page1", "page2", "page3", "page4", "wizard0", "wizard1"};
    for (const QString &page : pages)
        server_.setPage("/" + page, "<html><body>" + page.toUtf8() + "</body></html>");
}

// Duplicates are removed and the rest sorted, so neither the order of loading nor a repeated fetch
// matters. The default start's /q does not match the prefixes and is left out.
QStringList tst_SessionRestart::pagesAsked() const {
    QStringList paths;
    for (const FixtureServer::Request &request : server_.requests())
        if (request.path.startsWith("/page") || request.path.startsWith("/wizard"))
            paths << request.path;
    paths.removeDuplicates();
    paths.sort();
    return paths;
}

// Where no question is due, the answer contradicts the expected result: KilledRestoreOn would say
// no yet restores, and ClosedRestoreOff would say yes yet does not. An answer that was wrongly
// used would therefore change the pages as well.
void tst_SessionRestart::nextStart_data() {
    QTest::addColumn<bool>("killed");
    QTest::addColumn<bool>("restoreSetting");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("restored");
    QTest::newRow("KilledYes") << true << false << "yes" << true << true;
    QTest::newRow("KilledNo") << true << false << "no" << true << false;
    QTest::newRow("KilledRestoreOn") << true << true << "no" << false << true;
    QTest::newRow("ClosedRestoreOff") << false << false << "yes" << false << false;
    QTest::newRow("ClosedRestoreOn") << false << true << "no" << false << true;
}

void tst_SessionRestart::nextStart() {
    QFETCH(bool, killed);
    QFETCH(bool, restoreSetting);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, restored);
    QTemporaryDir home;
    {
        // The block closes the file, so its content is on disk before the child starts.
        QFile sites(home.filePath("sites.json"));
        QVERIFY(sites.open(QIODevice::WriteOnly));
        sites.write(TestSupport::outsideSitesOn(server_.base()));
    }
    QStringList wizardsBefore;
    {
        SessionRun first(home.path(), {"no", killed ? "setup" : "setupclose", server_.base()});
        QVERIFY2(first.waitFor("READY"), qPrintable(first.output));
        if (killed) {
            first.kill();
            QCOMPARE(first.process.exitStatus(), QProcess::CrashExit);
        } else {
            QVERIFY2(first.process.waitForFinished(WaitMs), qPrintable(first.output));
            QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
        }
        QVERIFY(first.lines("ASKED ").isEmpty());
    }
    // The first run's requests are all in before the next run's are counted.
    QTRY_COMPARE_WITH_TIMEOUT(pagesAsked().size(), 7, WaitMs);
    if (restoreSetting) {
        // Written out when ini leaves its block, before the second run starts.
        QSettings ini(home.filePath("Tallyglass.ini"), QSettings::IniFormat);
        ini.setValue("Settings/RestoreSession", "True");
    }
    server_.clearRequests();

    SessionRun next(home.path(), {answer, "stay"});
    QVERIFY2(next.waitFor("REPORTED"), qPrintable(next.output));
    const QStringList question =
        asked ? QStringList{"Ferncastle: " + SessionKeeper::Question + " [Yes]"} : QStringList{};
    QCOMPARE(next.lines("ASKED "), question);
    // The expected question above is built from this constant, so its wording is pinned down
    // separately.
    QCOMPARE(SessionKeeper::Question,
             QString("Ferncastle did not close properly last time. Reopen the pages you had open?"));
    if (restored) {
        QCOMPARE(pagesAsked(), (QStringList{"/page0", "/page1", "/page2", "/page3", "/page4",
                                            "/wizard0", "/wizard1"}));
        QCOMPARE(next.lines("FRONT "), QStringList{"3 0"});
        // Each line carries the wizard's own address and numbers, so values swapped between the
        // two would show.
        QCOMPARE(next.lines("WIZARD "),
                 (QStringList{"MSFT - Watch Wizard|" + server_.base() + "/wizard0|45|100,120",
                              "MSFT - Watch Wizard|" + server_.base() + "/wizard1|90|160,150"}));
    } else {
        // The default start: the index quotes in the first tab, nothing else.
        QVERIFY(server_.waitForRequest("/q", WaitMs));
        QCOMPARE(pagesAsked(), QStringList{});
        QCOMPARE(next.lines("FRONT "), QStringList{"0 0"});
        QCOMPARE(next.lines("WIZARD "), QStringList{});
    }
}

TALLYGLASS_UI_TEST_MAIN(tst_SessionRestart)
#include "tst_sessionrestart.moc"
