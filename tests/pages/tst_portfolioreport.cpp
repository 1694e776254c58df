#include "testmain.h"

#include "base/affiliatepair.h"
#include "base/markup.h"
#include "pages/portfolioreport.h"
#include "pages/portfolioreportlink.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickernotes.h"

using Report = PortfolioReport;

namespace {

const AffiliatePair Pair1 = {"mid1234567", "12345678"};
const QString Base = "http://click.test";
const QString Head = "<head><meta http-equiv=\"Content-Security-Policy\" content=\"script-src "
                     "'none'; object-src 'none'; base-uri 'none'; form-action 'none'; frame-src "
                     "'none'\"></head>";

QString tickers(int from, int to) {
    QString stored;
    for (int n = from; n <= to; ++n)
        stored += QString("T%1|").arg(n, 2, 10, QChar('0'));
    return stored;
}

/// A section's lines as text: "T02: note" for a note line, "T01 T03" for a line of tickers.
QStringList linesOf(const Report::Section &section) {
    QStringList lines;
    for (const Report::Line &line : section.lines)
        lines << (line.note.isEmpty() ? line.tickers.join(' ')
                                      : line.tickers.join(' ') + ": " + line.note);
    return lines;
}

QString link(const QString &ticker) {
    return "<a href=\"http://click.test/bfast/click/mid1234567?siteid=12345678&amp;bfpage="
           "stock_look&amp;company=" +
           ticker + "&amp;x=58&amp;y=9\">" + ticker + "</a>";
}

} // namespace

