#include "testmain.h"

#include "pages/condensedquerypage.h"

#include <QFile>

namespace {

const CondensedQueryPage::Bases Bases = {"http://quotes.test", "http://logo.test/i/fi/main4.gif"};
const QString Policy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-src 'none'\">";
const QString Header =
    "<head>" + Policy +
    "</head><body leftmargin=0 topmargin=0><a href = \"http://quotes.test/?u\" ><img "
    "src=\"http://logo.test/i/fi/main4.gif\" border=\"0\"> </a><br>";
const QString TableStart = "<table border=1 cellpadding=0 cellspacing=0 width=\"100%\">";
const QString RowBreak = "</td></tr><tr height=15><tr></table><table><tr><td>";
const QString Spacer = "</td><td witdh=5></td><td>";
const QString SmallFont = "<font face=\"Times New Roman\" size=\"1\">";
const QString HeadingFont = "<font face=\"Times New Roman\" size=\"2\">";

QString fixture(const QString &name) {
    QFile file(QFINDTESTDATA("fixtures/" + name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

/// The condensed quote page built from fetched markup, step by step and as a whole.
class TestCondensedQueryPage : public QObject {
    Q_OBJECT
private slots:
    void cut_data() {
        QTest::addColumn<QString>("lowered");
        QTest::addColumn<bool>("cuts");
        QTest::addColumn<QString>("kept");
        QTest::newRow("FromTableToBeforeNoteLessOneCharacter")
            << "<body>x" + TableStart + "<tr></tr></table>\nquotes delayed 15 minutes</body>"
            << true << TableStart + "<tr></tr></table>";
        QTest::newRow("FirstTableAndFirstNote")
            << TableStart + "a " + TableStart + "b quotes delayed 15 c quotes delayed 15" << true
            << TableStart + "a " + TableStart + "b";
        QTest::newRow("NoTable") << "<table border=0>x</table> quotes delayed 15" << false << "";
        QTest::newRow("NoNote") << TableStart + "<tr></tr></table>" << false << "";
        QTest::newRow("NoteBeforeTable")
            << "quotes delayed 15 " + TableStart + "</table>" << false << "";
        QTest::newRow("Empty") << "" << false << "";
    }
    void cut() {
        QFETCH(QString, lowered);
        QFETCH(bool, cuts);
        const std::optional<QString> kept = CondensedQueryPage::cut(lowered);
        QCOMPARE(kept.has_value(), cuts);
        if (cuts)
            QTEST(*kept, "kept");
    }

    void removeNotes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("removes");
        QTest::addColumn<QString>("left");
        QTest::newRow("MoreInfoUpToCellEnd") << "<td>aol - more info: <a>news</a></td><td>x</td>"
                                             << true << "<td>aol </td><td>x</td>";
        QTest::newRow("SmallUpToCellEnd")
            << "<td>x<small>small chart</small></td>" << true << "<td>x</td>";
        QTest::newRow("EveryOccurrence") << "<td>a - more info: 1</td><td>b - more info: 2</td>"
                                         << true << "<td>a </td><td>b </td>";
        QTest::newRow("DividendDateCellGone")
            << "<tr><td nowrap>div date<br>n/a</td><td>x</td></tr>" << true
            << "<tr><td>x</td></tr>";
        QTest::newRow("ExDividendCellGone")
            << "<td nowrap>ex-div<br>feb 8</td><td>x</td>" << true << "<td>x</td>";
        QTest::newRow("YieldCellGone")
            << "<td nowrap>yield<br>0.47%</td><td>x</td>" << true << "<td>x</td>";
        QTest::newRow("RemovalJoinsANewMarker")
            << "<td nowr<td nowrap>div date</td>ap>div date</td>x" << true << "x";
        QTest::newRow("NoMarkers") << "<td nowrap>volume</td>" << true << "<td nowrap>volume</td>";
        QTest::newRow("MoreInfoWithoutCellEnd") << "<td>- more info: x" << false << "";
        QTest::newRow("SmallWithoutCellEnd") << "<small>small x" << false << "";
        QTest::newRow("DividendDateWithoutCellEnd") << "<td nowrap>div date n/a" << false << "";
        QTest::newRow("ExDividendWithoutCellEnd") << "<td nowrap>ex-div n/a" << false << "";
        QTest::newRow("YieldWithoutCellEnd") << "<td nowrap>yield n/a" << false << "";
        QTest::newRow("CellEndOnlyBeforeMarker") << "</td><td nowrap>yield" << false << "";
    }
    void removeNotes() {
        QFETCH(QString, text);
        QFETCH(bool, removes);
        const std::optional<QString> left = CondensedQueryPage::removeNotes(text);
        QCOMPARE(left.has_value(), removes);
        if (removes)
            QTEST(*left, "left");
    }

    void rewrite_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("ValignTop") << "<tr valign=bottom>"
                                   << "<tr valign=top>";
        QTest::newRow("OnePercentWide") << "width=\"100%\""
                                        << "width=\"1%\"";
        QTest::newRow("NoParagraphs") << "a<p>b"
                                      << "ab";
        QTest::newRow("Borderless") << "<table border=1>"
                                    << "<table border=0>";
        QTest::newRow("CellFont") << "<td nowrap>x"
                                  << "<td nowrap>" + SmallFont + "x";
        QTest::newRow("TwoColumnCellFont") << "<td nowrap colspan=2>x"
                                           << "<td nowrap colspan=2>" + SmallFont + "x";
        QTest::newRow("HeadingOfSixColumns") << "<td nowrap colspan=7>x"
                                             << "<td nowrap colspan=6>" + HeadingFont + "x";
        QTest::newRow("ChartCellOnARowOfItsOwn")
            << "<td nowrap rowspan=3 valign=top>"
            << "</tr><tr><td nowrap colspan=6 align=\"center\"  valign=top>";
        QTest::newRow("TwoColumnCellOtherOrder") << "<td colspan=2 nowrap>x"
                                                 << "<td nowrap colspan=2>" + SmallFont + "x";
        QTest::newRow("HeadingOtherOrder") << "<td colspan=7 nowrap>x"
                                           << "<td nowrap colspan=6>" + HeadingFont + "x";
        QTest::newRow("ChartCellOtherOrder")
            << "<td rowspan=3 nowrap valign=top>"
            << "</tr><tr><td nowrap colspan=6 align=\"center\"  valign=top>";
        QTest::newRow("WhiteChartCellAfterWidthRewrite")
            << "<td bgcolor=#ffffff nowrap rowspan=3 valign=top width=\"100%\">"
            << "</tr><tr><td nowrap colspan=6 align=\"center\">";
        QTest::newRow("CellEndClosesFont") << "x</td>"
                                           << "x</font></td>";
        QTest::newRow("SlashBetweenTags") << "<b>58</b>/<b>59</b>"
                                          << "<b>58</b><b>59</b>";
        QTest::newRow("NoCommas") << "1,234,500"
                                  << "1234500";
        QTest::newRow("ShortHeadings")
            << "avg vol|52-week range|earn/shr|mkt cap|div/shr|day's range|prev cls"
            << "AvgVol|52-week|E/Sh|MktCap|Div|Day range|PrevCls";
        QTest::newRow("QuoteLinksToTheService") << "<a href=\"/q?s=aol&d=t\">"
                                                << "<a href=\"http://quotes.test/q?s=aol&d=t\">";
        QTest::newRow("OtherLinksKept") << "<a href=\"/n/a/aol.html\">"
                                        << "<a href=\"/n/a/aol.html\">";
    }
    void rewrite() {
        QFETCH(QString, text);
        QTEST(CondensedQueryPage::rewrite(text, Bases.quoteService), "rewritten");
    }

    void removeStamp_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("removes");
        QTest::addColumn<QString>("left");
        QTest::newRow("ThroughDotAndOneMore") << "a<br>4:01pm \u00b7 b" << true << "a<br>b";
        QTest::newRow("EveryOccurrence")
            << "<td>aol<br>4:01pm \u00b7 </td><td>msft<br>4:01pm \u00b7 </td>" << true
            << "<td>aol<br></td><td>msft<br></td>";
        QTest::newRow("DotAtTheEnd") << "a<br>x\u00b7" << true << "a<br>";
        QTest::newRow("NoLineBreak") << "4:01pm \u00b7 b" << false << "";
        QTest::newRow("NoDotAfterLineBreak") << "\u00b7 a<br>4:01pm" << false << "";
    }
    void removeStamp() {
        QFETCH(QString, text);
        QFETCH(bool, removes);
        const std::optional<QString> left = CondensedQueryPage::removeStamp(text);
        QCOMPARE(left.has_value(), removes);
        if (removes)
            QTEST(*left, "left");
    }

    void layOut_data() {
        QTest::addColumn<int>("tables");
        QTest::addColumn<QString>("laidOut");
        const QString t = "<table border=0>x</table>";
        QTest::newRow("One") << 1 << RowBreak + t;
        QTest::newRow("ThreeInARow") << 3 << RowBreak + t + Spacer + t + Spacer + t;
        QTest::newRow("FourMakeARowOfThreeAndOne")
            << 4 << RowBreak + t + Spacer + t + Spacer + t + RowBreak + t;
        QTest::newRow("Seven") << 7
                               << RowBreak + t + Spacer + t + Spacer + t + RowBreak + t + Spacer +
                                      t + Spacer + t + RowBreak + t;
    }
    void layOut() {
        QFETCH(int, tables);
        QTEST(CondensedQueryPage::layOut(QString("<table border=0>x</table>").repeated(tables)),
              "laidOut");
    }

    void nestedTablesCountLikeOthers() {
        QCOMPARE(CondensedQueryPage::layOut("<table border=0><tr><td><table border=0></table>"),
                 RowBreak + "<table border=0><tr><td>" + Spacer + "<table border=0></table>");
    }

    // One small quote table, every step followed by hand.
    void wholePageOfOneTable() {
        const QString fetched =
            "<BODY>x" + TableStart.toUpper() +
            "<TR><TD NOWRAP COLSPAN=7><A HREF=\"/q?s=AOL&d=t\">AOL</A><BR>4:01PM \u00b7 - More "
            "Info: <A HREF=\"/n/a/aol.html\">News</A></TD></TR><TR><TD NOWRAP>Volume<BR>1,234,500"
            "</TD><TD NOWRAP>Yield<BR>N/A</TD></TR></TABLE>\nQuotes delayed 15 minutes</BODY>";
        const QString tables =
            "<table border=0 cellpadding=0 cellspacing=0 width=\"1%\"><tr><td nowrap colspan=6>" +
            HeadingFont +
            "<a href=\"http://quotes.test/q?s=aol&d=t\">aol</a><br></font></td></tr><tr><td "
            "nowrap>" +
            SmallFont + "volume<br>1234500</font></td></tr></table>";
        QCOMPARE(CondensedQueryPage::build(fetched, Bases).value_or("(failed)"),
                 Header + "<table><tr><td>" + tables +
                     "</td></tr><tr height=15><tr></table></body>");
    }

    // The service's own page for four tickers, in its classic markup.
    void multiQuotePage() {
        const QString fetched = fixture("multiquote.html");
        QVERIFY(fetched.contains("1,234,500"));
        const QString page = CondensedQueryPage::build(fetched, Bases).value_or("(failed)");

        QVERIFY2(page.startsWith(Header + "<table><tr><td><table border=0 cellpadding=0 "
                                          "cellspacing=0 width=\"1%\">"),
                 qPrintable(page.left(400)));
        QVERIFY(page.endsWith("</table>\n</td></tr><tr height=15><tr></table></body>"));
        // A row of three tables with two spacers, then a row of one.
        QCOMPARE(page.count("<table bor"), 4);
        QCOMPARE(page.count(Spacer), 2);
        QCOMPARE(page.count(RowBreak), 1);
        const qsizetype rowBreak = page.indexOf(RowBreak);
        QVERIFY(page.indexOf(">msft</a>") < rowBreak && page.indexOf(">ibm</a>") > rowBreak);

        QVERIFY(page.contains("1234500"));
        QVERIFY(!page.contains(','));
        for (const QString gone : {"more info", "small chart", "div date", "ex-div", "yield",
                                   "4:01pm", "\u00b7", "<p>", "valign=bottom", "100%"})
            QVERIFY2(!page.contains(gone), qPrintable(gone));
        for (const QString heading :
             {"AvgVol", "52-week<br>", "E/Sh", "MktCap", "Div<br>", "Day range", "PrevCls"})
            QVERIFY2(page.contains(heading), qPrintable(heading));
        QCOMPARE(page.count("<a href=\"http://quotes.test/q?s=aol&d="), 2);
        QCOMPARE(page.count("<tr><td nowrap colspan=6 align=\"center\">"), 4);
    }

    void failuresBuildNothing_data() {
        QTest::addColumn<QString>("fetched");
        const QString body = fixture("multiquote.html");
        QTest::newRow("EmptyFetch") << QString();
        QTest::newRow("NoQuoteTable") << QString(body).replace("BORDER=1", "BORDER=2");
        QTest::newRow("NoDelayNote") << QString(body).replace("Quotes delayed", "Quotes late");
        QTest::newRow("DelayNoteBeforeTables")
            << QString(body).replace("<FORM", "Quotes delayed 15 <FORM");
        const auto beforeLastTableEnd = [&body](const QString &text) {
            return QString(body).insert(body.lastIndexOf("</TABLE>"), text);
        };
        QTest::newRow("MoreInfoWithoutCellEnd") << beforeLastTableEnd(" - More Info: news");
        QTest::newRow("YieldWithoutCellEnd") << beforeLastTableEnd("<TD NOWRAP>Yield");
        QTest::newRow("NoLineBreak") << QString(body).replace("<BR>", " ");
        QTest::newRow("NoMiddleDot") << QString(body).replace("\u00b7", "-");
    }
    void failuresBuildNothing() {
        QFETCH(QString, fetched);
        QVERIFY(!CondensedQueryPage::build(fetched, Bases).has_value());
    }

    // What the fetched page would run is gone before the page becomes a local file.
    void fetchedScriptsDoNotReachThePage() {
        const QString fetched =
            fixture("multiquote.html")
                .replace("<B>Yahoo Inc</B>", "<SCRIPT>fetch('/x')</SCRIPT><B onclick=\"f()\">"
                                             "Yahoo</B><a href=\"JavaScript:f()\">x</a>");
        const QString page = CondensedQueryPage::build(fetched, Bases).value_or("(failed)");
        QVERIFY(!page.contains("<script"));
        QVERIFY(page.contains("<b blocked-onclick=\"f()\">yahoo</b>"));
        QVERIFY(page.contains("<a href=\"javascript-f()\">x</a>"));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestCondensedQueryPage)
#include "tst_condensedquerypage.moc"
