#include "testmain.h"

#include "base/apppaths.h"
#include "web/navigationrule.h"
#include "web/restorableaddress.h"

#include <QFile>
#include <QUrl>

/// Which stored addresses a browser opens again: web pages and the program's own files that
/// still exist; nothing that the navigation rule refuses or that only the desktop takes.
class TestRestorableAddress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void restorable_data();
    void restorable();
};

void TestRestorableAddress::initTestCase() {
    QFile page(AppPaths::programFile("multiweb.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    QVERIFY(page.write("<html><body>frames</body></html>") > 0);
}

void TestRestorableAddress::restorable_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    // "@home" stands for the program folder's file address.
    const QString folder = "@home";
    QTest::newRow("Http") << "http://127.0.0.1:9/q?s=%5Enya" << true;
    QTest::newRow("Https") << "https://broker.test/login" << true;
    QTest::newRow("GeneratedPageThere") << folder + "/multiweb.html" << true;
    QTest::newRow("GeneratedPageGone") << folder + "/ycprint.html" << false;
    QTest::newRow("OtherFile") << "file:///etc/passwd" << false;
    QTest::newRow("OutOfTheFolder") << folder + "/../multiweb.html" << false;
    QTest::newRow("Javascript") << "javascript:alert(1)" << false;
    QTest::newRow("Data") << "data:text/html,<b>hi</b>" << false;
    QTest::newRow("Qrc") << "qrc:/web/framelinks.js" << false;
    QTest::newRow("Mailto") << "mailto:someone@example.com" << false;
    QTest::newRow("AboutBlank") << "about:blank" << false;
    QTest::newRow("HttpWithoutHost") << "http:page" << false;
    QTest::newRow("NoScheme") << "www.example.com" << false;
    QTest::newRow("Empty") << QString() << false;
}

void TestRestorableAddress::restorable() {
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    stored.replace("@home", QUrl::fromLocalFile(AppPaths::programFolder()).toString());
    QCOMPARE(RestorableAddress(stored, NavigationRule::forProgram()), kept ? stored : QString());
}

TALLYGLASS_CORE_TEST_MAIN(TestRestorableAddress)
#include "tst_restorableaddress.moc"
