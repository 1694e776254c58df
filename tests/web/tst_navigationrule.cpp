#include "testmain.h"

#include "base/apppaths.h"
#include "web/address.h"
#include "web/navigationrule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(NavigationRule::Verdict)

/// The folders a navigation may reach files in, beside others it must not: a program folder
/// reached through a link to it, shipped pages, and an outside folder that links, "..", and a
/// folder sharing the program folder's name as prefix lead to.
class tst_NavigationRule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void verdict_data();
    void verdict();
    void frameVerdict_data();
    void frameVerdict();
    void programFolders_data();
    void programFolders();

private:
    bool writeFile(const QString &path);
    QString expand(QString address) const { return address.replace("@root", root_.path()); }

    QTemporaryDir root_;
};

bool tst_NavigationRule::writeFile(const QString &path) {
    const QString full = root_.filePath(path);
    QFile file(full);
    return QDir().mkpath(QFileInfo(full).path()) && file.open(QIODevice::WriteOnly) &&
           file.write("<html><body>page</body></html>") > 0;
}

void tst_NavigationRule::initTestCase() {
    for (const char *path : {"program/page.html", "program/sub/deep.html", "site/help.html",
                             "outside/secret.html", "programevil/page.html"})
        QVERIFY(writeFile(path));
    QVERIFY(QFile::link(root_.filePath("program"), root_.filePath("programlink")));
    QVERIFY(
        QFile::link(root_.filePath("outside/secret.html"), root_.filePath("program/link.html")));
    QVERIFY(QFile::link(root_.filePath("outside"), root_.filePath("program/linkdir")));
}

void tst_NavigationRule::verdict_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<NavigationRule::Verdict>("expected");
    const auto show = NavigationRule::Show;
    const auto desktop = NavigationRule::Desktop;
    const auto refuse = NavigationRule::Refuse;

    QTest::newRow("NoScheme") << "example.com" << show;
    QTest::newRow("HttpPage") << "http://example.com/q?s=msft" << show;
    QTest::newRow("Https") << "https://example.com" << show;
    QTest::newRow("UpperCaseScheme") << "HTTPS://example.com/" << show;
    QTest::newRow("AboutBlank") << "about:blank" << show;
    QTest::newRow("AboutSrcdoc") << "about:srcdoc" << refuse;
    QTest::newRow("Mailto") << "mailto:someone@example.com" << desktop;
    QTest::newRow("MailtoUpperCase") << "MAILTO:someone@example.com" << desktop;
    QTest::newRow("Javascript") << "javascript:document.title='x'" << refuse;
    QTest::newRow("Data") << "data:text/html,<p>x</p>" << refuse;
    QTest::newRow("Blob") << "blob:http://example.com/5f1e3c2a-0000-4000-8000-000000000000"
                          << refuse;
    QTest::newRow("Qrc") << "qrc:/links/linkcatalogue.json" << refuse;
    QTest::newRow("News") << "news:comp.lang" << refuse;
    QTest::newRow("Ftp") << "ftp://ftp.example.com/" << refuse;
    QTest::newRow("Tel") << "tel:+15551234" << refuse;
    QTest::newRow("ViewSource") << "view-source:http://example.com/" << refuse;
    QTest::newRow("EngineSettings") << "chrome://settings" << refuse;

    QTest::newRow("GeneratedPage") << "@root/program/page.html" << show;
    QTest::newRow("GeneratedPageFileUrl") << "file://@root/program/page.html" << show;
    QTest::newRow("WithFragment") << "file://@root/program/page.html#top" << show;
    QTest::newRow("InSubfolder") << "@root/program/sub/deep.html" << show;
    QTest::newRow("ShippedPage") << "@root/site/help.html" << show;
    QTest::newRow("ThroughLinkToFolder") << "@root/programlink/page.html" << show;
    QTest::newRow("OutsideFile") << "@root/outside/secret.html" << refuse;
    QTest::newRow("LocalPathElsewhere") << "/tmp/page.html" << refuse;
    QTest::newRow("DotDotOut") << "@root/program/../outside/secret.html" << refuse;
    QTest::newRow("EncodedDotDotOut")
        << "file://@root/program/%2E%2E/outside/secret.html" << refuse;
    QTest::newRow("LinkToOutsideFile") << "@root/program/link.html" << refuse;
    QTest::newRow("LinkToOutsideFolder") << "@root/program/linkdir/secret.html" << refuse;
    QTest::newRow("FolderSharingPrefix") << "@root/programevil/page.html" << refuse;
    QTest::newRow("ProgramFolderItself") << "@root/program" << refuse;
    QTest::newRow("MissingFile") << "@root/program/missing.html" << refuse;
    QTest::newRow("FileOnOtherHost") << "file://server/share/page.html" << refuse;
    QTest::newRow("RelativeFileUrl") << "file:page.html" << refuse;
}

