/*
 * Checks the CSV that PortfolioFileWriter produces and that the import classes can restore it.
 * Single cells are compared in memory through text(). The larger tests store portfolios and notes,
 * write them to a temporary folder outside the home, switch to a fresh home and import the file
 * there, so what is found afterwards came from the file or was set after the switch.
 */
#include "testfiles.h"
#include "testmain.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/csvtable.h"
#include "portfolio/portfoliofilewriter.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickerfile.h"
#include "portfolio/tickerfiletext.h"
#include "portfolio/tickerimportplan.h"
#include "portfolio/tickernotes.h"

#include <QTemporaryDir>

namespace {
/// Ten portfolios with names and notes a spreadsheet or a careless writer would garble.
struct Portfolios {
    // Both lists count from 0 while portfolios count from 1, so portfolio 3 is at index 2. Notes
    // belong to a ticker, not to a portfolio.
    QStringList names;
    QStringList stocks;
    QMap<QString, QString> notes;
};

Portfolios hostile() {
    Portfolios p;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio) {
        // The list needs an entry for each number up to Count, or the index would run past its
        // end.
        p.names << QStringList{"Tech, \"growth\"", "=HYPERLINK(\"http://x\")", "Income",
                               " Padded", "'quoted", "+1", "@home", "-short", "Portfolio #9",
                               "Line\r\nBreak"}[portfolio - 1];
        // Portfolio 6 stays empty, so the round trip also shows that a name without tickers
        // survives. The others share four tickers and add one of their own, such as T3. The order
        // matters, because the text read back is compared as a whole.
        p.stocks << (portfolio == 6 ? QString()
                                    : QString("^DJI|AOL|BRK.B|ES=F|T%1|").arg(portfolio));
    }
    // Each key is a ticker held somewhere above: T3, T7 and T9 in one portfolio, the other four in
    // nine. The same note therefore has to survive being met repeatedly.
    p.notes = {{"AOL", "buy, \"maybe\""},
               {"BRK.B", "=1+1"},
               {"ES=F", "first line\r\nsecond line"},
               {"T3", "-2 below"},
               {"^DJI", "\ttab first"},
               {"T7", "'apostrophe"},
               {"T9", "lf\nonly"}};
    return p;
}

void store(const Portfolios &p) {
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio) {
        PortfolioStore::setName(portfolio, p.names[portfolio - 1]);
        PortfolioStore::setStockText(portfolio, p.stocks[portfolio - 1]);
    }
    for (auto it = p.notes.cbegin(); it != p.notes.cend(); ++it)
        TickerNotes::replace(it.key(), it.value());
}

QList<int> allTen() {
    QList<int> all;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
        all << portfolio;
    return all;
}

TickerFile readBack(const QString &path) {
    const TickerFileText::Decoded decoded = TickerFileText::read(path);
    return TickerFile::parse(decoded.text);
}

// The callback stores nothing but tickers; names and notes, which the tests also expect back, are
// left to the plan itself. The current portfolio is handed over as well, though a matching name
// decides where tickers go.
void importNamed(const QString &path, int current) {
    const TickerImportPlan plan(readBack(path), TickerImportPlan::Into::NamedPortfolios, current);
    plan.apply([](int portfolio, const QStringList &tickers) {
        TickerImportPlan::addToStored(portfolio, tickers, false);
    });
}
} // namespace

/// Portfolios written to a file and read back: the cells a spreadsheet must not run, RFC 4180
/// quoting, and the round trip of all ten portfolios into a fresh program folder.
class TestPortfolioFileWriter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesCells_data();
    void writesCells();
    void roundTripIntoFreshFolder();
    void namedImportMergesNotesOnlyWhereNone();
    void unwritableFileSaysWhy();
};

void TestPortfolioFileWriter::init() {
    TestSupport::freshHome();
}

// Two steps show in the expected cells: a risky first character gets an apostrophe in front, then
// the result is quoted if it holds a comma, a quote or a line end character. So =1,2 becomes '=1,2
// and is then wrapped in quotes.
void TestPortfolioFileWriter::writesCells_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("written");

    QTest::newRow("Plain") << "plain" << "plain";
    QTest::newRow("Comma") << "a,b" << "\"a,b\"";
    QTest::newRow("Quotes") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("LineEnd") << "a\r\nb" << "\"a\r\nb\"";
    QTest::newRow("Formula") << "=SUM(A1:A9)" << "'=SUM(A1:A9)";
    QTest::newRow("Plus") << "+1" << "'+1";
    QTest::newRow("Minus") << "-1" << "'-1";
    QTest::newRow("At") << "@SUM(1)" << "'@SUM(1)";
    // A tab calls for the apostrophe but not for quotes; the carriage return in the next row calls
    // for both.
    QTest::newRow("TabFirst") << "\tx" << "'\tx";
    QTest::newRow("CarriageReturnFirst") << "\rx" << "\"'\rx\"";
    // A leading apostrophe is doubled to keep cells distinct. Otherwise the notes =1 and '=1 would
    // both be written as '=1, and a reader could not tell them apart.
    QTest::newRow("ApostropheFirst") << "'x" << "''x";
    QTest::newRow("FormulaWithComma") << "=1,2" << "\"'=1,2\"";
}

