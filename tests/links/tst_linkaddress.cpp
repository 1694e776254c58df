#include "testmain.h"

#include "links/homepagesearch.h"
#include "links/linkaddress.h"
#include "links/realtimenotice.h"

Q_DECLARE_METATYPE(TickerValues)

namespace {
TickerValues forTicker(const QString &ticker) {
    return {ticker.toUpper(), ticker.toLower(), ticker.toLower().left(1)};
}

const TickerValues StoredMultiLink = {"UCASETICK", "LCASETICK", "LEFTONE"};
const QDate AnyDay(2024, 6, 12);
} // namespace

class TestLinkAddress : public QObject {
    Q_OBJECT
private slots:
    void init();
    void defaultAddresses_data();
    void defaultAddresses();
    void configuredValues_data();
    void configuredValues();
    void linkHostOverride();
    void wholeAddressOverride_data();
    void wholeAddressOverride();
    void noAddress_data();
    void noAddress();
    void homePage_data();
    void homePage();
    void realtimeNotice_data();
    void realtimeNotice();
    void realtimeNoticeFollowsService();
    void noRealtimeNotice();
};

void TestLinkAddress::init() {
    TestSupport::freshHome();
}

void TestLinkAddress::defaultAddresses_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<TickerValues>("ticker");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("address");

    const TickerValues msft = forTicker("msft");
    QTest::newRow("QuoteLowerCase") << 3 << msft << AnyDay << "finance.yahoo.com/q?s=msft&d=2b";
    QTest::newRow("ZacksUpperCase")
        << 15 << msft << AnyDay << "www.zacks.com/cgi-bin/AW/DoInquiry.zcom?ticker=MSFT&type=100";
    QTest::newRow("NewsFirstLetterFolder")
        << 38 << msft << AnyDay << "finance.yahoo.com/n/m/msft.html";
    QTest::newRow("MessageSearchTickerTwice")
        << 71 << msft << AnyDay
        << "messages.yahoo.com/search/bbs?p=MSFT&r=Business+and+Finance%02Stocks%02Technology%02"
           "Software+and+Programming%02MSFT&r=y&M=g";
    QTest::newRow("AfterHoursTickerTwiceEscapeKept")
        << 218 << msft << AnyDay
        << "www.nasdaq.com/asp/quotes_afterhours.asp?symbol=MSFT%60&selected=MSFT%60";
    QTest::newRow("TwoSlashesAfterHost")
        << 35 << msft << AnyDay << "www.flextrader.com//StockDetail/StockDetail.asp?id=MSFT";
    const QString volume = "www.nasdaqtrader.com/asp/TDResp.asp?TradeType=1&TotalType=m"
                           "&SymbolType=1&Issue=msft&SortBy=1&Month=";
    QTest::newRow("MonthlyVolumeInJanuary")
        << 198 << msft << QDate(2024, 1, 15) << volume + "12-1-2023";
    QTest::newRow("MonthlyVolumeInMarch")
        << 198 << msft << QDate(2024, 3, 31) << volume + "2-1-2024";
    QTest::newRow("MonthlyVolumeInDecember")
        << 198 << msft << QDate(2023, 12, 1) << volume + "11-1-2023";
    const QString dividends = "http://chart.yahoo.com/t?a=01&b=01&c=96&";
    QTest::newRow("DividendsFifthOfMarch")
        << 207 << msft << QDate(2024, 3, 5) << dividends + "d=03&e=05&f=2024&g=v&s=msft";
    QTest::newRow("DividendsLastDayOfYear")
        << 207 << msft << QDate(2023, 12, 31) << dividends + "d=12&e=31&f=2023&g=v&s=msft";
    QTest::newRow("TickerUnescaped")
        << 3 << forTicker("^dji") << AnyDay << "finance.yahoo.com/q?s=^dji&d=2b";
    QTest::newRow("TickerHoldingBracesKept")
        << 3 << forTicker("{accesstoken}") << AnyDay << "finance.yahoo.com/q?s={accesstoken}&d=2b";
    QTest::newRow("StoredMultiLinkPlaceholders")
        << 47 << StoredMultiLink << AnyDay << "finance.yahoo.com/p/LEFTONE/LCASETICK.html";
    QTest::newRow("FixedPageIgnoresTicker")
        << 7 << msft << AnyDay << "www.edgar-online.com/bin/esearch/?qt=1&query";
}

