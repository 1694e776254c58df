/*
 * Fills a LinkCheckModel with link targets and verdicts, without any network, and reads it back
 * through its counts, cells, signals and CSV text. Several tests build their rows with setResults,
 * which turns a string of letters into targets and results. The others set targets of their own,
 * where the caption, the address or a reason not to check matters. Targets always go in before
 * results, since a result for a row the model lacks is dropped.
 */
#include "testmain.h"

#include "tools/linkcheckmodel.h"

#include <QSignalSpy>

namespace {
// The order is shared with the letters "WMGNRC" in setResults and with the counts column of
// counts_data; changing one means changing all three.
constexpr LinkVerdict Verdicts[] = {LinkVerdict::Works,   LinkVerdict::Moved,
                                    LinkVerdict::Gone,    LinkVerdict::NoAnswer,
                                    LinkVerdict::Refused, LinkVerdict::NotChecked};

/// A letter per row: W, M, G, N, R, C (not checked) for its result, "-" for none yet.
void setResults(LinkCheckModel &model, const QString &letters) {
    QList<LinkTarget> targets;
    for (int row = 0; row < letters.size(); ++row)
        targets.append({"link." + QString::number(row), "Research links",
                        "Link " + QString::number(row), "www.site.test/" + QString::number(row),
                        QString(), QString(), LinkTarget::Override::Address});
    model.setTargets(targets);
    for (int row = 0; row < letters.size(); ++row) {
        // The position of the letter is the index into Verdicts: "G" gives 2, Gone. "-" is not
        // found and gives -1, which leaves the row without a result.
        const int verdict = QString("WMGNRC").indexOf(letters[row]);
        if (verdict >= 0)
            model.setResult(row, {Verdicts[verdict], "detail"});
    }
}
} // namespace

/// The rows of a link check as the window's table, its counts, the saved report and the
/// command line read them.
class TestLinkCheckModel : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void rowsWithoutAResultShowNone();
    void targetsNotToCheckGoUnasked();
    void resultChangesTheRowsCells();
    void csvQuotesAndGuardsEveryCell();
    void rowReadsAsHeaderAndValue();
};

void TestLinkCheckModel::counts_data() {
    QTest::addColumn<QString>("results");
    QTest::addColumn<QList<int>>("counts"); // Works, Moved, Gone, No answer, Refused, Not checked
    QTest::addColumn<int>("checked");
    QTest::newRow("NoneYet") << "---" << QList<int>{0, 0, 0, 0, 0, 0} << 0;
    QTest::newRow("OneOfEach") << "WMGNRC" << QList<int>{1, 1, 1, 1, 1, 1} << 6;
    // Seven rows, of which the two "-" stay open, leaving five checked. The C row counts as
    // checked although its verdict is NotChecked.
    QTest::newRow("SomeStillOpen") << "W-GG-CW" << QList<int>{2, 0, 2, 0, 0, 1} << 5;
    QTest::newRow("NoRows") << "" << QList<int>{0, 0, 0, 0, 0, 0} << 0;
}

void TestLinkCheckModel::counts() {
    QFETCH(QString, results);
    QFETCH(QList<int>, counts);
    QFETCH(int, checked);
    LinkCheckModel model;
    setResults(model, results);
    // One index walks both lists, so each row of the table has to give six counts.
    for (int i = 0; i < int(std::size(Verdicts)); ++i)
        QVERIFY2(model.count(Verdicts[i]) == counts[i], qPrintable(LinkResult::text(Verdicts[i])));
    QCOMPARE(model.checkedCount(), checked);
}

void TestLinkCheckModel::rowsWithoutAResultShowNone() {
    LinkCheckModel model;
    setResults(model, "-G");
    // An open row shows an empty cell, which keeps it apart from one with the verdict NotChecked.
    QCOMPARE(model.index(0, LinkCheckModel::Result).data().toString(), QString());
    QVERIFY(!model.hasResult(0));
    QCOMPARE(model.index(1, LinkCheckModel::Result).data().toString(), QString("Gone"));
    QCOMPARE(model.index(1, LinkCheckModel::Detail).data().toString(), QString("detail"));
}

