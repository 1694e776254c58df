#include "testmain.h"

#include "base/apppaths.h"
#include "menus/sitemenuaddress.h"
#include "menus/sitemenucatalogue.h"

#include <QUrl>

namespace {

/// The address of item `index` of `array` ("mnuBChart", 9), or of a single entry (its name and
/// index 0).
QString addressOf(const QString &array, int index, const MenuTickerSource &ticker) {
    for (const SiteMenu *menu : SiteMenuCatalogue::instance().allMenus())
        for (const SiteMenuItem &item : menu->items)
            if (item.array == array && item.index == index)
                return SiteMenuAddress(*menu, item, ticker);
    return QString("(no item %1(%2))").arg(array).arg(index);
}

const MenuTickerSource Msft{"MSFT", false};
const MenuTickerSource Storing{"MSFT", true};
const QString TestHost = "http://host.test";

} // namespace

/// Addresses the site menus build: composite paths with their codes and the ticker, the full
/// and prefixed rules, the affiliate redirects, the placeholders of a stored Multi Link, and
/// the configuration names that move a host or one item.
class TestSiteMenuAddress : public QObject {
    Q_OBJECT
private slots:
    void init();

    void msftTable_data();
    void msftTable();
    void compositePaths_data();
    void compositePaths();
    void affiliateRedirects_data();
    void affiliateRedirects();
    void bookListsOnTheOwnSite();
    void storingPlaceholders_data();
    void storingPlaceholders();
    void noSelectedTickerGivesAnEmptyOne();
    void prefixedPutsWwwInFront();
    void theStreetTwiceIsOneAddress();
    void menuHostMovesCompositeAndPrefixedArrays_data();
    void menuHostMovesCompositeAndPrefixedArrays();
    void menuHostLeavesFullArrays();
    void menuItemReplacesOneWholeAddress_data();
    void menuItemReplacesOneWholeAddress();
    void menuItemPlaceholders_data();
    void menuItemPlaceholders();
};

void TestSiteMenuAddress::init() {
    TestSupport::freshHome();
}

// The site address table's defaults, as the program ships them.
void TestSiteMenuAddress::msftTable_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");

    QTest::newRow("QuickAnalysis")
        << "mnuAbvTrd" << 3 << "www.abovetrade.com/perl/stockadvice.pl?sym=msft&act=quick";
    QTest::newRow("BigChartsYTD")
        << "mnuBChart" << 9
        << "bigcharts.marketwatch.com/quickchart/quickchart.asp?sid=&o_symb=msft&symb=msft&time=19";
    QTest::newRow("SixtyDays")
        << "mnuHisto" << 2
        << "www.dreyfus.com/cgi-bin/"
           "cgipage?PGMNM=hstqte&GRP=QUOTE&ITEM=03&Symbol=MSFT+++++&Period=60++++";
    QTest::newRow("Candlestick")
        << "mnuIQCChrt" << 8
        << "www.siliconinvestor.com/research/chart.gsp?lotemp=&period=60&chart1=ma&s=msft"
           "&compare=&time=day&i0=1&chart=candle&i1=2&scale=linear&i2=3&i3=4";
    QTest::newRow("InsiderTrading")
        << "mnuWSCI" << 5
        << "www.wallstreetcity.com/wsc/Vickers_Insider_Trading?Button=Get+Report&CRSelect=18"
           "&nocache=74955&PH=2&Symbol=msft";
    QTest::newRow("CommodityMarketsWatch")
        << "mnuSp" << 1
        << "www.personalwealth.com/cgi-bin/WebObjects/"
           "SNP?action=gotoNamedPage&pageName=research/markets/CommodityMarketsWatch";
    QTest::newRow("DailyCommentary")
        << "mnuSp" << 2
        << "www.personalwealth.com/cgi-bin/WebObjects/"
           "SNP?action=gotoDocumentPage&location=research/markets/DailyCommentary";
    QTest::newRow("NewsCommunications") << "mnuNEWSBI" << 3 << "biz.yahoo.com/n/y/y0032.html";
    QTest::newRow("NewsOtherIndustries") << "mnuNEWSBI" << 11 << "biz.yahoo.com/industry/";
    QTest::newRow("TechnologyInvestor")
        << "mnuPub" << 11 << "www.technologyinvestor.com/index3.html";
    QTest::newRow("Economist") << "mnuPub" << 2 << "www.economist.com";
    QTest::newRow("LycosLookup")
        << "mnuSearches" << 1
        << "http://service.bfast.com/bfast/click/mid3104710?siteid=20345678&bfpage=quote";
    QTest::newRow("AltaVista") << "mnuSearches" << 5 << "www.altavista.com";
    QTest::newRow("GoTo") << "mnuSearches" << 11
                          << "http://service.bfast.com/bfast/click/"
                             "goto?bfsiteid=20345682&bfpage=homelink3";
    QTest::newRow("IslandAfterHours") << "mnuAHour" << 3 << "www.island.com/SERVICE/TOPLIST?AH=Y";
    QTest::newRow("QuoteServiceMarketPage") << "mnuCAMkt" << 13 << "http://finance.yahoo.com/c1?u";
}