void TestPortfolioFileWriter::writesCells() {
    QFETCH(QString, note);
    PortfolioStore::setName(1, "Mine");
    PortfolioStore::setStockText(1, "AOL|");
    TickerNotes::replace("AOL", note);
    QFETCH(QString, written);
    // Comparing the whole text also fixes the header, the column order and the CR LF after the
    // last row.
    QCOMPARE(PortfolioFileWriter::text({1}),
             "Portfolio,Ticker,Note\r\nMine,AOL," + written + "\r\n");
}

void TestPortfolioFileWriter::roundTripIntoFreshFolder() {
    const Portfolios original = hostile();
    store(original);
    // Kept apart from the home folder so that the file is still there after freshHome().
    QTemporaryDir outside;
    const QString path = outside.filePath("all.csv");
    QString problem;
    QVERIFY2(PortfolioFileWriter::write(path, allTen(), &problem), qPrintable(problem));
    const QByteArray bytes = TestSupport::fileBytes(path);
    // The header has to be the very first bytes, so no byte order mark may come before it.
    QVERIFY(bytes.startsWith("Portfolio,Ticker,Note\r\n"));
    // Every line ends CR LF; only the note written with a bare line feed keeps it.
    QCOMPARE(QString::fromUtf8(bytes).remove("lf\nonly").remove("\r\n").count('\n'), 0);

    TestSupport::freshHome();
    importNamed(path, 1);

    // Each portfolio must return under its old number, with the same name and the same ticker
    // text, including the empty sixth.
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio) {
        QCOMPARE(PortfolioStore::name(portfolio), original.names[portfolio - 1]);
        QCOMPARE(PortfolioStore::stockText(portfolio), original.stocks[portfolio - 1]);
    }
    for (auto it = original.notes.cbegin(); it != original.notes.cend(); ++it)
        QCOMPARE(TickerNotes::note(it.key()), it.value());
    // The loop above would not notice extra records. The count does, for instance if T1, which has
    // no note, were given an empty one.
    QCOMPARE(RecordValues(TickerNotes::FileName).size(), original.notes.size());
}

void TestPortfolioFileWriter::namedImportMergesNotesOnlyWhereNone() {
    PortfolioStore::setName(1, "Mine");
    PortfolioStore::setStockText(1, "AOL|IBM|");
    TickerNotes::replace("AOL", "from the file");
    TickerNotes::replace("IBM", "also from the file");
    QTemporaryDir outside;
    const QString path = outside.filePath("one.csv");
    QVERIFY(PortfolioFileWriter::write(path, {1}, nullptr));

    TestSupport::freshHome();
    // The name sits at number 4 here but was number 1 when exported, and 1 is also the current
    // portfolio. Only matching by name can lead to 4.
    PortfolioStore::setName(4, "Mine");
    PortfolioStore::setStockText(4, "IBM|");
    TickerNotes::replace("IBM", "kept");
    importNamed(path, 1);

    // AOL from the file joins the IBM already there, which is not doubled. Portfolio 1 must stay
    // empty, AOL gains the file's note because it had none, and IBM keeps its own.
    QCOMPARE(PortfolioStore::stockText(4), QString("AOL|IBM|"));
    QCOMPARE(PortfolioStore::stockText(1), QString());
    QCOMPARE(TickerNotes::note("AOL"), QString("from the file"));
    QCOMPARE(TickerNotes::note("IBM"), QString("kept"));
}

void TestPortfolioFileWriter::unwritableFileSaysWhy() {
    QTemporaryDir outside;
    QString problem;
    // The writer does not create missing parent folders; it returns false and fills in the reason.
    QVERIFY(!PortfolioFileWriter::write(outside.filePath("no/such/folder.csv"), {1}, &problem));
    QVERIFY(!problem.isEmpty());
}

TALLYGLASS_CORE_TEST_MAIN(TestPortfolioFileWriter)
#include "tst_portfoliofilewriter.moc"