/// The report's walk over the portfolios, its page and its printed lines.
class TestPortfolioReport : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void walk_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("noted");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("TwentyThreeWithoutNotesTenToALine")
            << tickers(1, 23) << QStringList() << 23
            << QStringList{"T01 T02 T03 T04 T05 T06 T07 T08 T09 T10",
                           "T11 T12 T13 T14 T15 T16 T17 T18 T19 T20", "T21 T22 T23"};
        QTest::newRow("TenMakeOneLine") << tickers(1, 10) << QStringList() << 10
                                        << QStringList{"T01 T02 T03 T04 T05 T06 T07 T08 T09 T10"};
        QTest::newRow("AllWithNotes")
            << tickers(1, 3) << QStringList{"T01", "T02", "T03"} << 3
            << QStringList{"T01: note T01", "T02: note T02", "T03: note T03"};
        QTest::newRow("NotesOnSecondAndTwelfthOfFifteen")
            << tickers(1, 15) << QStringList{"T02", "T12"} << 15
            << QStringList{"T02: note T02", "T01 T03 T04 T05 T06 T07 T08 T09 T10 T11",
                           "T12: note T12", "T13 T14 T15"};
        QTest::newRow("TickerTwiceListedTwice")
            << "T01|T01|" << QStringList() << 2 << QStringList{"T01 T01"};
        QTest::newRow("TextAfterLastBarIsNoTicker")
            << "T01|T02" << QStringList() << 1 << QStringList{"T01"};
    }
    void walk() {
        QFETCH(QString, stored);
        QFETCH(QStringList, noted);
        const auto noteOf = [&noted](const QString &ticker) {
            return noted.contains(ticker) ? "note " + ticker : QString();
        };
        const QList<Report::Section> sections = Report::walk({{"Tech", stored}}, noteOf);
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections[0].name, "Tech");
        QTEST(sections[0].tickerCount, "count");
        QTEST(linesOf(sections[0]), "lines");
    }

    void emptyPortfoliosLeftOut() {
        const QList<Report::Section> sections = Report::walk(
            {{"One", ""}, {"Two", "AOL|"}, {"Three", ""}}, [](const QString &) { return ""; });
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections[0].name, "Two");
    }

    void storedPortfoliosWithTheirNotes() {
        PortfolioStore::setStockText(1, "AOL|MSFT|");
        PortfolioStore::setName(1, "Tech");
        PortfolioStore::setStockText(3, "IBM|");
        TickerNotes::replace("MSFT", "buy below 90");
        TickerNotes::replace("IBM", "hold");
        TickerNotes::replace("YHOO", "in no portfolio");
        const QList<Report::Section> sections = Report::ofStoredPortfolios();
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections[0].name, "Tech");
        QCOMPARE(linesOf(sections[0]), (QStringList{"MSFT: buy below 90", "AOL"}));
        QCOMPARE(sections[1].name, "Portfolio #3");
        QCOMPARE(linesOf(sections[1]), QStringList{"IBM: hold"});
    }

    void tenEmptyPortfoliosPage() {
        QCOMPARE(Report::page(Report::ofStoredPortfolios(), "3/5/24", Base, Pair1),
                 Head + "<big><big>Ferncastle Portfolio Report : 3/5/24<br></big>0 Stocks "
                        "</big><br><br>");
    }

    void page() {
        const QList<Report::Section> sections = {
            {"Tech", 3, {{{"MSFT"}, "buy"}, {{"AOL", "IBM"}, ""}}},
            {"Portfolio #3", 1, {{{"YHOO"}, ""}}},
        };
        QCOMPARE(
            Report::page(sections, "3/5/24", Base, Pair1),
            Head +
                "<big><big>Ferncastle Portfolio Report : 3/5/24<br></big>4 Stocks </big><br><br>"
                "<big><big>Tech</big> (3)</big><br>"
                "<br><b>" +
                link("MSFT") +
                ".......<font color=\"#008000\">\"buy\"</font></b>"
                "<br>" +
                link("AOL") + ", " + link("IBM") +
                "<br><br>"
                "<big><big>Portfolio #3</big> (1)</big><br>"
                "<br>" +
                link("YHOO") + "<br><br>");
    }

    void typedTextShowsAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("ticker");
        QTest::addColumn<QString>("expected");
        QTest::newRow("NoteWithBracketAndAmpersand") << "Tech"
                                                     << "buy <20 & hold"
                                                     << "AOL"
                                                     << "\"buy &lt;20 &amp; hold\"</font>";
        QTest::newRow("NoteClosingTheFont")
            << "Tech"
            << "</font></b><script>x()</script>"
            << "AOL"
            << "&lt;/font&gt;&lt;/b&gt;&lt;script&gt;x()&lt;/script&gt;";
        QTest::newRow("NameWithMarkup") << "R&D <b>"
                                        << ""
                                        << "AOL"
                                        << "<big><big>R&amp;D &lt;b&gt;</big>";
        QTest::newRow("TickerWithQuote") << "Tech"
                                         << ""
                                         << "A\"B"
                                         << "company=A%22B&amp;x=58&amp;y=9\">A&quot;B</a>";
    }
    void typedTextShowsAsTyped() {
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(QString, ticker);
        QFETCH(QString, expected);
        const QList<Report::Section> sections =
            Report::walk({{name, ticker + "|"}}, [&](const QString &) { return note; });
        const QString page = Report::page(sections, "3/5/24", Base, Pair1);
        QVERIFY2(page.contains(expected), qPrintable(page));
        QVERIFY(!page.contains("<script"));
    }

    // The link made from the parts shared by all tickers is the one made from its whole address,
    // for named tickers and for every pair of ASCII characters.
    void linkAsFromItsWholeAddress_data() {
        QTest::addColumn<QString>("base");
        QTest::newRow("Plain") << Base;
        QTest::newRow("BlankInHost") << "http://click host.test";
        QTest::newRow("FragmentHoldingTheMarker") << "http://click.test/#TICKER";
        QTest::newRow("PortAndEscape") << "http://CLICK.test:80/a%2fb";
    }
    void linkAsFromItsWholeAddress() {
        QFETCH(QString, base);
        QStringList tickers = {"MSFT", "BRK.B", "a-b_c~9", "TICKER", "", "^DJI", "A B", "A\"B",
                               "R&D", "%41", "%4", "A%", "%%41", "Nestl\u00e9", "O'Neil", "#1",
                               QString::fromUcs4(U"\U0001F600")};
        for (char16_t a = 0; a < 128; ++a)
            for (char16_t b = 0; b < 128; ++b)
                tickers.append(QString(QChar(a)) + QChar(b));
        const PortfolioReportLink link(base, Pair1);
        for (const QString &ticker : std::as_const(tickers)) {
            const QString address = base + "/bfast/click/mid1234567?siteid=12345678&bfpage="
                                           "stock_look&company=" + ticker + "&x=58&y=9";
            QString text = "before";
            link.appendTo(text, ticker);
            const QString expected = "before<a href=\"" + Markup::addressAttribute(address) +
                                     "\">" + Markup::escaped(ticker) + "</a>";
            QVERIFY2(text == expected, qPrintable(ticker.toUtf8().toPercentEncoding() + ": " +
                                                  text + " != " + expected));
        }
    }

    void printedLines() {
        const QList<Report::Section> sections = {
            {"Tech", 3, {{{"MSFT"}, "buy"}, {{"AOL", "IBM"}, ""}}},
        };
        const QList<Report::PrintedLine> expected = {
            {"Ferncastle Portfolio Report", 18, true},
            {"3/5/24", 15, false},
            {"", 11, true},
            {"Tech", 11, true},
            {"", 11, true},
            {"MSFT.......\"buy\"", 11, false},
            {"AOL, IBM", 11, false},
        };
        QCOMPARE(Report::printedLines(sections, "3/5/24"), expected);
    }

    void printedLinesOfNoPortfolio() {
        const QList<Report::PrintedLine> expected = {{"Ferncastle Portfolio Report", 18, true},
                                                     {"3/5/24", 15, false}};
        QCOMPARE(Report::printedLines({}, "3/5/24"), expected);
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestPortfolioReport)
#include "tst_portfolioreport.moc"
