/*
 * Takes QuickOpenUsage through load, record, save and a second load, which stands in for a restart
 * of the program. The tests share no state beyond the file at the default path, and init renews
 * the home so that each data row starts without it. The damaged cases write broken bytes there
 * first, then check the copy both before and after a save replaces the original.
 */
#include "testfiles.h"
#include "testmain.h"

#include "links/quickopenusage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

/// quickopen.json: what is counted comes back after a restart; a damaged file is copied aside,
/// ignored, and replaced only after the copy was made.
class QuickOpenUsageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keptAcrossARestart();
    void missingFileIsNoUsage();
    void damagedFileIsCopiedAsideAndIgnored_data();
    void damagedFileIsCopiedAsideAndIgnored();

private:
    QStringList copies() const;
    // Fixed, so the stored time can be compared to the millisecond.
    const QDateTime now = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
};

void QuickOpenUsageTest::init() {
    TestSupport::freshHome();
}

QStringList QuickOpenUsageTest::copies() const {
    const QFileInfo file(QuickOpenUsage::defaultPath());
    // Lists just the set-aside copies, whose names are the usage file's name followed by .damaged-
    // and a varying end.
    return file.dir().entryList({file.fileName() + ".damaged-*"}, QDir::Files);
}

void QuickOpenUsageTest::keptAcrossARestart() {
    QuickOpenUsage usage = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), now);
    usage.record("menu:mnuBChart(10)", now);
    usage.record("menu:mnuBChart(10)", now.addSecs(5));
    usage.record("link:3", now);
    QVERIFY(usage.save());

    const QuickOpenUsage again = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), now);
    QVERIFY(!again.wasDamaged());
    QCOMPARE(again.use("menu:mnuBChart(10)").count, 2);
    // The second opening raises the count and moves last five seconds on; times are kept in
    // milliseconds.
    QCOMPARE(again.use("menu:mnuBChart(10)").last, now.addSecs(5).toMSecsSinceEpoch());
    QCOMPARE(again.use("link:3").count, 1);
    // An unknown key reads as count 0, not as an error.
    QCOMPARE(again.use("broker:1").count, 0);
}

void QuickOpenUsageTest::missingFileIsNoUsage() {
    const QuickOpenUsage usage = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), now);
    QVERIFY(!usage.wasDamaged());
    QVERIFY(usage.uses().isEmpty());
    QVERIFY(copies().isEmpty());
}

void QuickOpenUsageTest::damagedFileIsCopiedAsideAndIgnored_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("NotJson") << QByteArray("{\"entries\": {\"link:3\": ");
    QTest::newRow("NotAnObject") << QByteArray("[1, 2]");
    QTest::newRow("NoEntries") << QByteArray("{}");
    QTest::newRow("EntriesNotAnObject") << QByteArray(R"({"entries": [1]})");
    QTest::newRow("EntryNotAnObject") << QByteArray(R"({"entries": {"link:3": 4}})");
    QTest::newRow("CountNotWhole")
        << QByteArray(R"({"entries": {"link:3": {"count": 1.5, "last": 0}}})");
    QTest::newRow("CountZero") << QByteArray(R"({"entries": {"link:3": {"count": 0, "last": 0}}})");
    QTest::newRow("CountAsText") << QByteArray(
        R"({"entries": {"link:3": {"count": "2", "last": 0}}})");
    QTest::newRow("LastMissing") << QByteArray(R"({"entries": {"link:3": {"count": 2}}})");
    QTest::newRow("LastNegative") << QByteArray(
        R"({"entries": {"link:3": {"count": 2, "last": -1}}})");
    // One bad entry condemns the whole file: link:3 is fine by itself, yet uses() has to be empty.
    QTest::newRow("OneGoodOneBad") << QByteArray(
        R"({"entries": {"link:3": {"count": 2, "last": 9}, "link:4": {"count": -2, "last": 9}}})");
}

void QuickOpenUsageTest::damagedFileIsCopiedAsideAndIgnored() {
    QFETCH(QByteArray, bytes);
    const QString path = QuickOpenUsage::defaultPath();
    QVERIFY(TestSupport::writeFile(path, bytes));

    QuickOpenUsage usage = QuickOpenUsage::load(path, now);
    QVERIFY(usage.wasDamaged());
    QVERIFY(usage.uses().isEmpty());
    QCOMPARE(copies().size(), 1);
    QCOMPARE(QFileInfo(usage.damagedCopy()).fileName(), copies().first());
    QCOMPARE(TestSupport::fileBytes(usage.damagedCopy()), bytes);

    // The reload must see one opening, which shows that counting starts from nothing and that the
    // save has replaced the damaged file.
    usage.record("link:3", now);
    QVERIFY(usage.save());
    const QuickOpenUsage again = QuickOpenUsage::load(path, now);
    QVERIFY(!again.wasDamaged());
    QCOMPARE(again.use("link:3").count, 1);
    // Checked again since the save must leave the copy alone.
    QCOMPARE(TestSupport::fileBytes(usage.damagedCopy()), bytes);
}

TALLYGLASS_CORE_TEST_MAIN(QuickOpenUsageTest)
#include "tst_quickopenusage.moc"
