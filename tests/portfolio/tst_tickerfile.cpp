/*
 * Runs ticker files through the import path: TickerFileText turns bytes into text or names a
 * problem, TickerFile finds the tickers and the rows it refuses, and TickerImportPlan sorts them
 * against what a portfolio holds. The helpers flatten the plan's lists into strings so that a data
 * row can state them. Further tests cover bytes that are refused as text and a read that its
 * progress callback ends early.
 */
#include "testmain.h"

#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickerfile.h"
#include "portfolio/tickerfiletext.h"
#include "portfolio/tickerimportplan.h"

#include <QStringEncoder>

namespace {
// The encoder writes no byte order mark by default, so the caller passes the mark that fits the
// encoding and it is put in front.
QByteArray utf16(const QString &text, QStringEncoder::Encoding encoding, const QByteArray &mark) {
    QStringEncoder encoder(encoding);
    return mark + QByteArray(encoder.encode(text));
}

QStringList tickersOf(const QList<TickerImportPlan::Entry> &entries) {
    QStringList tickers;
    for (const TickerImportPlan::Entry &entry : entries)
        tickers << entry.ticker;
    return tickers;
}

// Joins line and reason, as in "5: total row", so that one comparison checks both.
QStringList reasonsOf(const QList<TickerFile::Refused> &rows) {
    QStringList reasons;
    for (const TickerFile::Refused &row : rows)
        reasons << QString::number(row.line) + ": " + row.reason;
    return reasons;
}
} // namespace

/// Files of holdings as brokers and other programs write them, read into portfolio 1: what is
/// added, what it holds already, and each row not used with its line and reason.
class TestTickerFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reads_data();
    void reads();
    void refusesWhatIsNoText_data();
    void refusesWhatIsNoText();
    void stoppedReadKeepsWhatWasRead();
};

void TestTickerFile::init() {
    TestSupport::freshHome();
}

void TestTickerFile::reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("already");
    QTest::addColumn<QStringList>("refused");

    QTest::newRow("Comma") << QByteArray("Symbol,Qty\r\nAOL,1\r\nMSFT,2\r\n") << ""
                           << QStringList{"AOL", "MSFT"} << QStringList{} << QStringList{};
    // The commas in 1,5 and 2,25 are decimals; taking them as delimiters would break the columns.
    QTest::newRow("SemicolonWithDecimalCommas")
        << QByteArray("Ticker;Kurs;Anzahl\nVOD.L;1,5;10\nSAP;2,25;3\n") << ""
        << QStringList{"VOD.L", "SAP"} << QStringList{} << QStringList{};
    QTest::newRow("Tab") << QByteArray("Code\tName\nBRK.B\tBerkshire, B\nES=F\tS&P future\n")
                         << "" << QStringList{"BRK.B", "ES=F"} << QStringList{} << QStringList{};
    QTest::newRow("OnePerLineTyped") << QByteArray("aol\nmsft\n\n^dji\n") << ""
                                     << QStringList{"AOL", "MSFT", "^DJI"} << QStringList{}
                                     << QStringList{};
    QTest::newRow("QuotedDelimiterQuotesAndLineEnds")
        << QByteArray("Symbol,Name\r\n\"IBM\",\"Intl, \"\"Big\"\" Blue\r\nMachines\"\r\n"
                      "DELL,Dell\r\nTotal,\r\n")
        << "" << QStringList{"IBM", "DELL"} << QStringList{} << QStringList{"5: total row"};
    QTest::newRow("Utf8ByteOrderMark") << QByteArray("\xEF\xBB\xBFSymbol\nAOL\n") << ""
                                       << QStringList{"AOL"} << QStringList{} << QStringList{};
    const QString swiss = QString::fromUtf8("Symbol,Name\r\nNESN.SW,Nestl\xC3\xA9\r\nÖ,x\r\n");
    QTest::newRow("Utf16LittleEndian")
        << utf16(swiss, QStringEncoder::Utf16LE, "\xFF\xFE") << "" << QStringList{"NESN.SW", "Ö"}
        << QStringList{} << QStringList{};
    QTest::newRow("Utf16BigEndian")
        << utf16(swiss, QStringEncoder::Utf16BE, "\xFE\xFF") << "" << QStringList{"NESN.SW", "Ö"}
        << QStringList{} << QStringList{};
    // Neither \xE9 before a line end nor \xC9 before "L" is valid UTF-8, so the bytes have to be
    // read as Latin-1. The expected ticker is the same É, spelled in UTF-8.
    QTest::newRow("Latin1Line") << QByteArray("Symbol,Name\nNESN.SW,Nestl\xE9\n\xC9L,x\n") << ""
                                << QStringList{"NESN.SW", QString::fromUtf8("\xC3\x89L")}
                                << QStringList{} << QStringList{};
    QTest::newRow("PreambleBeforeHeader")
        << QByteArray("Exported on: 01/02/2024, 10:00\r\n\r\nAccount: Individual ...5678\r\n"
                      "Symbol,Description,Qty\r\nAOL,\"America Online, Inc\",1\r\n")
        << "" << QStringList{"AOL"} << QStringList{}
        << QStringList{"1: before the header", "3: before the header"};
    QTest::newRow("PaddedHeader") << QByteArray("Qty,  Ticker Symbol  ,Name\n1,AOL,America\n")
                                  << "" << QStringList{"AOL"} << QStringList{} << QStringList{};
    // With no header the column has to be found from the cells, and the first line is already a
    // holding that must not be lost.
    QTest::newRow("NoHeaderTickersFirst")
        << QByteArray("AOL,100,America Online\nMSFT,50,Microsoft\n") << ""
        << QStringList{"AOL", "MSFT"} << QStringList{} << QStringList{};
    QTest::newRow("NoHeaderTickersSecond") << QByteArray("100;AOL\n50;MSFT\n") << ""
                                           << QStringList{"AOL", "MSFT"} << QStringList{}
                                           << QStringList{};
    QTest::newRow("TotalsCashAndSweeps")
        << QByteArray("Symbol,Description,Value\n"
                      "AOL,America Online,1\n"
                      "Cash & Cash Investments,,5\n"
                      "\"Cash (USD)\",,5\n"
                      "Total,,6\n"
                      "Account Total,,6\n"
                      ",Grand Total,6\n"
                      "SPAXX**,HELD IN MONEY MARKET,2\n"
                      "VMFXX,Vanguard Federal Money Market Fund,2\n"
                      "SWVXX,Schwab sweep,2\n"
                      "CASH,Pathward Financial,1\n")
        << "" << QStringList{"AOL", "CASH"} << QStringList{}
        << QStringList{"3: cash row",          "4: cash row",          "5: total row",
                       "6: total row",         "7: total row",         "8: money-market sweep",
                       "9: money-market sweep", "10: money-market sweep"};
    // A blank inside the cell makes "BRK B" no ticker, while "BRK.B" in the tab-separated row
    // above is accepted.
    QTest::newRow("OptionSymbols")
        << QByteArray("Symbol,Qty\nAAPL 01/19/2024 150.00 C,1\nAAPL  240119C00150000,1\n"
                      "BRK B,1\nAOL,1\n")
        << "" << QStringList{"AOL"} << QStringList{}
        << QStringList{"2: option or contract symbol", "3: option or contract symbol",
                       "4: not a ticker"};
    QTest::newRow("EmptyTickerCell") << QByteArray("Symbol,Qty\n,5\nAOL,1\n") << ""
                                     << QStringList{"AOL"} << QStringList{}
                                     << QStringList{"2: empty cell"};
    QTest::newRow("DuplicateTickers")
        << QByteArray("Symbol\nAOL\naol\nMSFT\nAOL\n") << "" << QStringList{"AOL", "MSFT"}
        << QStringList{} << QStringList{"3: also on line 2", "5: also on line 2"};
    // MSFT is held but not in the file, so it appears in none of the lists: the plan reports on
    // the file's rows, not on the whole portfolio.
    QTest::newRow("AlreadyHeld") << QByteArray("Symbol\nAOL\nIBM\n") << "AOL|MSFT|"
                                 << QStringList{"IBM"} << QStringList{"AOL"} << QStringList{};
    QTest::newRow("EmptyFile") << QByteArray() << "" << QStringList{} << QStringList{}
                               << QStringList{};
    // When no column qualifies, the header line is refused along with the rows below it.
    QTest::newRow("NoTickerColumn") << QByteArray("Name,Qty\nAmerica Online,1\n") << ""
                                    << QStringList{} << QStringList{}
                                    << QStringList{"1: no column of tickers",
                                                   "2: no column of tickers"};
}

