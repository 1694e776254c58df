/*
 * Takes link check results from a model through LinkCheckRecord and back, by way of JSON text and
 * by way of the record file, and checks the text a record yields for a link's tip. Results enter
 * the model by row number but leave it keyed by link id, so the tests compare hashes of ids and
 * not rows. The write tests use the program folder of a fresh home, where they look at the record
 * file itself and at the ".damaged-" copies that write may put beside it.
 */
#include "testmain.h"

#include "testfiles.h"

#include "base/apppaths.h"
#include "tools/linkcheckmodel.h"
#include "tools/linkcheckrecord.h"

#include <QDir>

// QtTest hands table values over as QVariant, so LinkVerdict has to be a known metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(LinkVerdict)

namespace {
// The day is above 12, so a text that swaps day and month cannot pass for the same date.
const QDate Checked(2026, 12, 18);

QString recordPath() {
    return AppPaths::programFile(LinkCheckRecord::FileName);
}

// Gives bare file names, not paths, so a caller has to put the program folder in front again. The
// star stands for whatever write appends to the name.
QStringList damagedCopies() {
    return QDir(AppPaths::programFolder())
        .entryList({QString(LinkCheckRecord::FileName) + ".damaged-*"}, QDir::Files);
}

// The record is built from a model, so this makes one target per entry in the same order. The
// targets go in first, because setResult addresses them by row.
LinkCheckRecord recordOf(const QList<QPair<QString, LinkResult>> &results, QDate date) {
    LinkCheckModel model;
    QList<LinkTarget> targets;
    for (const auto &entry : results)
        targets.append({entry.first, "Group", "Caption", "www.site.test", QString(), QString(),
                        LinkTarget::Override::Address});
    model.setTargets(targets);
    for (int row = 0; row < results.size(); ++row)
        model.setResult(row, results[row].second);
    return LinkCheckRecord::of(model, date);
}
} // namespace

/// The last link check as linkcheck.json keeps it, and the word a failed link's tip gains.
class TestLinkCheckRecord : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test and each row of a data test, so no record file is left
    // over from the one before.
    void init() { TestSupport::freshHome(); }
    void keepsTheKnownResultsWithTheirDate();
    void parse_data();
    void parse();
    void writtenRecordIsReadBack();
    void damagedFileIsCopiedAsideAndIgnored();
    void tipSuffix_data();
    void tipSuffix();
};

void TestLinkCheckRecord::keepsTheKnownResultsWithTheirDate() {
    LinkCheckModel model;
    // Four targets for the two reasons to leave a row out: row 1 gets no result below, and row 3
    // gets one but has no id to keep it under. Rows 0 and 2 remain.
    model.setTargets({{"link.3", "Research links", "Y!", "www.y.test", QString(), "LinkAddress.3",
                       LinkTarget::Override::AddressWithTicker},
                      {"broker.7", "Brokers", "B", "www.b.test", QString(), "Broker.7",
                       LinkTarget::Override::Address},
                      {"menu.mnuBooks.2", "Menu Books", "Taxes", "www.t.test", QString(),
                       "MenuItem.mnuBooks.2", LinkTarget::Override::AddressWithTicker},
                      {QString(), "Group", "No id", "www.n.test", QString(), QString(),
                       LinkTarget::Override::Address}});
    model.setResult(0, {LinkVerdict::Moved, "https://y.new.test/q"});
    model.setResult(2, {LinkVerdict::NoAnswer, "Name not found"});
    model.setResult(3, {LinkVerdict::Gone, "404"});
    const LinkCheckRecord read =
        LinkCheckRecord::parse(LinkCheckRecord::of(model, Checked).toJson());
    QCOMPARE(read.date(), Checked);
    const QHash<QString, LinkResult> expected{
        {"link.3", {LinkVerdict::Moved, "https://y.new.test/q"}},
        {"menu.mnuBooks.2", {LinkVerdict::NoAnswer, "Name not found"}}};
    QCOMPARE(read.results(), expected);
}

void TestLinkCheckRecord::parse_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("Whole") << QByteArray(R"({"date": "2026-12-18", "results": [
               {"id": "link.1", "result": "Gone", "detail": "404"},
               {"id": "broker.2", "result": "No answer"}]})")
                           << Checked << QStringList{"broker.2", "link.1"};
    // Of the eight entries one stays. An id without a known result word is not enough, nor is a
    // result without an id, and the word is matched with its case: "gone" is not "Gone". Entries
    // that are no objects are passed over without losing those after them.
    QTest::newRow("EntriesWithoutIdOrKnownResultLeftOut")
        << QByteArray(R"({"date": "2026-12-18", "results": [
               {"result": "Gone"}, {"id": "", "result": "Gone"},
               {"id": "link.2", "result": "Dead"}, {"id": "link.3", "result": "gone"},
               {"id": "link.4"}, "link.5", 7, {"id": "link.6", "result": "Refused"}]})")
        << Checked << QStringList{"link.6"};
    QTest::newRow("ResultsNotAList")
        << QByteArray(R"({"date": "2026-12-18", "results": {"id": "link.1", "result": "Gone"}})")
        << Checked << QStringList();
    // Date and results are judged apart: a date in another form gives a null date, yet link.1 is
    // still read.
    QTest::newRow("DateNotADate")
        << QByteArray(R"({"date": "12/18/2026", "results": [{"id": "link.1", "result": "Gone"}]})")
        << QDate() << QStringList{"link.1"};
    QTest::newRow("NotAnObject") << QByteArray(R"([{"id": "link.1", "result": "Gone"}])") << QDate()
                                 << QStringList();
    // The date stands whole before the cut, but JSON that does not parse to its end yields nothing
    // at all.
    QTest::newRow("CutShort") << QByteArray(R"({"date": "2026-12-18", "results": [{"id": "li)")
                              << QDate() << QStringList();
    QTest::newRow("Empty") << QByteArray() << QDate() << QStringList();
}