void TestLinkAddress::defaultAddresses() {
    QFETCH(int, index);
    QFETCH(TickerValues, ticker);
    QFETCH(QDate, today);
    QFETCH(QString, address);
    QCOMPARE(BuildLinkAddress(index, ticker, today), address);
}

void TestLinkAddress::configuredValues_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");

    const QString click = "http://click.test/bfast/click/mid7654321?siteid=11223344&bfpage=";
    QTest::newRow("QuickenQuote") << 32 << click + "quotes&symbol=msft&button=Go";
    QTest::newRow("QuickenHome") << 184 << click + "bglogo";
    QTest::newRow("LycosQuoteOnItsOwnPair")
        << 185
        << "http://click.test/bfast/click/mid1112223?siteid=99887766&bfpage=stock_look&"
           "company=MSFT&x=58&y=9";
    QTest::newRow("VCall") << 212
                           << "www.vcall.com/cf/befree/displaycompany.cfm?siteid=55667788"
                              "&bfpage=vcall1&company=&ticker=MSFT";
    QTest::newRow("IExchange") << 214
                               << "www.iexchange.com/ii/sl?sidiexchange=abcde12345&s=123456"
                                  "&tsym=MSFT";
    QTest::newRow("PowerizeNestedQuery")
        << 215
        << "www.powerize.com/pubbin/results.cgi?h=QUJD%2bREVG%2fR0hJ&qry=%2fpubbin%2fquery.cgi"
           "%3fc%3dTicker%2bSymbol%26i%3dAll%26q%3dmsft";
    QTest::newRow("DividendsOnChartServer")
        << 207 << "http://charts.test:8080/t?a=01&b=01&c=96&d=06&e=12&f=2024&g=v&s=msft";
}

void TestLinkAddress::configuredValues() {
    QFETCH(int, index);
    QFETCH(QString, address);
    TestSupport::writeSitesJson(R"({
        "ClickTrackBase": "http://click.test",
        "ChartImageBase": "http://charts.test:8080",
        "QuickenMerchantCode": "mid7654321",
        "QuickenAffiliateNumber": "11223344",
        "LycosMerchantCode": "mid1112223",
        "LycosAffiliateNumber": "99887766",
        "VCallAffiliateNumber": "55667788",
        "PartnerToken": "abcde12345",
        "PartnerNumber": "123456",
        "AccessToken": "QUJD%2bREVG%2fR0hJ"
    })");
    QCOMPARE(BuildLinkAddress(index, forTicker("msft"), AnyDay), address);
}

void TestLinkAddress::linkHostOverride() {
    TestSupport::writeSitesJson(R"({"LinkHost.3": "http://127.0.0.1:8123",
                                    "LinkHost.32": "http://redirect.test"})");
    QCOMPARE(LinkHost(3), QString("http://127.0.0.1:8123"));
    QCOMPARE(BuildLinkAddress(3, forTicker("msft"), AnyDay),
             QString("http://127.0.0.1:8123/q?s=msft&d=2b"));
    QVERIFY(BuildLinkAddress(32, forTicker("msft"), AnyDay)
                .startsWith("http://redirect.test/bfast/click/"));
    QCOMPARE(LinkHost(15), QString("www.zacks.com"));
}

void TestLinkAddress::wholeAddressOverride_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("index");
    QTest::addColumn<TickerValues>("ticker");
    QTest::addColumn<QString>("address");

    QTest::newRow("UpperTicker") << R"({"LinkAddress.3": "https://moved.test/quote/UCASETICK"})"
                                 << 3 << forTicker("ibm") << "https://moved.test/quote/IBM";
    QTest::newRow("LowerTicker") << R"({"LinkAddress.3": "moved.test/q?s=LCASETICK&d=2b"})" << 3
                                 << forTicker("IBM") << "moved.test/q?s=ibm&d=2b";
    QTest::newRow("FirstLetter")
        << R"({"LinkAddress.15": "moved.test/LEFTONE/UCASETICK/LCASETICK.html"})" << 15
        << forTicker("msft") << "moved.test/m/MSFT/msft.html";
    QTest::newRow("NoPlaceholder") << R"({"LinkAddress.3": "https://moved.test/home"})" << 3
                                   << forTicker("msft") << "https://moved.test/home";
    QTest::newRow("BeatsLinkHost")
        << R"({"LinkHost.3": "old.test", "LinkAddress.3": "new.test/UCASETICK"})" << 3
        << forTicker("msft") << "new.test/MSFT";
}

