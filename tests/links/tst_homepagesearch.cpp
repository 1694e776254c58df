#include "testmain.h"

#include "links/homepagesearch.h"

namespace {
const QUrl Profile("http://profiles.test/p/m/msft.html");

QString anchor(const QString &href) {
    return "<td><a href=\"/q?s=msft\">Quote</a> <a href=\"" + href + "\">Home Page</A></td>";
}
} // namespace

class TestHomePageSearch : public QObject {
    Q_OBJECT
private slots:
    void followedOnlyOnTheWeb_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QUrl>("base");
        QTest::addColumn<QUrl>("site");
        QTest::newRow("Http") << "http://www.microsoft.com/" << Profile
                              << QUrl("http://www.microsoft.com/");
        QTest::newRow("Https") << "https://www.microsoft.com/about" << Profile
                               << QUrl("https://www.microsoft.com/about");
        QTest::newRow("SchemeInUpperCase")
            << "HTTPS://www.microsoft.com/" << Profile << QUrl("https://www.microsoft.com/");
        QTest::newRow("BlanksAround")
            << "  http://www.microsoft.com/ " << Profile << QUrl("http://www.microsoft.com/");
        QTest::newRow("PathOnProfileSite")
            << "/home" << Profile << QUrl("http://profiles.test/home");
        QTest::newRow("RelativeToProfilePage")
            << "www.msft.example" << Profile << QUrl("http://profiles.test/p/m/www.msft.example");
        QTest::newRow("SchemeOfProfilePage")
            << "//www.microsoft.com/" << QUrl("https://profiles.test/p/m/msft.html")
            << QUrl("https://www.microsoft.com/");
        QTest::newRow("Script") << "javascript:alert(document.cookie)" << Profile << QUrl();
        QTest::newRow("ScriptInMixedCase") << "JavaScript:alert(1)" << Profile << QUrl();
        QTest::newRow("ScriptBehindBlank") << " javascript:alert(1)" << Profile << QUrl();
        QTest::newRow("ScriptWithTab") << "java\tscript:alert(1)" << Profile << QUrl();
        QTest::newRow("DataPage") << "data:text/html,<script>alert(1)</script>" << Profile
                                  << QUrl();
        QTest::newRow("LocalFile") << "file:///etc/hostname" << Profile << QUrl();
        QTest::newRow("DesktopProgram") << "sftp://files.example/x" << Profile << QUrl();
        QTest::newRow("UnknownScheme") << "tgx://x" << Profile << QUrl();
        QTest::newRow("HttpWithoutHost") << "http:/home" << Profile << QUrl();
        QTest::newRow("EmptyHref") << "" << Profile << QUrl();
        QTest::newRow("PathOnLocalProfile")
            << "/home" << QUrl::fromLocalFile("/tmp/msft.html") << QUrl();
        QTest::newRow("PathWithoutProfileAddress") << "/home" << QUrl() << QUrl();
    }
    void followedOnlyOnTheWeb() {
        QFETCH(QString, href);
        QFETCH(QUrl, base);
        QTEST(HomePageUrl(anchor(href), base), "site");
    }

    void pageWithoutAnchor() {
        QCOMPARE(HomePageUrl("<a href=\"http://www.microsoft.com/\">Home</a>", Profile), QUrl());
        QCOMPARE(HomePageUrl(QString(), Profile), QUrl());
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestHomePageSearch)
#include "tst_homepagesearch.moc"
