#include "testmain.h"

#include "web/address.h"

class tst_Address : public QObject {
    Q_OBJECT
private slots:
    void addressToUrl_data();
    void addressToUrl();
};

void tst_Address::addressToUrl_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("HostAndQuery") << "finance.yahoo.com/q?s=msft&d=2b"
                                  << "http://finance.yahoo.com/q?s=msft&d=2b";
    // Not ftp, as guessing from the host name would make it.
    QTest::newRow("HostStartingFtp") << "ftp.example.com/files"
                                     << "http://ftp.example.com/files";
    QTest::newRow("HostWithPort") << "127.0.0.1:8080/a.html"
                                  << "http://127.0.0.1:8080/a.html";
    QTest::newRow("Caret") << "quotes.example.com/q?s=^nya+^dji"
                           << "http://quotes.example.com/q?s=%5Enya+%5Edji";
    QTest::newRow("SurroundingSpace") << "  example.com/x \t"
                                      << "http://example.com/x";
    QTest::newRow("Https") << "https://broker.example.com/login"
                           << "https://broker.example.com/login";
    QTest::newRow("UpperCaseScheme") << "HTTP://example.com/"
                                     << "http://example.com/";
    QTest::newRow("LocalPath") << "/home/user/Tallyglass/report.htm"
                               << "file:///home/user/Tallyglass/report.htm";
    QTest::newRow("FileUrl") << "file:///tmp/x.html"
                             << "file:///tmp/x.html";
    QTest::newRow("Mailto") << "mailto:support@example.com"
                            << "mailto:support@example.com";
    QTest::newRow("AboutBlank") << "about:blank"
                                << "about:blank";
    // A scheme counts only at the start; "://" inside the query is part of the address.
    QTest::newRow("UrlInQuery") << "www.x.com/go?u=http://y.com"
                                << "http://www.x.com/go?u=http://y.com";
    QTest::newRow("HostPortWithUrlInQuery") << "127.0.0.1:8080/a?u=http://b"
                                            << "http://127.0.0.1:8080/a?u=http://b";
    QTest::newRow("BareHost") << "x.com"
                              << "http://x.com";
    QTest::newRow("HttpsKept") << "https://x.com"
                               << "https://x.com";
    QTest::newRow("MailtoKept") << "mailto:a@b"
                                << "mailto:a@b";
    QTest::newRow("FileKept") << "file:///tmp/a"
                              << "file:///tmp/a";
    // A name followed by digits only up to the path is a host and its port, not a scheme.
    QTest::newRow("NamedHostWithPort") << "localhost:8080"
                                       << "http://localhost:8080";
    QTest::newRow("DomainWithPortAndPath") << "x.com:80/a"
                                           << "http://x.com:80/a";
    QTest::newRow("HostPortThenQuery") << "localhost:8080?u=http://y.com"
                                       << "http://localhost:8080?u=http://y.com";
    QTest::newRow("OtherSchemeKept") << "news:comp.lang"
                                     << "news:comp.lang";
    QTest::newRow("Empty") << ""
                           << "";
    QTest::newRow("OnlySpace") << "   "
                               << "";
}

void tst_Address::addressToUrl() {
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(AddressToUrl(address).toString(QUrl::FullyEncoded), expected);
}

TALLYGLASS_CORE_TEST_MAIN(tst_Address)
#include "tst_address.moc"
