/*
 * Drives PortfolioFileRunner through parsed command lines and checks it without starting a
 * process. The judgesOptions pair looks only at parsing, through wanted() and fault(); the runs
 * pair carries an import or export through run() and compares the status, the stored tickers of
 * portfolio 2 and the two text streams. Qt Test calls init() before each data row, so a row starts
 * from a fresh home, while the temporary folder is shared by all rows.
 */
#include "testfiles.h"
#include "testmain.h"

#include "portfolio/portfoliofilerunner.h"
#include "portfolio/portfoliostore.h"

#include <QTemporaryDir>

/// The command line's import and export: which options are a usage error, and what a run
/// stores, prints and returns.
class TestPortfolioFileRunner : public QObject {
    Q_OBJECT
private slots:
    void init();
    void judgesOptions_data();
    void judgesOptions();
    void runs_data();
    void runs();

private:
    // Belongs to the object because runs_data() builds paths in it and runs() later writes to the
    // same place.
    QTemporaryDir outside;
};

void TestPortfolioFileRunner::init() {
    TestSupport::freshHome();
}

// The two results are independent: PortfolioAlone is not wanted yet has a fault, and
// ImportWithoutPortfolio is wanted and has one too. A caller that asks wanted() alone would miss
// the first case.
void TestPortfolioFileRunner::judgesOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<QString>("fault");

    QTest::newRow("None") << QStringList{} << false << "";
    QTest::newRow("Import") << QStringList{"--import", "a.csv", "--portfolio", "3"} << true << "";
    QTest::newRow("ExportAll") << QStringList{"--export", "a.csv"} << true << "";
    QTest::newRow("ExportOne") << QStringList{"--export", "a.csv", "--portfolio", "10"} << true
                               << "";
    QTest::newRow("ImportWithoutPortfolio")
        << QStringList{"--import", "a.csv"} << true << "--import needs --portfolio.";
    QTest::newRow("Both") << QStringList{"--import", "a", "--export", "b", "--portfolio", "1"}
                          << true << "--import and --export cannot be given together.";
    QTest::newRow("PortfolioAlone") << QStringList{"--portfolio", "2"} << false
                                    << "--portfolio goes with --import or --export.";
    // 11 is the first number past the upper end, and a word gets the same message as a number out
    // of range.
    QTest::newRow("PortfolioEleven") << QStringList{"--export", "a", "--portfolio", "11"} << true
                                     << "--portfolio takes a number from 1 to 10.";
    QTest::newRow("PortfolioWord") << QStringList{"--export", "a", "--portfolio", "two"} << true
                                   << "--portfolio takes a number from 1 to 10.";
    // An option given with an empty value still counts as wanted, so the mistake is reported
    // instead of being taken for no option at all.
    QTest::newRow("EmptyFile") << QStringList{"--export", ""} << true
                               << "--import and --export need a file.";
}

void TestPortfolioFileRunner::judgesOptions() {
    QFETCH(QStringList, arguments);
    QCommandLineParser parser;
    PortfolioFileRunner::addOptions(parser);
    // The parser skips the first argument as the program name; without it the first option of the
    // row would be lost.
    QVERIFY(parser.parse(QStringList{"tallyglass"} + arguments));
    QTEST(PortfolioFileRunner::wanted(parser), "wanted");
    QTEST(PortfolioFileRunner::fault(parser), "fault");
}

void TestPortfolioFileRunner::runs_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stocks2");
    QTest::addColumn<QStringList>("printed");

    const QString csv = outside.filePath("in.csv");
    QTest::newRow("ImportAdds")
        << QStringList{"--import", csv, "--portfolio", "2"}
        << QByteArray("Symbol,Qty\nibm,1\nAOL,2\nTotal,3\n") << 0 << "AOL|IBM|MSFT|"
        << QStringList{"Portfolio #2 (Portfolio #2)", "Tickers added (1):", "  IBM",
                       "Already in the portfolio (1):", "  AOL", "Rows not used (1):",
                       "  Line 4: total row: Total, 3"};
    // The explicit length is needed because the data starts with a zero byte. Without it the array
    // would be empty, and runs() would take that as no file to write.
    QTest::newRow("ImportBinary") << QStringList{"--import", csv, "--portfolio", "2"}
                                  << QByteArray("\0\0\0\0", 4) << 1 << "AOL|MSFT|"
                                  << QStringList{"Cannot read " + csv +
                                                 ": it is not a text file."};
    const QString missing = outside.filePath("missing.csv");
    QTest::newRow("ImportMissing") << QStringList{"--import", missing, "--portfolio", "2"}
                                   << QByteArray() << 1 << "AOL|MSFT|"
                                   << QStringList{"Cannot read " + missing +
                                                  ": the file does not exist."};
    QTest::newRow("Export") << QStringList{"--export", csv, "--portfolio", "2"} << QByteArray()
                            << 0 << "AOL|MSFT|"
                            << QStringList{"2 tickers of 1 portfolios written to " + csv + "."};
    // The parent folder "no" is never created, so opening the file fails. The empty printed list
    // leaves the exact message unchecked.
    const QString folder = outside.filePath("no/folder.csv");
    QTest::newRow("ExportUnwritable") << QStringList{"--export", folder} << QByteArray() << 1
                                      << "AOL|MSFT|" << QStringList{};
}

void TestPortfolioFileRunner::runs() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    // Set before the run, so the failing rows can show that the stored tickers are left as they
    // were.
    PortfolioStore::setStockText(2, "AOL|MSFT|");
    if (!file.isEmpty())
        QVERIFY(TestSupport::writeFile(outside.filePath("in.csv"), file));

    QCommandLineParser parser;
    PortfolioFileRunner::addOptions(parser);
    QVERIFY(parser.parse(QStringList{"tallyglass"} + arguments));
    QString output, errors;
    QTextStream out(&output), err(&errors);
    const int status = PortfolioFileRunner::run(parser, out, err);
    // QTextStream buffers its text, so the strings are complete only after the flush.
    out.flush();
    err.flush();

    QTEST(status, "status");
    QTEST(PortfolioStore::stockText(2), "stocks2");
    QFETCH(QStringList, printed);
    // A run speaks on one stream only: output on success, errors on failure. Trimming drops the
    // final line end, which would otherwise split into an extra empty entry, and keeps the indents
    // of the inner lines.
    if (status == 0) {
        QCOMPARE(output.trimmed().split('\n'), printed);
        QVERIFY(errors.isEmpty());
    } else {
        QVERIFY(output.isEmpty());
        QVERIFY(errors.startsWith("Cannot "));
        // Guards first(), which must not be called on an empty list.
        if (!printed.isEmpty())
            QCOMPARE(errors.trimmed(), printed.first());
    }
}

TALLYGLASS_CORE_TEST_MAIN(TestPortfolioFileRunner)
#include "tst_portfoliofilerunner.moc"