void TestLinkAddress::wholeAddressOverride() {
    QFETCH(QString, json);
    QFETCH(int, index);
    QFETCH(TickerValues, ticker);
    QFETCH(QString, address);
    TestSupport::writeSitesJson(json.toUtf8());
    QCOMPARE(BuildLinkAddress(index, ticker, AnyDay), address);
}

void TestLinkAddress::noAddress_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("MenuOpener") << 4;
    QTest::newRow("Dialog") << 45;
    QTest::newRow("Command") << 0;
    QTest::newRow("CustomSlot") << 101;
    QTest::newRow("ChartPage") << 6;
    QTest::newRow("BrokerSlot") << 87;
    QTest::newRow("NoLabel") << 8;
}

void TestLinkAddress::noAddress() {
    QFETCH(int, index);
    QCOMPARE(BuildLinkAddress(index, forTicker("msft"), AnyDay), QString());
}

void TestLinkAddress::homePage_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("address");

    QTest::newRow("AnchorBeforeMarker")
        << R"(<td><a href="http://www.microsoft.com/">Home Page</A> - <a href="/q?s=msft">)"
           R"(Quote</a></td>)"
        << "http://www.microsoft.com/";
    QTest::newRow("LastHrefBeforeMarker")
        << R"(<a href="/n/m/msft.html">News</a> <a href="www.msft.example">Home Page</A>)"
        << "www.msft.example";
    QTest::newRow("LaterHrefIgnored")
        << R"(<a href="www.first.example">Home Page</A><a href="www.second.example">x</a>)"
        << "www.first.example";
    QTest::newRow("MarkerCaseDiffers") << R"(<a href="www.msft.example">Home Page</a>)"
                                       << "";
    QTest::newRow("MarkerWithoutHref") << R"(<b>Home Page</A>)"
                                       << "";
    QTest::newRow("MarkerAtStart") << R"(>Home Page</A> href="www.msft.example")"
                                   << "";
    QTest::newRow("EmptyPage") << ""
                               << "";
}

void TestLinkAddress::homePage() {
    QFETCH(QString, markup);
    QFETCH(QString, address);
    QCOMPARE(FindHomePageAddress(markup), address);
}

void TestLinkAddress::realtimeNotice_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("home");

    const QString freeRealtime =
        "To use www.freerealtime.com, you need to setup an account with their service.  If you "
        "need to setup an account, click Yes.";
    QTest::newRow("FreeRealtimeQuote") << 30 << "FRT" << freeRealtime << "www.freerealtime.com";
    QTest::newRow("FreeRealtimeBoard") << 79 << "FRT" << freeRealtime << "www.freerealtime.com";
    QTest::newRow("RagingBull")
        << 59 << "RBRT"
        << "To use Raging Bull's Realtime quotes, you need to setup an account with their "
           "service.  If you need to setup an account, click Yes."
        << "www.ragingbull.com";
}

void TestLinkAddress::realtimeNotice() {
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, message);
    QFETCH(QString, home);

    const std::optional<RealtimeNotice> notice = RealtimeNoticeFor(index);
    QVERIFY(notice);
    QCOMPARE(notice->setting.section, QString(Setting::SettingsSection));
    QCOMPARE(notice->setting.name, key);
    QCOMPARE(notice->message, message);
    QCOMPARE(notice->homeAddress, home);
}

void TestLinkAddress::realtimeNoticeFollowsService() {
    TestSupport::writeSitesJson(R"({"RealtimeQuoteServiceAddress": "rt.test"})");
    const std::optional<RealtimeNotice> notice = RealtimeNoticeFor(79);
    QVERIFY(notice);
    QVERIFY(notice->message.startsWith("To use rt.test, you need"));
    QCOMPARE(notice->homeAddress, QString("rt.test"));
    QCOMPARE(BuildLinkAddress(30, forTicker("msft"), AnyDay),
             QString("rt.test/rt/frt/quotes?symbol=MSFT&type=Quote"));
}

void TestLinkAddress::noRealtimeNotice() {
    for (int index : {3, 28, 87, 101})
        QVERIFY(!RealtimeNoticeFor(index));
}

TALLYGLASS_CORE_TEST_MAIN(TestLinkAddress)
#include "tst_linkaddress.moc"
