/*
 * Starts the built program as separate processes and judges it by its output, exit code and the
 * files it leaves. Home gives a run its own program folder, and ProgramRun starts the program on
 * it, gathers its output and kills it when the object goes. Tests wait for the Serving line before
 * starting a second program on the same folder, since that line tells when the first one can be
 * found. A Home is declared before the runs that use it, so the processes end before their folder
 * is removed.
 */
#include "fixtureserver.h"
#include "uitestmain.h"

#include "app/displaycheck.h"
#include "app/instanceguard.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {
// An upper limit for a whole program start, web engine included; the waits end as soon as their
// condition holds.
constexpr int StartWaitMs = 60000;
// Both texts are searched for in the program's log, so they must match its category and wording
// exactly.
const QString Serving = QStringLiteral("tallyglass.instance: Serving");
const QString Activated = QStringLiteral("tallyglass.instance: Window active for a later start");

/// A program folder of its own, its outside sites on the fixture server.
struct Home {
    explicit Home(const FixtureServer &server) {
        QFile sites(folder.filePath("sites.json"));
        if (sites.open(QIODevice::WriteOnly))
            sites.write(TestSupport::outsideSitesOn(server.base()));
    }
    QString path() const { return folder.path(); }

    QTemporaryDir folder;
};

/// The real program started on a home, offscreen, its terminal output kept.
class ProgramRun {
public:
    // The environment is a copy, so the home and cache set here do not reach the test's own
    // process. Logging rules given by the caller or inherited are kept, and otherwise the instance
    // messages are switched on, without which waitServing() would have nothing to find.
    explicit ProgramRun(const QString &home, const QStringList &arguments = {},
                        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
        environment.insert("TALLYGLASS_HOME", home);
        environment.insert("XDG_CACHE_HOME", cache.path());
        if (!environment.contains("QT_LOGGING_RULES"))
            environment.insert("QT_LOGGING_RULES", "tallyglass.instance.info=true");
        process.setProcessEnvironment(environment);
        // Error output joins normal output, so the log lines and the program's messages end up in
        // one text.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Connected before the start so that no output is missed. The text grows while events are
        // processed or the process is waited for.
        QObject::connect(&process, &QProcess::readyRead,
                         [this] { output += QString::fromLocal8Bit(process.readAll()); });
        process.start(PROGRAM, arguments);
    }
    // Waits after the kill, so the process is gone before the members and the Home folder it uses
    // are destroyed.
    ~ProgramRun() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    bool says(const QString &line) const { return output.contains(line); }
    bool running() const { return process.state() != QProcess::NotRunning; }
    /// Waits until the program serves its folder, so a later start finds it.
    bool waitServing() {
        return QTest::qWaitFor([this] { return says(Serving) || !running(); }, StartWaitMs) &&
               running();
    }
    // False on a timeout, a crash or another exit code. The exit status is looked at too, because
    // the code means nothing after a crash.
    bool endsWith(int exitCode) {
        if (!process.waitForFinished(StartWaitMs))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == exitCode;
    }

    QTemporaryDir cache;
    QProcess process;
    QString output;
};
} // namespace

/// The built program as a user starts it: one running program per folder, no display, and where
/// the web engine's files and its talk go.
class tst_ProgramStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void secondStartRaisesTheFirstWindow();
    void killedProgramsLockIsTakenOver();
    void twoHomesRunSideBySide();
    void importWaitsForTheOpenWindow();
    void noDisplay_data();
    void noDisplay();
    void webEngineKeepsItsCacheAndItsTalkToItself();

private:
    FixtureServer server_;
};

void tst_ProgramStart::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/q", "<html><body>Indices</body></html>");
}

void tst_ProgramStart::secondStartRaisesTheFirstWindow() {
    const Home home(server_);
    ProgramRun first(home.path());
    QVERIFY2(first.waitServing(), qPrintable(first.output));

    ProgramRun second(home.path());
    QVERIFY2(second.endsWith(0), qPrintable(second.output));
    QVERIFY2(!second.says(Serving), qPrintable(second.output));
    // The first program reports in its own time, so its line may come after the second one has
    // already exited.
    QTRY_VERIFY2_WITH_TIMEOUT(first.says(Activated), qPrintable(first.output), StartWaitMs);
    QVERIFY(first.running());
}

void tst_ProgramStart::killedProgramsLockIsTakenOver() {
    const Home home(server_);
    {
        ProgramRun killed(home.path());
        QVERIFY2(killed.waitServing(), qPrintable(killed.output));
        killed.process.kill();
        QVERIFY(killed.process.waitForFinished(10000));
    }
    // The kill gives the program no chance to tidy up, so its lock file is still there and the
    // next start has to deal with a stale one.
    QVERIFY(QFile::exists(home.folder.filePath(InstanceGuard::LockFileName)));

    ProgramRun next(home.path());
    QVERIFY2(next.waitServing(), qPrintable(next.output));
    // It answers for the folder now.
    ProgramRun later(home.path());
    QVERIFY2(later.endsWith(0), qPrintable(later.output));
    QTRY_VERIFY2_WITH_TIMEOUT(next.says(Activated), qPrintable(next.output), StartWaitMs);
}

