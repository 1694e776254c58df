#include "testmain.h"

#include "base/markup.h"

class TestMarkup : public QObject {
    Q_OBJECT
private slots:
    void escaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markup");
        QTest::newRow("PlainText") << "Yahoo 1-Year Chart"
                                   << "Yahoo 1-Year Chart";
        QTest::newRow("Ampersand") << "A&B"
                                   << "A&amp;B";
        QTest::newRow("Tag") << "<b>bold</b>"
                             << "&lt;b&gt;bold&lt;/b&gt;";
        QTest::newRow("DoubleQuoteClosingAttribute")
            << "\"><script>alert(1)</script>"
            << "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;";
        QTest::newRow("SingleQuote") << "O'Neil"
                                     << "O&#39;Neil";
        QTest::newRow("ReferenceStaysText") << "&amp;"
                                            << "&amp;amp;";
        QTest::newRow("NonAsciiKept") << "Caf\u00e9 \u20ac"
                                      << "Caf\u00e9 \u20ac";
        QTest::newRow("Empty") << ""
                               << "";
    }
    void escaped() {
        QFETCH(QString, text);
        QTEST(Markup::escaped(text), "markup");
    }

    void encodedAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("OrdinaryAddressUnchanged") << "http://quotes.test/q?s=MSFT&d=1y"
                                                  << "http://quotes.test/q?s=MSFT&d=1y";
        QTest::newRow("EscapesKeptInUpperCase") << "http://x.test/a?t=%2b%2f"
                                                << "http://x.test/a?t=%2B%2F";
        QTest::newRow("QuotesAndBracketsInQuery")
            << "http://x.test/q?s=\"><script>f('y')</script>"
            << "http://x.test/q?s=%22%3E%3Cscript%3Ef('y')%3C/script%3E";
        QTest::newRow("BracketsInPath") << "http://x.test/c/\"/<b>.gif"
                                        << "http://x.test/c/%22/%3Cb%3E.gif";
        QTest::newRow("Blank") << "http://x.test/a b"
                               << "http://x.test/a%20b";
        QTest::newRow("LonePercent") << "http://x.test/q?s=A%B"
                                     << "http://x.test/q?s=A%25B";
        QTest::newRow("NonAsciiAsUtf8") << "http://x.test/caf\u00e9"
                                        << "http://x.test/caf%C3%A9";
        QTest::newRow("InternationalHost") << "http://b\u00fccher.example/"
                                           << "http://xn--bcher-kva.example/";
        QTest::newRow("NoSchemeStaysRelative") << "ycs.htm?s=<"
                                               << "ycs.htm?s=%3C";
        QTest::newRow("InvalidHostStillEncoded") << "http://exa mple.test/\">"
                                                 << "http://exa%20mple.test/%22%3E";
    }
    void encodedAddress() {
        QFETCH(QString, address);
        QTEST(Markup::encodedAddress(address), "encoded");
    }

    void addressAttribute_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("value");
        QTest::newRow("QueryFields") << "http://x.test/q?s=MSFT&d=1y"
                                     << "http://x.test/q?s=MSFT&amp;d=1y";
        QTest::newRow("SingleQuote") << "http://x.test/q?s='"
                                     << "http://x.test/q?s=&#39;";
        QTest::newRow("DoubleQuote") << "http://x.test/q?s=\""
                                     << "http://x.test/q?s=%22";
    }
    void addressAttribute() {
        QFETCH(QString, address);
        QTEST(Markup::addressAttribute(address), "value");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestMarkup)
#include "tst_markup.moc"
