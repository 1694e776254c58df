#include "fixtureserver.h"
#include "testmain.h"

#include "base/apppaths.h"
#include "base/settingsstore.h"
#include "menus/newsitesfeed.h"

#include <QFile>

namespace {
const QDate Today(2024, 5, 17);
const QByteArray TwoSites = "<html><head><title>New</title></head><body>\r\n"
                            "<A href=\"http://a.test/\">Alpha</A>\r\n"
                            "<A href=\"http://b.test/page\">Beta</A>\r\n</body></html>";
} // namespace

/// The once-a-day download of the new-sites page, its local copy, and the addresses the menu
/// may take from it.
class TestNewSitesFeed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void downloadGivesTheSitesInOrder();
    void secondStartTheSameDayReadsTheCopy();
    void localSourceReadsTheCopy();
    void newDayDownloadsAgain();
    void failedDownloadKeepsTheCopy();
    void missingCopyGivesNoSites();
    void onlyWebAddressesAreTaken();

private:
    QList<NewSite> read(const QString &source, QDate today = Today);
    static QString copyText();
    static QString stored() { return settings().text(Setting::NewLinks()); }

    FixtureServer server_;
};

void TestNewSitesFeed::initTestCase() {
    QVERIFY(server_.start());
}

void TestNewSitesFeed::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(QString(R"({"OwnSiteBase": "%1/"})").arg(server_.base()).toUtf8());
    server_.setPage("/newsites.html", TwoSites);
    server_.clearRequests();
}

QList<NewSite> TestNewSitesFeed::read(const QString &source, QDate today) {
    NewSitesFeed feed;
    QList<NewSite> sites;
    bool came = false;
    connect(&feed, &NewSitesFeed::sitesRead, this, [&](const QList<NewSite> &read) {
        sites = read;
        came = true;
    });
    feed.GetNewSites(source, today);
    if (!QTest::qWaitFor([&] { return came; }, 20000))
        qWarning("no sites came");
    return sites;
}

QString TestNewSitesFeed::copyText() {
    QFile copy(AppPaths::programFile("newsites.html"));
    return copy.open(QIODevice::ReadOnly) ? QString::fromUtf8(copy.readAll()) : "(no copy)";
}

void TestNewSitesFeed::downloadGivesTheSitesInOrder() {
    const QList<NewSite> sites = read("Server");
    QCOMPARE(sites.size(), 2);
    QCOMPARE(sites[0].caption, QString("Alpha"));
    QCOMPARE(sites[0].address, QString("http://a.test/"));
    QCOMPARE(sites[1].caption, QString("Beta"));
    QCOMPARE(sites[1].address, QString("http://b.test/page"));
    QCOMPARE(server_.requestsFor("/newsites.html").size(), 1);
    QCOMPARE(stored(), QString("2024-05-17"));
    // The copy holds the body as served, for the reading of the next start.
    QCOMPARE(copyText(), QString("<body>\r\n<A href=\"http://a.test/\">Alpha</A>\r\n"
                                 "<A href=\"http://b.test/page\">Beta</A>\r\n</body>\r\n"));
}

void TestNewSitesFeed::secondStartTheSameDayReadsTheCopy() {
    read("Server");
    server_.setPage("/newsites.html", "<body><A href=\"http://c.test/\">Gamma</A></body>");
    const QList<NewSite> sites = read("Server");
    QCOMPARE(server_.requestsFor("/newsites.html").size(), 1);
    QCOMPARE(sites.size(), 2);
    QCOMPARE(sites[1].caption, QString("Beta"));
}

void TestNewSitesFeed::localSourceReadsTheCopy() {
    read("Server");
    const QList<NewSite> sites = read("Local", Today.addDays(1));
    QCOMPARE(server_.requestsFor("/newsites.html").size(), 1);
    QCOMPARE(sites.size(), 2);
    QCOMPARE(stored(), QString("2024-05-17"));
}

void TestNewSitesFeed::newDayDownloadsAgain() {
    read("Server");
    server_.setPage("/newsites.html", "<body><A href=\"http://c.test/\">Gamma</A></body>");
    const QList<NewSite> sites = read("Server", Today.addDays(1));
    QCOMPARE(server_.requestsFor("/newsites.html").size(), 2);
    QCOMPARE(sites.size(), 1);
    QCOMPARE(sites[0].caption, QString("Gamma"));
    QCOMPARE(stored(), QString("2024-05-18"));
}

void TestNewSitesFeed::failedDownloadKeepsTheCopy() {
    read("Server");
    const QString copy = copyText();
    FixtureServer::Page failing;
    failing.status = 500;
    failing.body = "<body><A href=\"http://error.test/\">Error</A></body>";
    server_.setPage("/newsites.html", failing);
    const QList<NewSite> sites = read("Server", Today.addDays(1));
    QCOMPARE(server_.requestsFor("/newsites.html").size(), 2);
    QCOMPARE(sites.size(), 2);
    QCOMPARE(sites[0].caption, QString("Alpha"));
    QCOMPARE(copyText(), copy);
    // Asked once today already: the next start reads the copy.
    QCOMPARE(stored(), QString("2024-05-18"));
}

void TestNewSitesFeed::missingCopyGivesNoSites() {
    QVERIFY(read("Local").isEmpty());
    QVERIFY(server_.requests().isEmpty());
}

void TestNewSitesFeed::onlyWebAddressesAreTaken() {
    server_.setPage("/newsites.html", "<body><A href=\"javascript:alert(1)\">Script</A>"
                                      "<A href=\"file:///etc/passwd\">File</A>"
                                      "<A href=\"data:text/html,x\">Data</A>"
                                      "<A href=\"mailto:a@b.test\">Mail</A>"
                                      "<A href=\"https://secure.test/\">Secure</A>"
                                      "<A href=\"sites/more.html\">Relative</A>"
                                      "<A href=\" http://blank.test/ \">Blank</A></body>");
    const QList<NewSite> sites = read("Server");
    QStringList shown;
    for (const NewSite &site : sites)
        shown << site.caption + " " + site.address;
    QCOMPARE(shown, (QStringList{"Secure https://secure.test/",
                                 "Relative " + server_.base() + "/sites/more.html",
                                 "Blank http://blank.test/"}));
}

TALLYGLASS_CORE_TEST_MAIN(TestNewSitesFeed)
#include "tst_newsitesfeed.moc"
