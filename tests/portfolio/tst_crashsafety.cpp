#include "testmain.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "crashscript.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickernotes.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace {

constexpr int Kills = 240;

/// The notes file read record by record; `whole` is false when anything but records and blank
/// lines is left or a ticker has two records.
QMap<QString, QString> notesRecords(bool *whole) {
    static const QRegularExpression record(
        QStringLiteral(R"(\r\n|\|\|([^|\r\n]+)\|\|(.*?)\|{5}\r\n)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = ReadWholeFile(AppPaths::programFile(TickerNotes::FileName));
    QMap<QString, QString> records;
    qsizetype at = 0;
    *whole = true;
    while (*whole && at < text.size()) {
        const QRegularExpressionMatch match =
            record.match(text, at, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption);
        *whole = match.hasMatch() && !records.contains(match.captured(1));
        if (match.hasCaptured(1))
            records.insert(match.captured(1), match.captured(2));
        at = match.capturedEnd();
    }
    return records;
}

/// What a fresh start of the program reads back from the files the killed writer left.
CrashScript::State readBack(bool *parsed) {
    QSettings ini(AppPaths::settingsFile(), QSettings::IniFormat);
    ini.allKeys();
    bool whole = false;
    CrashScript::State state;
    state.notes = notesRecords(&whole);
    *parsed = ini.status() == QSettings::NoError && whole;

    SettingsStore::resetInstance();
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
        if (const QString stocks = PortfolioStore::stockText(portfolio); !stocks.isEmpty())
            state.stocks.insert(portfolio, stocks);
    for (const QString &ticker : CrashScript::Tickers)
        *parsed = *parsed && TickerNotes::note(ticker) == state.notes.value(ticker);
    return state;
}

QString describe(const CrashScript::State &state) {
    QStringList parts;
    for (auto it = state.stocks.cbegin(); it != state.stocks.cend(); ++it)
        parts << QString("Stocks%1=%2").arg(it.key()).arg(it.value());
    for (auto it = state.notes.cbegin(); it != state.notes.cend(); ++it)
        parts << QString("%1=%2").arg(it.key(), it.value());
    return parts.join(", ");
}

int abandonedLocks = 0;

/// QSettings guards its writes with "Tallyglass.ini.lock", the removal of a stale one with
/// "Tallyglass.ini.lock.rmlock", and the removal of that with one more ".rmlock". A kill between
/// creating any of them and writing its owner into it leaves it empty; the next writer must not
/// wait for it to turn stale, or it misses the kill's deadline.
void countAbandonedSettingsLocks() {
    const QFileInfoList locks = QDir(AppPaths::programFolder())
                                    .entryInfoList({"Tallyglass.ini.lock*"}, QDir::Files);
    for (const QFileInfo &lock : locks)
        if (lock.size() == 0)
            ++abandonedLocks;
}

/// Runs the writer from step `first` and kills it once step `awaited` is acknowledged and the
/// program folder has changed `changes` times since. Returns the last step acknowledged.
int killWriter(int first, int awaited, int changes) {
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QFileSystemWatcher folder({AppPaths::programFolder()});
    QEventLoop loop;
    int last = first - 1;
    QByteArray unread;
    const auto readAcknowledged = [&] {
        unread += writer.readAllStandardOutput();
        for (qsizetype end; (end = unread.indexOf('\n')) >= 0; unread.remove(0, end + 1))
            last = unread.left(end).toInt();
    };
    const auto killWhenDue = [&] {
        if (last >= awaited && changes <= 0 && writer.state() == QProcess::Running) {
            writer.kill();
            loop.quit();
        }
    };
    QObject::connect(&writer, &QProcess::readyReadStandardOutput, [&] {
        readAcknowledged();
        killWhenDue();
    });
    QObject::connect(&folder, &QFileSystemWatcher::directoryChanged, [&] {
        if (last >= awaited)
            --changes;
        killWhenDue();
    });
    QObject::connect(&writer, &QProcess::started, killWhenDue);
    QObject::connect(&writer, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    writer.start(CRASH_WRITER, {QString::number(first)});
    loop.exec();
    writer.kill();
    writer.waitForFinished();
    readAcknowledged();
    return writer.exitStatus() == QProcess::CrashExit ? last : -1;
}

} // namespace

/// Kills a writer of tickers and notes at many moments and checks that what it left parses and
/// holds every write it acknowledged.
class TestCrashSafety : public QObject {
    Q_OBJECT
private slots:
    void acknowledgedWritesSurviveKills();
};

void TestCrashSafety::acknowledgedWritesSurviveKills() {
    QRandomGenerator random(20240307);
    CrashScript::State acknowledged;
    int next = 0; // the first step not yet acknowledged
    for (int kill = 0; kill < Kills; ++kill) {
        // A varied number of acknowledgements (none: while it starts up), then a varied number
        // of changes in the program folder: a lock or side file made, a file renamed into place.
        const int awaited = next - 1 + int(random.bounded(9u));
        const int changes = int(random.bounded(5u));
        const int last = killWriter(next, awaited, changes);
        QVERIFY2(last >= awaited,
                 qPrintable(QString("kill %1: stopped at %2").arg(kill).arg(last)));

        for (; next <= last; ++next)
            CrashScript::apply(acknowledged, CrashScript::step(next));
        // The step after the last acknowledged may have been done before the kill.
        CrashScript::State ahead = acknowledged;
        CrashScript::apply(ahead, CrashScript::step(next));

        countAbandonedSettingsLocks();
        bool parsed = false;
        const CrashScript::State found = readBack(&parsed);
        QVERIFY2(parsed, qPrintable(QString("kill %1 after step %2").arg(kill).arg(last)));
        QVERIFY2(found == acknowledged || found == ahead,
                 qPrintable(QString("kill %1 after step %2:\n found %3\n wanted %4")
                                .arg(kill)
                                .arg(last)
                                .arg(describe(found), describe(acknowledged))));
    }
    qInfo("%d kills, %d left an empty settings lock behind", Kills, abandonedLocks);
}

TALLYGLASS_CORE_TEST_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