void TestTickerFile::reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, held);
    // The plan is given only the portfolio's number, so the holdings must be in the store before
    // it is built.
    PortfolioStore::setStockText(1, held);

    const TickerFileText::Decoded decoded = TickerFileText::decode(bytes);
    QCOMPARE(decoded.problem, QString());
    const TickerImportPlan plan(TickerFile::parse(decoded.text),
                                TickerImportPlan::Into::CurrentPortfolio, 1);
    QTEST(tickersOf(plan.added()), "added");
    QTEST(tickersOf(plan.already()), "already");
    QTEST(reasonsOf(plan.refused()), "refused");
}

void TestTickerFile::refusesWhatIsNoText_data() {
    QTest::addColumn<QByteArray>("bytes");

    // The length is passed because a QByteArray made from a bare literal would end at the first
    // nul byte.
    QTest::newRow("NulBytes") << QByteArray("Symbol\nAOL\n\0\0\0\x01PK", 16);
    QByteArray noise;
    // The remainder keeps each byte below 32. As 37 and 32 share no factor, every run of 32 values
    // gives each control code once: the first three bytes are 11, 16 and 21.
    for (int value = 0; value < 4096; ++value)
        noise.append(char((value * 37 + 11) % 32));
    QTest::newRow("ControlBytes") << noise;
    // These are valid UTF-16 letters, but with no mark in front the nul bytes between them make
    // the content count as binary.
    QTest::newRow("Utf16WithoutMark") << QByteArray("S\0y\0m\0b\0o\0l\0\n\0", 14);
}

void TestTickerFile::refusesWhatIsNoText() {
    QFETCH(QByteArray, bytes);
    const TickerFileText::Decoded decoded = TickerFileText::decode(bytes);
    QCOMPARE(decoded.problem, QString("it is not a text file"));
    QVERIFY(decoded.text.isEmpty());
}

// The callback returns true to go on and false to stop, which it does at the first report that
// reaches half of the total. The exact number of tickers depends on how often parse() reports, so
// the test asks only for some but not all of the 20000.
void TestTickerFile::stoppedReadKeepsWhatWasRead() {
    QString text = "Symbol\n";
    for (int row = 0; row < 20000; ++row)
        text += "T" + QString::number(row) + "\n";
    int reports = 0;
    const TickerFile file = TickerFile::parse(text, [&reports](qsizetype, qsizetype done,
                                                               qsizetype total) {
        ++reports;
        return done < total / 2;
    });
    QVERIFY(file.stopped());
    QVERIFY(reports > 0);
    QVERIFY(file.tickers().size() > 0 && file.tickers().size() < 20000);
}

TALLYGLASS_CORE_TEST_MAIN(TestTickerFile)
#include "tst_tickerfile.moc"