void TestLinkCheckRecord::parse() {
    QFETCH(QByteArray, json);
    QFETCH(QDate, date);
    QFETCH(QStringList, ids);
    const LinkCheckRecord record = LinkCheckRecord::parse(json);
    QCOMPARE(record.date(), date);
    // A QHash has no fixed order, so the ids are sorted, and the ids column has to be written in
    // sorted order too: broker.2 before link.1.
    QStringList found = record.results().keys();
    found.sort();
    QCOMPARE(found, ids);
}

void TestLinkCheckRecord::writtenRecordIsReadBack() {
    const LinkCheckRecord first = recordOf({{"link.1", {LinkVerdict::Gone, "404"}}}, Checked);
    QString problem;
    QVERIFY2(first.write(&problem), qPrintable(problem));
    // The second record has another id and a later date, so a write that merged the two or kept
    // the old date would show.
    const LinkCheckRecord later = recordOf(
        {{"link.2", {LinkVerdict::Refused, "Redirect to file:///etc/passwd"}}}, Checked.addDays(1));
    QVERIFY2(later.write(&problem), qPrintable(problem));
    const LinkCheckRecord read = LinkCheckRecord::read();
    QCOMPARE(read.date(), Checked.addDays(1));
    QCOMPARE(read.results(), later.results());
    // A readable record is replaced whole, with no copy.
    QCOMPARE(damagedCopies(), QStringList());
}

void TestLinkCheckRecord::damagedFileIsCopiedAsideAndIgnored() {
    const QByteArray damaged = R"({"date": "2026-12-18", "results": [{"id": "link.1", "res)";
    QVERIFY(TestSupport::writeFile(recordPath(), damaged));
    // Reading has to be tried before the write below, which puts a readable record in the file's
    // place.
    QVERIFY(LinkCheckRecord::read().results().isEmpty());
    QVERIFY(LinkCheckRecord::read().tipSuffix("link.1").isEmpty());

    const LinkCheckRecord next = recordOf({{"link.9", {LinkVerdict::Gone, "500"}}}, Checked);
    QString problem;
    QVERIFY2(next.write(&problem), qPrintable(problem));
    const QStringList copies = damagedCopies();
    QCOMPARE(copies.size(), 1);
    // The copy keeps the old bytes exactly, not what could be parsed of them.
    QCOMPARE(TestSupport::fileBytes(AppPaths::programFile(copies.first())), damaged);
    QCOMPARE(LinkCheckRecord::read().results(), next.results());
}

void TestLinkCheckRecord::tipSuffix_data() {
    QTest::addColumn<LinkVerdict>("verdict");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("suffix");
    const QString said = "\u2014 no answer at the last link check, 12/18/2026";
    QTest::newRow("Gone") << LinkVerdict::Gone << "link.5" << Checked << said;
    QTest::newRow("NoAnswer") << LinkVerdict::NoAnswer << "link.5" << Checked << said;
    QTest::newRow("Refused") << LinkVerdict::Refused << "link.5" << Checked << said;
    QTest::newRow("MonthAndDayWithZeros") << LinkVerdict::Gone << "link.5" << QDate(2027, 3, 4)
                                          << "\u2014 no answer at the last link check, 03/04/2027";
    QTest::newRow("Works") << LinkVerdict::Works << "link.5" << Checked << QString();
    QTest::newRow("Moved") << LinkVerdict::Moved << "link.5" << Checked << QString();
    QTest::newRow("NotChecked") << LinkVerdict::NotChecked << "link.5" << Checked << QString();
    // Ids are compared whole: link.50 begins with link.5 but says nothing about it.
    QTest::newRow("OtherLink") << LinkVerdict::Gone << "link.50" << Checked << QString();
    // The suffix names the day of the check, so without a date there is none, even for a link that
    // failed.
    QTest::newRow("Undated") << LinkVerdict::Gone << "link.5" << QDate() << QString();
}

void TestLinkCheckRecord::tipSuffix() {
    QFETCH(LinkVerdict, verdict);
    QFETCH(QString, id);
    QFETCH(QDate, date);
    QFETCH(QString, suffix);
    const LinkCheckRecord record = recordOf({{id, {verdict, "detail"}}}, date);
    // The question is for link.5 whatever id the row recorded, and the record goes through JSON
    // first, as it would after a restart.
    QCOMPARE(LinkCheckRecord::parse(record.toJson()).tipSuffix("link.5"), suffix);
}

TALLYGLASS_CORE_TEST_MAIN(TestLinkCheckRecord)
#include "tst_linkcheckrecord.moc"