void TestSiteMenuAddress::msftTable() {
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, address);
    QCOMPARE(addressOf(array, index, Msft), address);
}

// Every composite item, with the hosts moved to one test host so that only the paths,
// codes and tickers are compared.
void TestSiteMenuAddress::compositePaths_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");

    QTest::newRow("AbvTrd 1") << "mnuAbvTrd" << 1 << "/perl/search.pl?sym=msft&act=findstg";
    QTest::newRow("AbvTrd 2") << "mnuAbvTrd" << 2 << "/perl/search.pl?sym=msft&act=pollsym";
    QTest::newRow("AbvTrd 3") << "mnuAbvTrd" << 3 << "/perl/stockadvice.pl?sym=msft&act=quick";

    const int timeCodes[] = {1, 2, 3, 18, 4, 5, 6, 7, 19, 8, 9, 10, 11, 12, 13, 20};
    for (int item = 1; item <= 16; ++item)
        QTest::addRow("BChart %d", item)
            << "mnuBChart" << item
            << QString("/quickchart/quickchart.asp?sid=&o_symb=msft&symb=msft&time=%1")
                   .arg(timeCodes[item - 1]);

    const char *periods[] = {"5m", "15m", "30m", "60m", "day", "week", "month"};
    for (int item = 1; item <= 7; ++item)
        QTest::addRow("IQCChrt %d", item)
            << "mnuIQCChrt" << item
            << QString("/research/chart.gsp?compare=&time=%1&chart=bar&i3=4&period=120&i2=3&i1=2"
                       "&i0=1&scale=linear&chart1=ma&lotemp=&s=msft")
                   .arg(periods[item - 1]);
    QTest::newRow("IQCChrt 8") << "mnuIQCChrt" << 8
                               << "/research/chart.gsp?lotemp=&period=60&chart1=ma&s=msft&compare="
                                  "&time=day&i0=1&chart=candle&i1=2&scale=linear&i2=3&i3=4";

    const QList<QPair<const char *, QString>> wallStreetCity = {
        {"mnuWSCI", "Quick_Facts?Button=Get+Report&CRSelect=12&nocache=74863&PH=2&Symbol="},
        {"mnuWSCI", "Company_Snapshot?PH=2&Symbol="},
        {"mnuWSCI", "All_Market_Guide_Financial_Reports?Button=Get+Report&CRSelect=8&nocache="
                    "74747&PH=2&Symbol="},
        {"mnuWSCI", "Quarterly_Earnings?Button=Get+Report&CRSelect=11&nocache=74832&PH=2&Symbol="},
        {"mnuWSCI",
         "Vickers_Insider_Trading?Button=Get+Report&CRSelect=18&nocache=74955&PH=2&Symbol="},
        {"mnuWSCC",
         "Corporate_Snapshot.html?Button=Get+Graph&TESelect=&nocache=75205&PH=2&Symbol="},
        {"mnuWSCC", "Technical.html?Button=RUN&ind=s,216,d,d,d,d&TESelect=216&nocache=75236&PH="
                    "2&Symbol="},
        {"mnuWSCC", "Technical.html?Button=RUN&ind=s,206,d,d,d,d&TESelect=206&nocache=75382&PH="
                    "2&Symbol="},
        {"mnuWSCC", "Technical.html?Button=RUN&ind=s,208,d,d,d,d&TESelect=208&nocache=75310&PH="
                    "2&Symbol="},
        {"mnuWSCC", "Technical.html?Button=RUN&ind=s,210,d,d,d,d&TESelect=210&nocache=75317&PH="
                    "2&Symbol="}};
    for (int i = 0; i < wallStreetCity.size(); ++i)
        QTest::addRow("%s %d", wallStreetCity[i].first, i % 5 + 1)
            << wallStreetCity[i].first << i % 5 + 1 << "/wsc/" + wallStreetCity[i].second + "msft";

    const char *days[] = {"30", "60", "90", "120", "360"};
    for (int item = 1; item <= 5; ++item)
        QTest::addRow("Histo %d", item)
            << "mnuHisto" << item
            << QString("/cgi-bin/cgipage?PGMNM=hstqte&GRP=QUOTE&ITEM=03&Symbol=MSFT+++++&Period="
                       "%1++++")
                   .arg(days[item - 1]);

    const QString goTo = "/cgi-bin/WebObjects/SNP?action=goto";
    const char *pages[] = {nullptr,
                           "markets/DailyCommentary",
                           "economy/EconomicCalendar",
                           "stock/EquityInsights",
                           "ipo/EyeOnIPOs",
                           "economy/EyeOnTheEconomy",
                           "markets/EyeOnTheWorld",
                           "industry/step/IndustryInTheNews",
                           "markets/MarketMovers",
                           "markets/MarketSnapshot",
                           "markets/MarketViews",
                           "stock/StockOfTheWeek",
                           "stock/STARSPicksAndPans",
                           "stock/StockScreens",
                           "markets/TechnicalMarketInsight",
                           nullptr,
                           "stock/WordOnTheStreet",
                           "markets/WorldEquityWatch"};
    for (int item = 1; item <= 18; ++item)
        if (pages[item - 1])
            QTest::addRow("Sp %d", item)
                << "mnuSp" << item << goTo + "DocumentPage&location=research/" + pages[item - 1];
    QTest::newRow("Sp 1") << "mnuSp" << 1
                          << goTo + "NamedPage&pageName=research/markets/CommodityMarketsWatch";
    QTest::newRow("Sp 16") << "mnuSp" << 16
                           << goTo + "NamedPage&pageName=research/markets/TreasuryMarketWatch";

    const char *industries[] = {"news/banking",   "news/biotechnology", "n/y/y0032",
                                "news/gambling",  "news/internet",      "news/medical",
                                "news/oilenergy", "news/retail",        "news/textiles"};
    for (int item = 1; item <= 9; ++item)
        QTest::addRow("NEWSBI %d", item)
            << "mnuNEWSBI" << item << QString("/%1.html").arg(industries[item - 1]);
    QTest::newRow("NEWSBI 11") << "mnuNEWSBI" << 11 << "/industry/";
    QTest::newRow("Pub 11") << "mnuPub" << 11 << "/index3.html";
}

