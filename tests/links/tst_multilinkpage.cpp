#include "testmain.h"

#include "base/apppaths.h"
#include "base/pagepolicy.h"
#include "links/linkaddress.h"
#include "links/multilinkpage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {
const QString Policy = "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; "
                       "object-src 'none'; base-uri 'none'; form-action 'none'; frame-src http: "
                       "https: 'self'\">";
const QString Start =
    "<html><head>" + Policy + "<title></title></head><body topmargin=\"0\" leftmargin=\"0\">";

QString frame(const QString &source) {
    return "<IFRAME height=\"100%\" width=\"100%\" SCROLLING=Yes SRC=\"" + source +
           "\"></IFRAME>\r\n";
}
} // namespace

class TestMultiLinkPage : public QObject {
    Q_OBJECT
    /// A folder of files no page of the program may show.
    QTemporaryDir elsewhere;

private slots:
    void pageOfTwoFrames() {
        QString page = MultiLinkPage::start();
        QVERIFY(!MultiLinkPage::hasFrames(page));
        page += MultiLinkPage::frameLine("http://quotes.test/q?s=msft&d=2b");
        page += MultiLinkPage::frameLine("https://boards.test/?action=q&board=msft");
        QVERIFY(MultiLinkPage::hasFrames(page));
        QCOMPARE(MultiLinkPage::finished(page),
                 Start + frame("http://quotes.test/q?s=msft&amp;d=2b") +
                     frame("https://boards.test/?action=q&amp;board=msft") + "</body></html>");
    }

    void frameLineOfAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("source");
        QTest::newRow("Http") << "http://x.test/a"
                              << "http://x.test/a";
        QTest::newRow("HttpsUpperCaseScheme") << "HTTPS://x.test/a"
                                              << "https://x.test/a";
        QTest::newRow("PlaceholdersStay") << "http://x.test/p/LEFTONE/LCASETICK.html?s=UCASETICK"
                                          << "http://x.test/p/LEFTONE/LCASETICK.html?s=UCASETICK";
        QTest::newRow("QuoteAndBracketsEncoded")
            << "http://x.test/a?q=\"><script>alert(1)</script>"
            << "http://x.test/a?q=%22%3E%3Cscript%3Ealert(1)%3C/script%3E";
        QTest::newRow("ApostropheEscaped") << "http://x.test/it's"
                                           << "http://x.test/it&#39;s";
        QTest::newRow("EscapesKept") << "http://x.test/r=a%02b"
                                     << "http://x.test/r=a%02b";
        QTest::newRow("Javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("Data") << "data:text/html,<b>x</b>"
                              << "";
        QTest::newRow("LocalFile") << "file:///home/user/ycs.htm"
                                   << "";
        const QString chart = QUrl::fromLocalFile(AppPaths::programFile("ycs.htm")).toString();
        QTest::newRow("ChartFile") << chart << chart;
        const QString ownPage =
            QUrl::fromLocalFile(AppPaths::siteFolder() + "/canada.html").toString();
        QTest::newRow("OwnPage") << ownPage << ownPage;
        QTest::newRow("FileElsewhere")
            << QUrl::fromLocalFile(elsewhere.filePath("ycs.htm")).toString() << "";
        QTest::newRow("Mail") << "mailto:someone@x.test"
                              << "";
        QTest::newRow("Blank") << "about:blank"
                               << "";
        QTest::newRow("NoScheme") << "x.test/a"
                                  << "";
    }
    void frameLineOfAddress() {
        QFETCH(QString, address);
        QFile chart(AppPaths::programFile("ycs.htm"));
        QVERIFY(chart.open(QIODevice::WriteOnly));
        chart.close();
        QFile outside(elsewhere.filePath("ycs.htm"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        QFETCH(QString, source);
        QCOMPARE(MultiLinkPage::frameLine(address), source.isEmpty() ? QString() : frame(source));
    }

    void policed_data() {
        const QString policy = PagePolicy::meta(PagePolicy::Frames::WebPagesAndOwnFiles);
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("WrittenNow") << MultiLinkPage::start() + "</body></html>"
                                    << MultiLinkPage::start() + "</body></html>";
        QTest::newRow("StoredBeforePolicies")
            << "<html><head><script>alert(1)</script></head><body></body></html>"
            << policy + "<html><head><script>alert(1)</script></head><body></body></html>";
        QTest::newRow("NoHead") << "<IFRAME SRC=\"http://x.example/\"></IFRAME>"
                                << policy + "<IFRAME SRC=\"http://x.example/\"></IFRAME>";
    }
    void policed() {
        QFETCH(QString, page);
        QTEST(MultiLinkPage::policed(page), "shown");
    }

    void tickerPutIn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("passing");
        QTest::addColumn<QString>("played");
        QTest::newRow("EveryPlaceholder") << "/LEFTONE/LCASETICK.html?s=UCASETICK&t=LCASETICK"
                                          << "aol"
                                          << "/LEFTONE/aol.html?s=AOL&t=aol"
                                          << "/a/aol.html?s=AOL&t=aol";
        QTest::newRow("NoPlaceholder") << "/news"
                                       << "aol"
                                       << "/news"
                                       << "/news";
        QTest::newRow("MarkupInTicker") << "?s=LCASETICK"
                                        << "\"><b>x"
                                        << "?s=%22%3E%3Cb%3Ex"
                                        << "?s=%22%3E%3Cb%3Ex";
        QTest::newRow("AmpersandEscaped") << "?s=UCASETICK"
                                          << "at&t"
                                          << "?s=AT&amp;T"
                                          << "?s=AT&amp;T";
        QTest::newRow("BlankEncoded") << "?s=LCASETICK"
                                      << "a b"
                                      << "?s=a%20b"
                                      << "?s=a%20b";
        QTest::newRow("FirstLetterOfMarkup") << "/LEFTONE/"
                                             << "<x"
                                             << "/LEFTONE/"
                                             << "/%3C/";
    }
    void tickerPutIn() {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        const TickerValues ticker = {typed.toUpper(), typed.toLower(), typed.toLower().left(1)};
        QTEST(MultiLinkPage::withTicker(text, ticker), "passing");
        QTEST(MultiLinkPage::played(text, ticker), "played");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestMultiLinkPage)
#include "tst_multilinkpage.moc"
