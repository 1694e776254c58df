#include "testmain.h"

#include "base/apppaths.h"
#include "sessionscript.h"
#include "web/sessionfile.h"

#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

namespace {

constexpr int Kills = 200;

struct Run {
    int lastEvent = -1;
    int lastWritten = -1;
    bool killed = false;
};

/// Runs the writer from event `first` and kills it once `events` more events are recorded and
/// the program folder has changed `changes` times since.
Run killWriter(int first, int events, int changes) {
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QFileSystemWatcher folder({AppPaths::programFolder()});
    QEventLoop loop;
    Run run;
    run.lastEvent = first - 1;
    QByteArray unread;
    const auto readLines = [&] {
        unread += writer.readAllStandardOutput();
        for (qsizetype end; (end = unread.indexOf('\n')) >= 0; unread.remove(0, end + 1)) {
            const QByteArray line = unread.left(end);
            const int number = line.mid(2).toInt();
            (line.startsWith("W ") ? run.lastWritten : run.lastEvent) = number;
        }
    };
    const int awaited = first + events - 1;
    const auto killWhenDue = [&] {
        if (run.lastEvent >= awaited && changes <= 0 && writer.state() == QProcess::Running) {
            writer.kill();
            loop.quit();
        }
    };
    QObject::connect(&writer, &QProcess::readyReadStandardOutput, [&] {
        readLines();
        killWhenDue();
    });
    QObject::connect(&folder, &QFileSystemWatcher::directoryChanged, [&] {
        if (run.lastEvent >= awaited)
            --changes;
        killWhenDue();
    });
    QObject::connect(&writer, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    writer.start(SESSION_WRITER, {QString::number(first)});
    loop.exec();
    writer.kill();
    writer.waitForFinished();
    readLines();
    run.killed = writer.exitStatus() == QProcess::CrashExit;
    return run;
}

/// The event whose state `found` is, searched from `from` to `to`; -1 for none.
int eventOf(const SessionState &found, int from, int to) {
    for (int event = qMax(0, from); event <= to; ++event)
        if (SessionScript::after(event) == found)
            return event;
    return -1;
}

} // namespace

/// Kills a writer of the session file at moments set by its navigation events and checks that
/// the file it leaves parses and holds a state it had written, or the one it was writing.
class TestSessionCrash : public QObject {
    Q_OBJECT
private slots:
    void fileHoldsAWrittenStateAfterEveryKill();
};

void TestSessionCrash::fileHoldsAWrittenStateAfterEveryKill() {
    QRandomGenerator random(20240611);
    const QString path = AppPaths::programFile(SessionFile::FileName);
    int onDisk = -1; // the event whose state the file holds; -1 while there is none
    int next = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        // None, a few or many events, then a varied number of changes in the folder: the side
        // file made, written, renamed into place.
        const int events = int(random.bounded(12u));
        const int changes = int(random.bounded(4u));
        const Run run = killWriter(next, events, changes);
        QVERIFY2(run.killed, qPrintable(QString("kill %1: the writer was not killed").arg(kill)));
        const QString where = QString("kill %1 after event %2, written %3")
                                  .arg(kill)
                                  .arg(run.lastEvent)
                                  .arg(run.lastWritten);
        const int acknowledged = qMax(onDisk, run.lastWritten);
        if (acknowledged < 0 && !QFile::exists(path)) {
            next = run.lastEvent + 1;
            continue;
        }
        const SessionFile::Found found = SessionFile::read(path, QDateTime::currentDateTime());
        QVERIFY2(found.status == SessionFile::Found::Status::Read, qPrintable(where));
        QVERIFY2(!found.state.ended, qPrintable(where));
        // What was acknowledged, or a later state whose write the kill cut short.
        onDisk = eventOf(found.state, acknowledged, run.lastEvent + 1);
        QVERIFY2(onDisk >= 0, qPrintable(where + ": the file holds no state written"));
        next = run.lastEvent + 1;
    }
}

TALLYGLASS_CORE_TEST_MAIN(TestSessionCrash)
#include "tst_sessioncrash.moc"