void TestLinkCheckModel::targetsNotToCheckGoUnasked() {
    LinkCheckModel model;
    const LinkTarget asked{"broker.1",
                           "Brokers",
                           "A",
                           "www.a.test",
                           QString(),
                           "Broker.1",
                           LinkTarget::Override::Address};
    const LinkTarget program{"custom.101",
                             "Custom links",
                             "Run",
                             "/usr/bin/true",
                             "Runs a program",
                             QString(),
                             LinkTarget::Override::Address};
    model.setTargets({asked, program});
    // The target with a reason keeps its place as an empty address, so positions in the list still
    // equal model rows and results can be matched by index.
    QCOMPARE(model.addressesToCheck(), (QStringList{"www.a.test", QString()}));
    // The reason given in the target becomes the detail, where the checker would answer an empty
    // address with just "No address".
    QCOMPARE(LinkCheckModel::notCheckedResult(program),
             (LinkResult{LinkVerdict::NotChecked, "Runs a program"}));
}

void TestLinkCheckModel::resultChangesTheRowsCells() {
    LinkCheckModel model;
    setResults(model, "--");
    // Created after the rows are set, so that it records only the changes made below.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setResult(1, {LinkVerdict::NoAnswer, "Name not found"});
    QCOMPARE(changed.size(), 1);
    // One signal spans Result to Detail, so a view repaints both cells of the row at once.
    QCOMPARE(changed[0][0].toModelIndex(), model.index(1, LinkCheckModel::Result));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(1, LinkCheckModel::Detail));
    // A row the model does not have is left alone.
    model.setResult(2, {LinkVerdict::Works, "200"});
    // With rows 0 and 1 present, 2 and -1 are the nearest indexes outside on either side. Neither
    // may send a signal or raise the checked count.
    model.setResult(-1, {LinkVerdict::Works, "200"});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.checkedCount(), 1);
}

void TestLinkCheckModel::csvQuotesAndGuardsEveryCell() {
    LinkCheckModel model;
    // The first row needs quoting for its comma and quotes, the second starts cells with =, + and
    // -, and the third gets no result.
    model.setTargets({{"newsite.1", "New sites", "Smith, \"Jones\" & Co", "www.sj.test/a,b",
                       QString(), QString(), LinkTarget::Override::Address},
                      {"newsite.2", "New sites", "=HYPERLINK(\"x\")", "+1 www.plus.test", QString(),
                       QString(), LinkTarget::Override::Address},
                      {"newsite.3", "New sites", "Later", "www.later.test", QString(), QString(),
                       LinkTarget::Override::Address}});
    model.setResult(0, {LinkVerdict::Gone, "404"});
    model.setResult(1, {LinkVerdict::NoAnswer, "-connection refused"});
    // A cell starting with =, + or - gets an apostrophe in front, so that a spreadsheet takes it
    // as text, not as a formula. A cell with a comma or a quote is wrapped in quotes and its own
    // quotes are doubled. Both can apply: the apostrophe then stands inside the quotes. An open
    // row keeps its two last cells, empty, so every line has five.
    QCOMPARE(model.csv(),
             QString("Group,Caption,Address,Result,Detail\r\n"
                     "New sites,\"Smith, \"\"Jones\"\" & Co\",\"www.sj.test/a,b\",Gone,404\r\n"
                     "New sites,\"'=HYPERLINK(\"\"x\"\")\",'+1 www.plus.test,No answer,"
                     "'-connection refused\r\n"
                     "New sites,Later,www.later.test,,\r\n"));
}

void TestLinkCheckModel::rowReadsAsHeaderAndValue() {
    LinkCheckModel model;
    setResults(model, "M");
    QCOMPARE(model.headerData(LinkCheckModel::Result, Qt::Horizontal).toString(),
             QString("Result"));
    // The accessible text carries the column name, so a screen reader's user knows what a cell
    // means without seeing the header. The display text stays the bare value.
    QCOMPARE(model.index(0, LinkCheckModel::Result).data(Qt::AccessibleTextRole).toString(),
             QString("Result: Moved"));
    QCOMPARE(model.index(0, LinkCheckModel::Caption).data(Qt::AccessibleTextRole).toString(),
             QString("Caption: Link 0"));
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
TALLYGLASS_CORE_TEST_MAIN(TestLinkCheckModel)
#include "tst_linkcheckmodel.moc"