void TestSiteMenuAddress::compositePaths() {
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, path);
    TestSupport::writeSitesJson(QString(R"({"MenuHost.%1": "%2"})").arg(array, TestHost).toUtf8());
    QCOMPARE(addressOf(array, index, Msft), TestHost + path);
}

void TestSiteMenuAddress::affiliateRedirects_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");

    const QString lycos = "http://click.test/bfast/click/mid1000001?siteid=10000001&bfpage=";
    const QString quicken = "http://click.test/bfast/click/mid2000002?siteid=20000002&bfpage=";
    QTest::newRow("LycosLookup") << "mnuSearches" << 1 << lycos + "quote";
    QTest::newRow("AskJeeves")
        << "mnuSearches" << 6
        << "http://click.test/bfast/click/mid3000003?siteid=30000003&bfpage=askme";
    QTest::newRow("GoTo")
        << "mnuSearches" << 11
        << "http://click.test/bfast/click/goto?bfsiteid=40000004&bfpage=homelink3";
    QTest::newRow("HotBot") << "mnuSearches" << 12 << lycos + "hotbot&MT=Stock+Market&x=44&y=9";
    QTest::newRow("Lycos") << "mnuSearches" << 14 << lycos + "lycos";
    QTest::newRow("CollegePlanner") << "mnuPfin" << 10 << quicken + "college";
    QTest::newRow("LycosMortgageQuotes")
        << "mnuPfin" << 13
        << lycos + "real_estate&lk=cl&st1=Your+State&pr=Loan+Type&pt=Points%3F&x=25&y=15";
    QTest::newRow("Quicken") << "mnuPfin" << 17 << quicken + "bglogo";
    QTest::newRow("RetirementQuicken") << "mnuRetire" << 4 << quicken + "retire_planner";
}

