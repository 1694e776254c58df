#include "testmain.h"

#include "links/chartpage.h"
#include "links/linkaddress.h"

#include <QRegularExpression>

namespace {
const TickerValues Msft = {"MSFT", "msft", "m"};
const TickerValues Recording = {"UCASETICK", "LCASETICK", "LEFTONE"};
const QString Policy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-src 'none'\">";
const ChartPage::Bases Bases = {"http://quotes.test", "http://logo.test", "http://charts.test",
                                "http://intraday.test"};

TickerValues forTicker(const QString &typed) {
    return {typed.toUpper(), typed.toLower(), typed.toLower().left(1)};
}

/// The page with every attribute value emptied: what stays is the markup itself.
QString skeleton(QString page) {
    return page.replace(QRegularExpression("\"[^\"]*\""), "\"\"");
}

QStringList attributeValues(const QString &markup, const QString &attribute) {
    QStringList values;
    const QRegularExpression pattern(attribute + "=\"([^\"]*)\"");
    for (auto it = pattern.globalMatch(markup); it.hasNext();)
        values << it.next().captured(1);
    return values;
}
} // namespace

class TestChartPage : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void chartsOfEachPage_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("hrefs");
        QTest::addColumn<QStringList>("alts");
        const QString quote = "http://quotes.test/q?s=MSFT&amp;d=";
        QTest::newRow("FourLarge")
            << 175 << "ycl.htm"
            << QStringList{"http://logo.test/i/fi/main4.gif", "http://charts.test/c/1y/m/msft.gif",
                           "http://charts.test/c/3m/m/msft.gif", "http://intraday.test/w?s=msft",
                           "http://intraday.test/b?s=msft"}
            << QStringList{"http://quotes.test/?u", quote + "1y", quote + "3m", quote + "5d",
                           quote + "1d"}
            << QStringList{"Yahoo 1-Year Chart (Large)", "Yahoo 3-Month Chart (Large)",
                           "Yahoo 5-Day Chart (Large)", "Yahoo 1-Day Chart (Large)"};
        QTest::newRow("ThreeSmall")
            << 6 << "ycs.htm"
            << QStringList{"http://logo.test/i/fi/main4.gif", "http://charts.test/c/0b/m/msft.gif",
                           "http://intraday.test/v?s=msft", "http://intraday.test/t?s=msft"}
            << QStringList{"http://quotes.test/?u", quote + "1y", quote + "5d", quote + "1d"}
            << QStringList{"Yahoo 1-Year Chart (Small)", "Yahoo 5-Day Chart (Small)",
                           "Yahoo 1-Day Chart (Small)"};
    }
    void chartsOfEachPage() {
        QFETCH(int, index);
        QFETCH(QString, fileName);
        QCOMPARE(ChartPage::fileName(index), fileName);
        const QString page = ChartPage::page(index, Msft, Bases);
        QTEST(attributeValues(page, "src"), "sources");
        QTEST(attributeValues(page, "href"), "hrefs");
        QTEST(attributeValues(page, "alt"), "alts");
    }

    void largePageHasHeadingsInOrder() {
        const QString page = ChartPage::page(ChartPage::LargeCharts, Msft, Bases);
        QRegularExpression heading("<h3>([^<]*)</h3><p><a ");
        QStringList headings;
        for (auto it = heading.globalMatch(page); it.hasNext();)
            headings << it.next().captured(1);
        QCOMPARE(headings, QStringList({"1 Year", "3 Month", "5 Days", "1 Day"}));
        QVERIFY(!ChartPage::page(ChartPage::SmallCharts, Msft, Bases).contains("<h3>"));
    }

    void smallPageIsOneLine() {
        QCOMPARE(
            ChartPage::page(ChartPage::SmallCharts, Msft, Bases),
            "<html><head>" + Policy +
                "<title>Yahoo Charts</title></head><body>"
                "<a href=\"http://quotes.test/?u\"><img src=\"http://logo.test/i/fi/main4.gif\" "
                "border=\"0\"> </a>"
                "<p><a href=\"http://quotes.test/q?s=MSFT&amp;d=1y\"><img "
                "src=\"http://charts.test/c/0b/m/msft.gif\" alt=\"Yahoo 1-Year Chart (Small)\" "
                "border=\"0\"></a></p>"
                "<p><a href=\"http://quotes.test/q?s=MSFT&amp;d=5d\"><img "
                "src=\"http://intraday.test/v?s=msft\" alt=\"Yahoo 5-Day Chart (Small)\" "
                "border=\"0\"></a></p>"
                "<p><a href=\"http://quotes.test/q?s=MSFT&amp;d=1d\"><img "
                "src=\"http://intraday.test/t?s=msft\" alt=\"Yahoo 1-Day Chart (Small)\" "
                "border=\"0\"></a></p>"
                "</body></html>\r\n");
    }

    void largePageEndsItsOnlyLine() {
        const QString page = ChartPage::page(ChartPage::LargeCharts, Msft, Bases);
        QVERIFY(page.startsWith("<html><head>" + Policy +
                                "<title>Yahoo Charts</title></head><body><a href="));
        QVERIFY(page.endsWith("</p></body></html>\r\n"));
        QCOMPARE(page.count('\n'), 1);
        QCOMPARE(page.count('\r'), 1);
    }

    void recordingBlockHoldsPlaceholders_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("chartSources");
        QTest::newRow("FourLarge") << 175
                                   << QStringList{"http://charts.test/c/1y/LEFTONE/LCASETICK.gif",
                                                  "http://charts.test/c/3m/LEFTONE/LCASETICK.gif",
                                                  "http://intraday.test/w?s=LCASETICK",
                                                  "http://intraday.test/b?s=LCASETICK"};
        QTest::newRow("ThreeSmall") << 6
                                    << QStringList{"http://charts.test/c/0b/LEFTONE/LCASETICK.gif",
                                                   "http://intraday.test/v?s=LCASETICK",
                                                   "http://intraday.test/t?s=LCASETICK"};
    }
    void recordingBlockHoldsPlaceholders() {
        QFETCH(int, index);
        QFETCH(QStringList, chartSources);
        const QString block = ChartPage::recordingBlock(index, Recording, Bases);
        QVERIFY(block.startsWith("<span  width=\"100%\" ><a href=\"http://quotes.test/?u\">"));
        QVERIFY(block.endsWith("</a></p></span>\r\n"));
        QVERIFY(!block.contains("<html>") && !block.contains("<body>"));
        QCOMPARE(attributeValues(block, "src").mid(1), chartSources);
        const QStringList hrefs = attributeValues(block, "href").mid(1);
        QCOMPARE(hrefs.size(), chartSources.size());
        for (const QString &href : hrefs)
            QVERIFY2(href.startsWith("http://quotes.test/q?s=UCASETICK&amp;d="), qPrintable(href));
    }

    void tickerStaysInsideItsAddresses_data() {
        QTest::addColumn<QString>("ticker");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("src");
        const QString quote = "http://quotes.test/q?s=";
        const QString chart = "http://charts.test/c/0b/";
        QTest::newRow("ScriptClosingAttribute")
            << "\"><script>fetch('x')</script>"
            << quote + "%22%3E%3CSCRIPT%3EFETCH(&#39;X&#39;)%3C/SCRIPT%3E&amp;d=1y"
            << chart + "%22/%22%3E%3Cscript%3Efetch(&#39;x&#39;)%3C/script%3E.gif";
        QTest::newRow("Tag") << "<b>" << quote + "%3CB%3E&amp;d=1y" << chart + "%3C/%3Cb%3E.gif";
        QTest::newRow("Ampersand")
            << "A&B" << quote + "A&amp;B&amp;d=1y" << chart + "a/a&amp;b.gif";
        QTest::newRow("Apostrophe") << "'" << quote + "&#39;&amp;d=1y" << chart + "&#39;/&#39;.gif";
    }
    void tickerStaysInsideItsAddresses() {
        QFETCH(QString, ticker);
        const QString page = ChartPage::page(ChartPage::SmallCharts, forTicker(ticker), Bases);
        QCOMPARE(skeleton(page), skeleton(ChartPage::page(ChartPage::SmallCharts, Msft, Bases)));
        QTEST(attributeValues(page, "href").value(1), "href");
        QTEST(attributeValues(page, "src").value(1), "src");
    }

    void otherIndexHasNoPage() {
        QVERIFY(!ChartPage::isChartPage(3));
        QVERIFY(ChartPage::fileName(3).isEmpty());
        QVERIFY(ChartPage::block(3, Msft, Bases).isEmpty());
    }

    void basesComeFromConfiguration() {
        TestSupport::writeSitesJson("{\"QuoteServiceBase\": \"http://q.example\", "
                                    "\"PortalLogoBase\": \"http://l.example\", "
                                    "\"ChartImageBase\": \"http://c.example\", "
                                    "\"IntradayChartBase\": \"http://i.example\"}");
        const ChartPage::Bases bases = ChartPage::Bases::configured();
        QCOMPARE(bases.quoteService, "http://q.example");
        QCOMPARE(bases.portalLogo, "http://l.example");
        QCOMPARE(bases.chartImage, "http://c.example");
        QCOMPARE(bases.intradayChart, "http://i.example");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestChartPage)
#include "tst_chartpage.moc"
