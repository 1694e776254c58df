#include "testmain.h"

#include "base/apppaths.h"
#include "web/sessionfile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

Q_DECLARE_METATYPE(SessionState)

namespace {
SessionState sample() {
    SessionState state;
    for (int tab = 0; tab < SessionState::TabCount; ++tab)
        state.tabs[tab].address = QString("http://127.0.0.1:9/page%1").arg(tab);
    state.tabs[2].front = true;
    state.broker = {"https://broker.test/login?next=%2Fhome", false};
    state.wizards << WizardSession{"http://127.0.0.1:9/q?s=msft", "MSFT - Watch Wizard", 45,
                                   QRect(750, 1500, 6000, 4200)}
                  << WizardSession{"file:///tmp/multiweb.html", "caf\u00e9 \"quoted\"", 90,
                                   QRect(-300, 0, 4400, 1600)};
    return state;
}

QString path() {
    return AppPaths::programFile(SessionFile::FileName);
}

bool writeRaw(const QByteArray &bytes) {
    QFile file(path());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readRaw() {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

/// The session file: what it keeps, how a damaged one is put aside, and when it is written.
class TestSessionFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writtenStateReadsBack();
    void missingFileIsNoSession();
    void damagedFileIsCopiedAside_data();
    void damagedFileIsCopiedAside();
    void writesAreCoalesced();
    void endWritesAtOnceAndLast();
};

void TestSessionFile::init() {
    TestSupport::freshHome();
}

void TestSessionFile::writtenStateReadsBack() {
    SessionFile file(path());
    QSignalSpy written(&file, &SessionFile::written);
    file.record(sample());
    QCOMPARE(written.count(), 1);
    const SessionFile::Found found = SessionFile::read(path(), QDateTime::currentDateTime());
    QCOMPARE(found.status, SessionFile::Found::Status::Read);
    QCOMPARE(found.state, sample());
    QVERIFY(!found.state.ended);
    // Nothing is left beside it.
    QCOMPARE(QDir(AppPaths::programFolder()).entryList(QDir::Files), QStringList{"session.json"});
}

void TestSessionFile::missingFileIsNoSession() {
    const SessionFile::Found found = SessionFile::read(path(), QDateTime::currentDateTime());
    QCOMPARE(found.status, SessionFile::Found::Status::Missing);
    QVERIFY(QDir(AppPaths::programFolder()).entryList(QDir::Files).isEmpty());
}

void TestSessionFile::damagedFileIsCopiedAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = sample().toJson();
    QTest::newRow("CutShort") << whole.left(whole.size() / 2);
    QTest::newRow("Empty") << QByteArray();
    QTest::newRow("NotAnObject") << QByteArray("[1, 2]");
    QTest::newRow("FourTabs") << QByteArray(
        R"({"ended": false, "tabs": [{"address": "", "front": true}, {"address": "", "front": false},
            {"address": "", "front": false}, {"address": "", "front": false}],
            "broker": {"address": "", "front": false}, "wizards": []})");
    QTest::newRow("AddressNotText") << QByteArray(whole).replace("\"http://127.0.0.1:9/page1\"", "17");
    QTest::newRow("EndedMissing") << QByteArray(whole).replace("\"ended\"", "\"end\"");
    QTest::newRow("NegativeInterval") << QByteArray(whole).replace("\"seconds\": 45", "\"seconds\": -45");
    QTest::newRow("FractionalInterval") << QByteArray(whole).replace("\"seconds\": 45", "\"seconds\": 4.5");
    QTest::newRow("HugeInterval") << QByteArray(whole).replace("\"seconds\": 45", "\"seconds\": 1e300");
    QTest::newRow("NoSize") << QByteArray(whole).replace("\"width\": 6000", "\"width\": 0");
}

void TestSessionFile::damagedFileIsCopiedAside() {
    QFETCH(QByteArray, bytes);
    QVERIFY(writeRaw(bytes));
    const QDateTime when(QDate(2024, 6, 11), QTime(9, 30, 5));
    const SessionFile::Found found = SessionFile::read(path(), when);
    QCOMPARE(found.status, SessionFile::Found::Status::Damaged);
    QCOMPARE(found.damagedCopy, path() + ".damaged-20240611-093005");
    QFile copy(found.damagedCopy);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), bytes);
    // The file itself stays until the next write replaces it.
    QCOMPARE(readRaw(), bytes);
}

void TestSessionFile::writesAreCoalesced() {
    SessionFile file(path(), 200);
    QSignalSpy written(&file, &SessionFile::written);
    SessionState first = sample();
    file.record(first);
    QCOMPARE(written.count(), 1);
    SessionState second = first;
    second.tabs[0].address = "http://127.0.0.1:9/second";
    SessionState third = first;
    third.tabs[0].address = "http://127.0.0.1:9/third";
    file.record(second);
    file.record(third);
    // Within the coalescing time nothing more is written; then the latest state only.
    QCOMPARE(written.count(), 1);
    QCOMPARE(SessionFile::read(path(), {}).state, first);
    QVERIFY(written.wait(5000));
    QCOMPARE(written.count(), 2);
    QCOMPARE(written.last().first().value<SessionState>(), third);
    QCOMPARE(SessionFile::read(path(), {}).state, third);
}

void TestSessionFile::endWritesAtOnceAndLast() {
    SessionFile file(path(), 200);
    QSignalSpy written(&file, &SessionFile::written);
    file.record(sample());
    SessionState pending = sample();
    pending.tabs[4].address = "http://127.0.0.1:9/pending";
    file.record(pending);
    SessionState last = sample();
    last.tabs[4].address = "http://127.0.0.1:9/last";
    file.end(last);
    QCOMPARE(written.count(), 2);
    SessionState ended = last;
    ended.ended = true;
    QCOMPARE(SessionFile::read(path(), {}).state, ended);
    // Nothing after the end, the pending write included.
    file.record(sample());
    QVERIFY(!written.wait(600));
    QCOMPARE(SessionFile::read(path(), {}).state, ended);
}

TALLYGLASS_CORE_TEST_MAIN(TestSessionFile)
#include "tst_sessionfile.moc"