void TestSiteMenuAddress::affiliateRedirects() {
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, address);
    TestSupport::writeSitesJson(R"({"ClickTrackBase": "http://click.test",
        "LycosMerchantCode": "mid1000001", "LycosAffiliateNumber": "10000001",
        "QuickenMerchantCode": "mid2000002", "QuickenAffiliateNumber": "20000002",
        "AskJeevesMerchantCode": "mid3000003", "AskJeevesAffiliateNumber": "30000003",
        "GoToAffiliateNumber": "40000004"})");
    QCOMPARE(addressOf(array, index, Msft), address);
}

void TestSiteMenuAddress::bookListsOnTheOwnSite() {
    const char *codes[] = {"tax",     "tax2k",  "401k",  "bonds",  "daytrade", "funds",
                           "futures", "global", "hedge", "online", "options",  "penny",
                           "estate",  "dent",   "tech",  "psych",  "strat"};
    const QString shipped = QUrl::fromLocalFile(AppPaths::siteFolder()).toString() + "/";
    QCOMPARE(addressOf("mnuBooks", 14, Msft), shipped + "dent.html");
    TestSupport::writeSitesJson(R"({"OwnSiteBase": "http://own.test/"})");
    for (int item = 1; item <= 17; ++item)
        QCOMPARE(addressOf("mnuBooks", item, Msft),
                 QString("http://own.test/%1.html").arg(codes[item - 1]));
}

void TestSiteMenuAddress::storingPlaceholders_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("stands");
    QTest::addColumn<int>("times");

    QTest::newRow("AboveTrade") << "mnuAbvTrd" << 3 << "UCASETICK" << 1;
    QTest::newRow("BigCharts") << "mnuBChart" << 16 << "LCASETICK" << 2;
    QTest::newRow("SiliconInvestor") << "mnuIQCChrt" << 8 << "LCASETICK" << 1;
    QTest::newRow("WallStreetCityData") << "mnuWSCI" << 5 << "LCASETICK" << 1;
    QTest::newRow("WallStreetCityCharts") << "mnuWSCC" << 5 << "LCASETICK" << 1;
    QTest::newRow("PriceHistoryKeepsTheTicker") << "mnuHisto" << 5 << "MSFT" << 1;
}

void TestSiteMenuAddress::storingPlaceholders() {
    QFETCH(QString, array);
    QFETCH(int, items);
    QFETCH(QString, stands);
    QFETCH(int, times);
    for (int item = 1; item <= items; ++item) {
        const QString address = addressOf(array, item, Storing);
        QCOMPARE(address.count(stands), times);
        QVERIFY2(!address.contains("msft"), qPrintable(address));
        if (stands == "MSFT")
            QVERIFY2(!address.contains("TICK"), qPrintable(address));
    }
}

void TestSiteMenuAddress::noSelectedTickerGivesAnEmptyOne() {
    QVERIFY(addressOf("mnuBChart", 9, {}).endsWith("?sid=&o_symb=&symb=&time=19"));
    QVERIFY(addressOf("mnuHisto", 1, {}).contains("&Symbol=+++++&Period=30++++"));
}

void TestSiteMenuAddress::prefixedPutsWwwInFront() {
    QCOMPARE(addressOf("mnuPennies", 1, Msft), QString("www.allstocks.com"));
    QCOMPARE(addressOf("mnuEarnins", 3, Msft),
             QString("www.zacks.com/earnings/earnings-surprises"));
    QCOMPARE(addressOf("mnuGermany", 1, Msft), QString("www.ariva.de"));
}

void TestSiteMenuAddress::theStreetTwiceIsOneAddress() {
    QCOMPARE(addressOf("mnuMNews", 14, Msft), addressOf("mnuMNews", 29, Msft));
    QVERIFY(!addressOf("mnuMNews", 14, Msft).isEmpty());
}