void tst_ProgramStart::twoHomesRunSideBySide() {
    const Home one(server_);
    const Home other(server_);
    ProgramRun first(one.path());
    QVERIFY2(first.waitServing(), qPrintable(first.output));
    // The command line's folder goes before the variable's.
    ProgramRun second(one.path(), {"--home", other.path()});
    QVERIFY2(second.waitServing(), qPrintable(second.output));
    QVERIFY(first.running());
    QVERIFY(QFile::exists(other.folder.filePath(InstanceGuard::LockFileName)));
}

void tst_ProgramStart::importWaitsForTheOpenWindow() {
    const Home home(server_);
    QFile tickers(home.folder.filePath("tickers.csv"));
    QVERIFY(tickers.open(QIODevice::WriteOnly));
    tickers.write("Symbol\r\nZZZZ\r\n");
    // Closing writes the buffered text out before another process reads the file.
    tickers.close();
    // Portfolio 2 is the one kept under "Settings/Stocks2", which is read below.
    const QStringList import = {"--import", tickers.fileName(), "--portfolio", "2"};
    QString stored;
    {
        ProgramRun open(home.path());
        QVERIFY2(open.waitServing(), qPrintable(open.output));
        ProgramRun refused(home.path(), import);
        QVERIFY2(refused.endsWith(1), qPrintable(refused.output));
        QVERIFY2(refused.says("close it before importing"), qPrintable(refused.output));
    }
    QSettings settings(home.folder.filePath("Tallyglass.ini"), QSettings::IniFormat);
    QVERIFY(!settings.value("Settings/Stocks2").toString().contains("ZZZZ"));

    // With the window gone the same import goes in.
    ProgramRun imported(home.path(), import);
    QVERIFY2(imported.endsWith(0), qPrintable(imported.output));
    // The program changed the file from outside, so this QSettings object must read it again
    // before the value is checked.
    settings.sync();
    QVERIFY2(settings.value("Settings/Stocks2").toString().contains("ZZZZ"),
             qPrintable(imported.output));
}

void tst_ProgramStart::noDisplay_data() {
    QTest::addColumn<QString>("platform");
    // An empty name leaves QT_QPA_PLATFORM unset, so Qt picks the platform itself.
    QTest::newRow("DefaultWindowSystem") << QString();
    QTest::newRow("X11Named") << "xcb";
    QTest::newRow("WaylandNamed") << "wayland";
}

void tst_ProgramStart::noDisplay() {
    QFETCH(QString, platform);
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Takes away the variables that could lead to a display of the machine running the test. The
    // empty runtime folder set next keeps a Wayland socket from being found there.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    const Home home(server_);
    ProgramRun run(home.path(), {}, environment);
    QVERIFY2(run.endsWith(1), qPrintable(run.output));
    // The whole output must equal the message, so any extra line from Qt or the platform plugins
    // fails the test.
    QCOMPARE(run.output, QString::fromLatin1(DisplayCheck::NoDisplayMessage));
}

void tst_ProgramStart::webEngineKeepsItsCacheAndItsTalkToItself() {
    const Home home(server_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A rule inherited from outside could hide or add engine messages. With it gone, ProgramRun
    // sets its own, which names only the instance category.
    environment.remove("QT_LOGGING_RULES");
    // Earlier tests also ask for "/q", and such a request would end the wait before this program
    // is up.
    server_.clearRequests();
    ProgramRun run(home.path(), {}, environment);
    // The index quote bar asks once the window is up, long after the engine has started.
    QVERIFY2(server_.waitForRequest("/q", StartWaitMs), qPrintable(run.output));
    QVERIFY2(!run.output.contains("qt.webenginecontext"), qPrintable(run.output));
    QVERIFY2(!run.output.contains("Chromium"), qPrintable(run.output));

    QStringList engineFolders;
    // Searches all levels, since the engine could put its folders anywhere below the home.
    QDirIterator inHome(home.path(), QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
    while (inHome.hasNext()) {
        const QString folder = inHome.next();
        if (folder.endsWith("/QtWebEngine") || folder.endsWith("/cache") ||
            folder.endsWith("/Cache"))
            engineFolders << folder;
    }
    QVERIFY2(engineFolders.isEmpty(), qPrintable(engineFolders.join('\n')));
    // A home without engine folders could also mean that none were made, so this waits until one
    // turns up under the cache folder given to the run.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(run.cache.filePath("Tallyglass"))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                  .isEmpty(),
                             StartWaitMs);
}

TALLYGLASS_UI_TEST_MAIN(tst_ProgramStart)
#include "tst_programstart.moc"
