#include "testmain.h"

#include "base/siteconfig.h"
#include "web/indexquotepage.h"

#include <QFile>

namespace {
const QStringList Quotes = {
    "NYSE : 650.12 +1.35",  "S&P 500 : 1,420.33 -2.10", "S&P 100 : 701.55 +0.40",
    "30Y-TSY : 5.87 -0.03", "DJIA : 10,021.57 +12.04",  "NAS/NMS : 4,069.31 -15.88",
};
} // namespace

/// The index quote page as the status bar reads it: the panel texts cut out of the page's
/// classic markup, and the addresses on the quote service's host.
class tst_IndexQuotePage : public QObject {
    Q_OBJECT
private slots:
    void panelTextsOfFixturePages_data();
    void panelTextsOfFixturePages();
    void panelTextsOfMarkup_data();
    void panelTextsOfMarkup();
    void addressesOnTheQuoteHost();

private:
    static QString fixture(const QString &name);
};

QString tst_IndexQuotePage::fixture(const QString &name) {
    QFile file(QFINDTESTDATA("data/indexquotes/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString page = QString::fromLatin1(file.readAll());
    // The body part, as the page fetch hands it over.
    const int start = page.indexOf("<BODY");
    const int end = page.lastIndexOf("</BODY>");
    return end < 0 ? page.mid(start) : page.mid(start, end - start + 7);
}

void tst_IndexQuotePage::panelTextsOfFixturePages_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ChangeInFontElement") << "fontwrapped.html" << Quotes;
    QTest::newRow("PlainChange") << "plain.html" << Quotes;
    QStringList bare = Quotes;
    bare[0] = "NYSE : 777.77 +3.21";
    QTest::newRow("BareAmpersandsInAnchors") << "bareampersand.html" << bare;
    QTest::newRow("RowsInAnotherOrder") << "outoforder.html" << Quotes;
    QStringList emptyValue = Quotes;
    emptyValue[1] = "S&P 500 :  -2.10";
    QTest::newRow("EmptyValueCell") << "emptyvalue.html" << emptyValue;
    QTest::newRow("NoAnchors") << "noanchors.html" << QStringList();
    QTest::newRow("CutInsideFourthRow")
        << "cutinfourthrow.html"
        << QStringList{"NYSE : 651.00 +2.23", "S&P 500 : 1,421.10 -1.33", "S&P 100 : 702.01 +0.86"};
}

void tst_IndexQuotePage::panelTextsOfFixturePages() {
    QFETCH(QString, page);
    QFETCH(QStringList, expected);
    const QString body = fixture(page);
    QVERIFY2(!body.isEmpty(), qPrintable(page));
    QCOMPARE(IndexQuotePage::panelTexts(body), expected);
}

void tst_IndexQuotePage::panelTextsOfMarkup_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("expected");
    const QString nya = R"(<a href="/q?s=^nya&amp;d=t">^nya</a>)";
    QTest::newRow("Empty") << QString() << QStringList();
    QTest::newRow("NoValueCell") << "<body>" + nya + "<td>650.12</td></body>" << QStringList();
    QTest::newRow("ValueNeverClosed")
        << "<body>" + nya + "<td nowrap><b>650.12</td><td>+1</td></body>" << QStringList();
    QTest::newRow("ChangeCellNeverClosed")
        << "<body>" + nya + "<td nowrap><b>650.12</b></td><td nowrap>+1.35" << QStringList();
    // A server may write the anchor's "&" bare or as "&amp;": a browser holds both alike.
    const QString cells = "<td nowrap><b>1</b></td><td nowrap>+1</td></body>";
    QTest::newRow("AnchorWithEntity") << "<body>" + nya + cells << QStringList{"NYSE : 1 +1"};
    QTest::newRow("AnchorWithBareAmpersand")
        << R"(<body><a href="/q?s=^nya&d=t">)" + cells << QStringList{"NYSE : 1 +1"};
    QTest::newRow("BareAfterQuotedBracket")
        << R"(<body><td title='a>b'><a href="/q?s=^nya&d=t">)" + cells
        << QStringList{"NYSE : 1 +1"};
    // Tags and text are matched lower-cased, so the panel shows them so.
    QTest::newRow("LowerCased") << R"(<BODY><A HREF="/q?s=^NYA&AMP;d=t">^NYA</A>)"
                                   "<TD NOWRAP><B>650.12</B></TD><TD NOWRAP>UNCH</TD></BODY>"
                                << QStringList{"NYSE : 650.12 unch"};
    // The value's cell closes within the characters skipped after "</b>", the change's after.
    QTest::newRow("NextCellCloses")
        << "<body>" + nya + "<td nowrap><b>650.12</b></td><td>+1.35</td></body>"
        << QStringList{"NYSE : 650.12 +1.35"};
    // The anchor in the body tag is not inner markup of the body.
    QTest::newRow("AnchorOnlyInBodyTag") << R"(<body title='<a href="/q?s=^nya&amp;d=t">'>)"
                                            "<td nowrap><b>1</b></td><td nowrap>+1</td></body>"
                                         << QStringList();
}

void tst_IndexQuotePage::panelTextsOfMarkup() {
    QFETCH(QString, body);
    QFETCH(QStringList, expected);
    QCOMPARE(IndexQuotePage::panelTexts(body), expected);
}

void tst_IndexQuotePage::addressesOnTheQuoteHost() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(R"({"QuoteServiceBase": "http://quotes.test"})");
    QCOMPARE(IndexQuotePage::address(),
             QString("http://quotes.test/q?s=^nya+^spc+^oex+^tyx+^dji+^ixic"));
    QCOMPARE(IndexQuotePage::fullAddress(),
             QString("http://quotes.test/q?s=^nya+^spc+^oex+^tyx+^dji+^ixic&d=t"));
}

TALLYGLASS_CORE_TEST_MAIN(tst_IndexQuotePage)
#include "tst_indexquotepage.moc"