void tst_NavigationRule::verdict() {
    QFETCH(QString, address);
    QFETCH(NavigationRule::Verdict, expected);
    const NavigationRule rule(
        {expand("@root/programlink"), expand("@root/site"), expand("@root/missing")});
    // Addresses with a scheme stand as the engine reports them; others as the program builds them.
    address = expand(address);
    const bool typed = address.startsWith('/') || !address.contains(':');
    QCOMPARE(rule.verdict(typed ? AddressToUrl(address) : QUrl(address)), expected);
}

void tst_NavigationRule::frameVerdict_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<NavigationRule::Verdict>("expected");
    const auto show = NavigationRule::Show;
    const auto refuse = NavigationRule::Refuse;

    QTest::newRow("HttpPage") << "http://example.com/q?s=msft" << show;
    QTest::newRow("Https") << "https://example.com/" << show;
    QTest::newRow("AboutBlank") << "about:blank" << show;
    QTest::newRow("AboutSrcdoc") << "about:srcdoc" << show;
    QTest::newRow("OtherAbout") << "about:version" << refuse;
    QTest::newRow("BlobOfWebPage")
        << "blob:http://example.com/5f1e3c2a-0000-4000-8000-000000000000" << show;
    QTest::newRow("BlobOfSecurePage")
        << "blob:HTTPS://example.com/5f1e3c2a-0000-4000-8000-000000000000" << show;
    QTest::newRow("BlobOfLocalPage") << "blob:null/5f1e3c2a-0000-4000-8000-000000000000"
                                     << refuse;
    QTest::newRow("BlobOfFile") << "blob:file:///5f1e3c2a-0000-4000-8000-000000000000"
                                << refuse;
    QTest::newRow("Mailto") << "mailto:someone@example.com" << NavigationRule::Desktop;
    QTest::newRow("Javascript") << "javascript:parent.document.title='x'" << refuse;
    QTest::newRow("Data") << "data:text/html,<p>x</p>" << refuse;
    QTest::newRow("Qrc") << "qrc:/web/framelinks.js" << refuse;
    QTest::newRow("Ftp") << "ftp://ftp.example.com/" << refuse;
    QTest::newRow("GeneratedPage") << "file://@root/program/page.html" << show;
    QTest::newRow("OutsideFile") << "file://@root/outside/secret.html" << refuse;
    QTest::newRow("LinkToOutsideFile") << "file://@root/program/link.html" << refuse;
}

void tst_NavigationRule::frameVerdict() {
    QFETCH(QString, address);
    QFETCH(NavigationRule::Verdict, expected);
    const NavigationRule rule({expand("@root/program"), expand("@root/site")});
    QCOMPARE(rule.verdict(QUrl(expand(address)), NavigationRule::Frame), expected);
}

void tst_NavigationRule::programFolders_data() {
    QTest::addColumn<QString>("sitesJson");
    QTest::addColumn<QString>("file");
    QTest::addColumn<NavigationRule::Verdict>("expected");
    QTest::newRow("ProgramFolder") << "{}"
                                   << "@home/report.htm" << NavigationRule::Show;
    QTest::newRow("ShippedPages") << "{}"
                                  << "@site/help.html" << NavigationRule::Show;
    QTest::newRow("ElsewhereByDefault") << "{}"
                                        << "@root/site/help.html" << NavigationRule::Refuse;
    QTest::newRow("OwnSiteInLocalFolder") << R"({"OwnSiteBase": "file://@root/site/"})"
                                          << "@root/site/help.html" << NavigationRule::Show;
    QTest::newRow("OwnSiteOnline") << R"({"OwnSiteBase": "http://example.com/"})"
                                   << "@site/help.html" << NavigationRule::Show;
}

void tst_NavigationRule::programFolders() {
    QFETCH(QString, sitesJson);
    QFETCH(QString, file);
    QFETCH(NavigationRule::Verdict, expected);
    const QString home = TestSupport::freshHome();
    TestSupport::writeSitesJson(expand(sitesJson).toUtf8());
    QFile report(home + "/report.htm");
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.close();
    QVERIFY(QFile::exists(AppPaths::siteFolder() + "/help.html"));
    file = expand(file).replace("@home", home).replace("@site", AppPaths::siteFolder());
    QCOMPARE(NavigationRule::forProgram().verdict(QUrl::fromLocalFile(file)), expected);
}

TALLYGLASS_CORE_TEST_MAIN(tst_NavigationRule)
#include "tst_navigationrule.moc"