void TestSiteMenuAddress::menuHostMovesCompositeAndPrefixedArrays_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");

    QTest::newRow("BigChartsOnTheFixtureHost")
        << R"({"MenuHost.mnuBChart": "127.0.0.1:8123"})"
        << "mnuBChart" << 9
        << "127.0.0.1:8123/quickchart/quickchart.asp?sid=&o_symb=msft&symb=msft&time=19";
    QTest::newRow("PrefixedGetsNoWww")
        << R"({"MenuHost.mnuEarnins": "http://e.test"})"
        << "mnuEarnins" << 3 << "http://e.test/earnings/earnings-surprises";
    QTest::newRow("OtherArraysKeepTheirHosts")
        << R"({"MenuHost.mnuBChart": "127.0.0.1:8123"})"
        << "mnuIQCChrt" << 5
        << "www.siliconinvestor.com/research/chart.gsp?compare=&time=day&chart=bar&i3=4&period="
           "120&i2=3&i1=2&i0=1&scale=linear&chart1=ma&lotemp=&s=msft";
}

void TestSiteMenuAddress::menuHostMovesCompositeAndPrefixedArrays() {
    QFETCH(QString, json);
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, address);
    TestSupport::writeSitesJson(json.toUtf8());
    QCOMPARE(addressOf(array, index, Msft), address);
}

void TestSiteMenuAddress::menuHostLeavesFullArrays() {
    TestSupport::writeSitesJson(R"({"MenuHost.mnuAHour": "http://moved.test"})");
    QCOMPARE(addressOf("mnuAHour", 4, Msft), QString("www.island.com/SERVICE/TOPLIST"));
}

void TestSiteMenuAddress::menuItemReplacesOneWholeAddress_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("group");

    QTest::newRow("FullItem") << "MenuItem.mnuAHour.3"
                              << "mnuAHour" << 3 << "";
    QTest::newRow("PrefixedItem") << "MenuItem.mnuPennies.2"
                                  << "mnuPennies" << 2 << "";
    QTest::newRow("TickerItem") << "MenuItem.mnuBChart.9"
                                << "mnuBChart" << 9 << "";
    QTest::newRow("SingleEntry") << "MenuItem.mnu10kw"
                                 << "mnu10kw" << 0 << "mnuGovt";
}

void TestSiteMenuAddress::menuItemReplacesOneWholeAddress() {
    QFETCH(QString, name);
    QFETCH(QString, array);
    QFETCH(int, index);
    const QString moved = "https://moved.test/page?x=1";
    const QString before = addressOf(array, index, Msft);
    const QString neighbour = addressOf(array, index + 1, Msft);
    TestSupport::writeSitesJson(QString(R"({"%1": "%2"})").arg(name, moved).toUtf8());
    QVERIFY(before != moved);
    QCOMPARE(addressOf(array, index, Msft), moved);
    QCOMPARE(addressOf(array, index + 1, Msft), neighbour);
}

void TestSiteMenuAddress::menuItemPlaceholders_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("storing");
    QTest::addColumn<QString>("address");

    QTest::newRow("TickerMenuUpper") << "mnuBChart" << 9 << "moved.test/c/UCASETICK" << false
                                     << "moved.test/c/MSFT";
    QTest::newRow("TickerMenuLower") << "mnuBChart" << 9 << "moved.test/c?s=LCASETICK" << false
                                     << "moved.test/c?s=msft";
    QTest::newRow("FirstLetter") << "mnuBChart" << 9 << "moved.test/LEFTONE/LCASETICK" << false
                                 << "moved.test/m/msft";
    QTest::newRow("FixedMenu") << "mnuAHour" << 3 << "https://moved.test/UCASETICK" << false
                               << "https://moved.test/MSFT";
}

void TestSiteMenuAddress::menuItemPlaceholders() {
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, stored);
    QFETCH(bool, storing);
    QFETCH(QString, address);
    TestSupport::writeSitesJson(
        QString(R"({"MenuItem.%1.%2": "%3"})").arg(array).arg(index).arg(stored).toUtf8());
    QCOMPARE(addressOf(array, index, storing ? Storing : Msft), address);
}

TALLYGLASS_CORE_TEST_MAIN(TestSiteMenuAddress)
#include "tst_sitemenuaddress.moc"
