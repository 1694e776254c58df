#include "testmain.h"

#include "menus/sitemenuaddress.h"
#include "menus/sitemenucatalogue.h"
#include "web/address.h"

#include <QFile>
#include <QRegularExpression>

namespace {

/// One caption of a list written as the menus are documented: a quoted caption stands as it
/// is stored, a bare name is a site listed by its trade name; an index may come first.
struct Listed {
    int index = 0;
    QString text;
    bool tradeName = false;
};

QList<Listed> parseListed(const QString &line) {
    QList<Listed> list;
    int at = 0;
    while (at < line.size()) {
        Listed entry;
        static const QRegularExpression Index("\\G(\\d+) \"");
        const QRegularExpressionMatch number = Index.match(line, at);
        if (number.hasMatch()) {
            entry.index = number.captured(1).toInt();
            at = number.capturedEnd(1) + 1;
        }
        if (line[at] == '"') {
            const int end = line.indexOf('"', at + 1);
            entry.text = line.mid(at + 1, end - at - 1);
            at = end + 1;
        } else {
            const int end = line.indexOf(',', at);
            entry.text = line.mid(at, end < 0 ? -1 : end - at).trimmed();
            entry.tradeName = true;
            at = end < 0 ? line.size() : end;
        }
        list.append(entry);
        at = line.indexOf(',', at);
        if (at < 0)
            break;
        at += 2;
    }
    return list;
}

AddressRule rule(const QString &name) {
    AddressRule found = AddressRule::Full;
    SiteMenuCatalogue::ruleFromName(name, &found);
    return found;
}

const SiteMenuCatalogue &catalogue() {
    return SiteMenuCatalogue::instance();
}

/// The menu whose items form the item array `array`; nullptr when none does.
const SiteMenu *menuOfArray(const QString &array) {
    for (const SiteMenu *menu : catalogue().allMenus())
        if (menu->array == array)
            return menu;
    return nullptr;
}

} // namespace

/// The site menus held against their documented lists: every menu, submenu and item array with
/// its captions in order, its rule and an address for every site.
class TestSiteMenuCatalogue : public QObject {
    Q_OBJECT
private slots:
    void parsesTheListsAsWritten();
    void topLevelMenusInFormOrder();
    void submenus_data();
    void submenus();
    void itemArrays_data();
    void itemArrays();
    void governmentDocsAreFourSingleEntries();
    void everySiteHasAnAddress();
    void arrayNamesAreUnique();
};

// The lists below are read by a small reader of their own; it must get them right.
void TestSiteMenuCatalogue::parsesTheListsAsWritten() {
    const QList<Listed> list = parseListed("1 \"A, B\", 2 \"-\", 5 \"E\", 3DBare, \"C && D (E)\"");
    QCOMPARE(list.size(), 5);
    QCOMPARE(list[0].index, 1);
    QCOMPARE(list[0].text, QString("A, B"));
    QCOMPARE(list[1].text, QString("-"));
    QCOMPARE(list[2].index, 5);
    QCOMPARE(list[3].index, 0);
    QCOMPARE(list[3].text, QString("3DBare"));
    QVERIFY(list[3].tradeName);
    QCOMPARE(list[4].text, QString("C && D (E)"));
    QVERIFY(!list[4].tradeName);
}

void TestSiteMenuCatalogue::topLevelMenusInFormOrder() {
    struct Top {
        const char *name;
        const char *caption;
        int link;
        const char *array;
    };
    const Top expected[] = {
        {"mnuAbove", "Above", 221, "mnuAbvTrd"},
        {"mnuByInd", "By Ind", 73, "mnuByIndustry"},
        {"mnuBeforeBell", "BeforeBell", 72, "mnuBBell"},
        {"mnuPenny", "Penny Links", 23, "mnuPennies"},
        {"mnuAfterHour", "After Hours", 9, "mnuAHour"},
        {"mnuOandF", "OandF", 189, "mnuOptFut"},
        {"mnuUpDn", "UpDowns", 25, "mnuUpDown"},
        {"mnuAVLinks", "AVLinks", 193, "mnuAVLink"},
        {"mnuPF", "PFin", 180, "mnuPfin"},
        {"mnuEarn", "Earn", 31, "mnuEarnins"},
        {"mnuBF", "BondFund", 171, ""},
        {"mnuDayTrade", "Daytrade", 40, "mnuDayTrd"},
        {"mnuWSCity", "WSCITY", 14, ""},
        {"mnuGlobalMkt", "GlobalMkt", 97, "mnuGlblMkts"},
        {"mnuHisty", "Histy", 39, "mnuHisto"},
        {"mnuComment", "News", 69, "mnuMNews"},
        {"mnuReference", "Ref", 24, "mnuReferences"},
        {"mnuSrchWeb", "Searches", 81, "mnuSearches"},
        {"mnuSPPW", "SPPW", 36, "mnuSp"},
        {"mnuIPOs", "ipos", 17, "mnuIPO"},
        {"mnuIndices", "Indices", 49, "mnuInd"},
        {"mnuHot", "Hot", 54, "mnuHots"},
        {"mnuScreeners", "Screeners", 5, "mnuSS"},
        {"mnuBigchart", "BigChart", 4, "mnuBChart"},
        {"mnuIQC", "IQC", 62, "mnuIQCChrt"},
        {"mnuMegaLinks", "Mega", 65, ""},
        {"mnuCalendars", "Calendars", 78, "mnuCals"},
        {"mnuTipz", "Tipz", 22, "mnuTips"},
    };
    const QList<const SiteMenu *> menus = catalogue().topLevelMenus();
    QCOMPARE(menus.size(), int(std::size(expected)));
    for (int i = 0; i < menus.size(); ++i) {
        QCOMPARE(menus[i]->name, QString(expected[i].name));
        QCOMPARE(menus[i]->caption, QString(expected[i].caption));
        QCOMPARE(menus[i]->link, expected[i].link);
        QCOMPARE(menus[i]->array, QString(expected[i].array));
        QCOMPARE(catalogue().menu(expected[i].name), menus[i]);
    }
}

void TestSiteMenuCatalogue::submenus_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("array");

    // Heads within an array are known by parent array and index, the others by their name.
    QTest::newRow("Banking") << "mnuPfin" << 1 << "Banking"
                             << ""
                             << "mnuBankin";
    QTest::newRow("Insurance") << "mnuPfin" << 2 << "Insurance"
                               << ""
                               << "mnuInsur";
    QTest::newRow("Retirement") << "mnuPfin" << 3 << "Retirement"
                                << ""
                                << "mnuRetire";
    QTest::newRow("SavingSpending") << "mnuPfin" << 4 << "Saving && Spending"
                                    << ""
                                    << "mnuSvgSpend";
    QTest::newRow("Taxes") << "mnuPfin" << 5 << "Taxes"
                           << ""
                           << "mnuTax";
    QTest::newRow("Bonds") << "mnuBF" << 1 << "Bonds"
                           << "mnuBonds"
                           << "mnuBond";
    QTest::newRow("MutualFunds") << "mnuBF" << 2 << "Mutual Funds"
                                 << "mnuMutualF"
                                 << "mnuMFund";
    QTest::newRow("WSCData") << "mnuWSCity" << 1 << "Data"
                             << "mnuWSCInfo"
                             << "mnuWSCI";
    QTest::newRow("WSCCharts") << "mnuWSCity" << 2 << "Charts"
                               << "mnuWSCChart"
                               << "mnuWSCC";
    QTest::newRow("Canada") << "mnuGlblMkts" << 1 << "Canada"
                            << ""
                            << "mnuCAMkt";
    QTest::newRow("Germany") << "mnuGlblMkts" << 2 << "Germany"
                             << ""
                             << "mnuGermany";
    QTest::newRow("NewsByIndustry") << "mnuMNews" << 1 << "By Industry"
                                    << ""
                                    << "mnuNEWSBI";
    QTest::newRow("Books") << "mnuMegaLinks" << 1
                           << "Top Rated Investment Books (Updated Frequently)"
                           << "mnuBookLinks"
                           << "mnuBooks";
    QTest::newRow("Research") << "mnuMegaLinks" << 2 << "Research"
                              << "mnuResearch"
                              << "mnuMegRsh";
    QTest::newRow("MarketData") << "mnuMegaLinks" << 3 << "Market Data"
                                << "mnuMktData"
                                << "mnuMKData";
    QTest::newRow("HighTech") << "mnuMegaLinks" << 4 << "High Tech"
                              << "mnuHighTech"
                              << "mnuHiTek";
    QTest::newRow("BrokerRatings") << "mnuMegaLinks" << 5 << "Broker Ratings"
                                   << "mnuBrokers"
                                   << "mnuBrokRat";
    QTest::newRow("Government") << "mnuMegaLinks" << 6 << "Government Docs"
                                << "mnuGovt"
                                << "";
    QTest::newRow("Law") << "mnuMegaLinks" << 7 << "The Law"
                         << "mnuLaws"
                         << "mnuLaw";
    QTest::newRow("Publications") << "mnuMegaLinks" << 8 << "Publications"
                                  << "mnuMag"
                                  << "mnuPub";
    QTest::newRow("MegaSites") << "mnuMegaLinks" << 9 << "Mega Sites"
                               << "mnuMega"
                               << "mnuMegSite";
    QTest::newRow("ChatsBoards") << "mnuMegaLinks" << 10 << "Chats && Boards"
                                 << "mnuCBrds"
                                 << "mnuChatMsg";
}

void TestSiteMenuCatalogue::submenus() {
    QFETCH(QString, parent);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, array);
    const SiteMenu *menu = menuOfArray(parent);
    if (!menu)
        menu = catalogue().menu(parent);
    QVERIFY(menu);
    const SiteMenuItem &head = menu->items.value(index - 1);
    QCOMPARE(head.kind, SiteMenuItem::Kind::Submenu);
    QCOMPARE(head.caption, caption);
    QCOMPARE(head.index, menu->array.isEmpty() ? 0 : index);
    QVERIFY(head.submenu);
    QCOMPARE(head.submenu->caption, caption);
    QCOMPARE(head.submenu->name, name);
    QCOMPARE(head.submenu->array, array);
    QCOMPARE(head.submenu->link, 0);
    if (!name.isEmpty())
        QCOMPARE(catalogue().menu(name), head.submenu);
}

void TestSiteMenuCatalogue::itemArrays_data() {
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("captions");

    QTest::newRow("mnuAbvTrd")
        << "mnuAbvTrd" << 3 << "composite"
        << R"list("Strategy Library", "E-Analysts' Poll", "Quick Analysis")list";
    QTest::newRow("mnuByIndustry") << "mnuByIndustry" << 2 << "full"
                                   << R"list(Quote, "Yahoo! Finance")list";
    QTest::newRow("mnuBBell")
        << "mnuBBell" << 4 << "full"
        << R"list("CBS MW Daily Calendar", "CNBC Guest List", "DLJ Before The Bell", "Prudential")list";
    QTest::newRow("mnuPennies")
        << "mnuPennies" << 4 << "prefixed"
        << R"list(AllStocks, "OTC Bulletin Board", "OTC Stock Guide", PennyStockInsider)list";
    QTest::newRow("mnuAHour")
        << "mnuAHour" << 5 << "full"
        << R"list(AfterHourTrades, "Instinet Data", "Island After Hours Summary", "Island Full Summary", "MarketXT")list";
    QTest::newRow("mnuOptFut")
        << "mnuOptFut" << 12 << "prefixed"
        << R"list("Antix Stock Option Report", "Chicago Board of Trade", "Chicago Board Options Exchange", "FAQs About Futures", "Future Source", Futures, "INO Global Markets", "Matchbook FX", "National Futures Association", "Options Industry Council", "The PitMaster", "Trade Signals")list";
    QTest::newRow("mnuUpDown")
        << "mnuUpDown" << 2 << "full"
        << R"list("CBS MarketWatch Analysts' Ratings Headlines", "Yahoo! Upgrades / Downgrades")list";
    QTest::newRow("mnuAVLink")
        << "mnuAVLink" << 9 << "full"
        << R"list("Best Calls", "Bloomberg Radio (Live)", "Bloomberg TV (Live)", "Business Week", "Conference Calls", "NASDAQ Radio", "ON24", "VCall - Investor Broadcast Network ", "Wallstreet Newscast")list";
    QTest::newRow("mnuPfin")
        << "mnuPfin" << 21 << "full"
        << R"list("Banking", "Insurance", "Retirement", "Saving && Spending", "Taxes", "-", BankRate, BanxQuote, "College Financial Aid", "College Planner", "E-Loan", LoanCity, "Lycos Mortgage Quotes", MortgageQuotes, "MSN Personal Finance", "OnMoney", Quicken, "Roth IRA", "Sallie Mae", "SmartMoney Planning", "The Dollar Stretcher")list";
    QTest::newRow("mnuBankin") << "mnuBankin" << 3 << "full"
                               << R"list("Money Central", "OnMoney", "Quicken")list";
    QTest::newRow("mnuInsur")
        << "mnuInsur" << 6 << "full"
        << R"list("Money", "MoneyCentral", "OnMoney", "Quicken", "SmartMoney", "Yahoo!")list";
    QTest::newRow("mnuRetire")
        << "mnuRetire" << 5 << "full"
        << R"list("Money", "MoneyCentral", "OnMoney", "Quicken", "SmartMoney")list";
    QTest::newRow("mnuSvgSpend") << "mnuSvgSpend" << 2 << "full"
                                 << R"list("MoneyCentral", "Quicken")list";
    QTest::newRow("mnuTax")
        << "mnuTax" << 5 << "full"
        << R"list("Money", "MoneyCentral", "Quicken", "SmartMoney", "Yahoo!")list";
    QTest::newRow("mnuEarnins")
        << "mnuEarnins" << 5 << "prefixed"
        << R"list("EPS Warnings", "New Estimates", "Surprises", "Today's EPS", "Whisper Calendar")list";
    QTest::newRow("mnuBond")
        << "mnuBond" << 7 << "prefixed"
        << R"list("Bonds Online", "Bondtrac", "BradyNet", "Bureau of the Public Debt", ConvertBond, "E-Muni", "Moody's Investors Service")list";
    QTest::newRow("mnuMFund")
        << "mnuMFund" << 15 << "full"
        << R"list("1-800-Mutuals", "CBS Fund Alert", "CBS Fund Center", "Fabian Investment Resources", "Find a Fund", "Fund Alarm", "ICI Mutual Fund Connection", "Index Funds Online", "InfoFund", "MetaMarkets", "Micropal", "Morningstar", "Mutual Fund Investor's Center", "Mutual Funds Central", "Mutual Funds Interactive")list";
    QTest::newRow("mnuDayTrd")
        << "mnuDayTrd" << 22 << "prefixed"
        << R"list("Active Traders Network", "Avid Trading Co.", "CyberCorp", "CyberInvest", "Dayinvestor", Daytraders, "Daytrader's Bulletin", "Daytraders USA", DaytradingFirms, DayTradingOnline, "Dynamic Daytrader", "Elite Trader", "Intelligent Speculator", "Momentum Trader", Phactor, "Pristine Day Trader", Realtimetraders, "Rookie Day Trader", "TradeHard", "Trading Systems Network", "Trading Tactics", "Underground Trader")list";
    QTest::newRow("mnuWSCI")
        << "mnuWSCI" << 5 << "composite"
        << R"list("Quick Facts", "Company Profile", "Financial Statements", "Quarterly Earnings", "Insider Trading")list";
    QTest::newRow("mnuWSCC")
        << "mnuWSCC" << 5 << "composite"
        << R"list("Standard Chart", "Bollinger Band", "Momentum", "Moving Average", "Stochastics")list";
    QTest::newRow("mnuGlblMkts")
        << "mnuGlblMkts" << 17 << "prefixed"
        << R"list("Canada", "Germany", "Australian Business Guide", "Australian Stock Exchange", "Charting UK Shares", "Emerging Markets Companion", "Euromoney Online", "Far Eastern Economic Review", "Hong Kong Stocks Report", "International Herald Tribune", "International Monetary Fund", "Invest in Greece", "Money World", "NASDAQ Hong Kong Portfolio Tracker", "Tokyo Stock Exchange", "World Stock Exchanges", WorldlyInvestor)list";
    QTest::newRow("mnuCAMkt")
        << "mnuCAMkt" << 15 << "full"
        << R"list("Canada Tallyglass", "Canadian Corporate News", "Canadian Earnings Calendar", "Canadian Fund Library", "Canadian Market Review", "CANStock", "Carlson Online", "invest.canada", "QuotesCanada", "-", "Breadth Indicators", "-", "Montreal Most Active", "Toronto Most Active", "Vancouver Most Active")list";
    QTest::newRow("mnuGermany")
        << "mnuGermany" << 7 << "prefixed"
        << R"list(ARIVA, "Brokerage 24", "ComDirect-Bank", "ConSors", "IN Stock", "News Trader", "Wirtschafts Woche")list";
    QTest::newRow("mnuHisto")
        << "mnuHisto" << 5 << "composite"
        << R"list("30 Days", "60 Days", "90 Days", "120 Days", "360 Days")list";
    QTest::newRow("mnuMNews")
        << "mnuMNews" << 31 << "full"
        << R"list("By Industry", "Buybacks", "Mergers", "-", Briefing, "CNBC", "CNNfn", "Investors Business Daily", "Monster Quote - Market Report", "Motley Fool", "News Linx", "RagingBull", "SmartMoney", TheStreet, "-", "BBC News/Business", "BusinessWire", "CNET News", "Fox Market Wire", "Internet News", "Internet Stock News", "Marketplace Radio Business News", "News Alert", "Nightly Business Report", "PR NewsWire", "Reuters MoneyNet", "SongWire", "The Daily Rocket", TheStreet, Upside, "WallStreetReporter")list";
    QTest::newRow("mnuNEWSBI")
        << "mnuNEWSBI" << 11 << "composite"
        << R"list("Banking / Financial", "Biotech", "Communications", "Gambling", "Internet", "Medical", "Oil / Energy", "Retail", "Textiles", "-", "Other Industries")list";
    QTest::newRow("mnuReferences")
        << "mnuReferences" << 20 << "full"
        << R"list("Alliance for Investor Education", "American Association of Individual Investors", "Armchair Millionaire", "Chart Patterns", "ClearStation Education", "Company and Fund Index", "Fool's School", "Futures Industry Institute", "Glossary of Trading Terms", "IBD's 26 Weeks to Successful Investing", "Investors FAQ", "MSN Step-by-Step Guides", "Mutual Fund Investors Center (Education)", "NASDAQ Trader Manual", "Tax Guide for Investors", "Technical Analysis Course ", "Technical Analysis From A to Z", "TraderTalk Technical Tutorial", "Tutorials On Technical Indicators", "IndividualInvestor's University")list";
    QTest::newRow("mnuSearches")
        << "mnuSearches" << 17 << "composite"
        << R"list(1 "LYCOS Ticker Symbol Lookup", 2 "-", 5 "Alta Vista", 6 "Ask Jeeves", 7 "DejaNews", 8 "Dog Pile", 9 "Excite", 10 "GoProfit", 11 "GoTo", 12 "HotBot", 13 "InfoSeek", 14 "Lycos", 15 "SwitchBoard", 16 "The Big Hub", 17 "Northern Light", 18 "WebCrawler", 19 "Yahoo")list";
    QTest::newRow("mnuSp")
        << "mnuSp" << 18 << "composite"
        << R"list("Commodity Markets Watch", "Daily Commentary", "Economic Calendar", "Equity Insights", "Eye On IPOs", "Eye On The Economy", "Eye On The World", "Industry Score Card", "Market Movers", "Market Snapshot", "Market Views", "Stock Of The Week", "Stock Picks And Pans", "Stock Screens", "Technical Market Insight", "Treasury Market Watch", "Word On The Street", "World Equity Watch")list";
    QTest::newRow("mnuIPO")
        << "mnuIPO" << 12 << "full"
        << R"list("Direct IPO", "E*Offering", Internet, "IPO 100", IPO, "IPO Data Systems", "IPO Edge", "IPO Lockup", "IPO Maven", "IPO Monitor", "WitCapital", "Yahoo!")list";
    QTest::newRow("mnuInd")
        << "mnuInd" << 6 << "full"
        << R"list("Currency", "Industry", "ISDEX", "S&P 500 Globex", "US", "World")list";
    QTest::newRow("mnuHots")
        << "mnuHots" << 6 << "full"
        << R"list("Bloomberg Movers", "Movers && Shakers", "Research Alerts", "Stock of The Hour", "Stocks to Watch", "Story Stocks")list";
    QTest::newRow("mnuSS")
        << "mnuSS" << 20 << "full"
        << R"list("EasyStock Daily", "EasyStock Historic", "EasyStock Market Alert", "EasyStock Market Summary", "EasyStock Technical", "Financial Web", "Fund Finder", "Fund Finder Pro", "Hoovers", "Market Player", "MSN Money Central", "Quicken", "Silicon Investor (Simple)", "Silicon Investor (Advanced)", "Stock Finder", "Stock Finder Pro", "StockSelector Advanced", "StockSelector Technical", "Wall Street City Searches", "Yahoo")list";
    QTest::newRow("mnuBChart")
        << "mnuBChart" << 16 << "composite"
        << R"list("1-Day", "2-Day", "5-Day", "10-Day", "1-Month", "2-Month", "3-Month", "6-Month", "YTD", "1-Year", "2-Year", "3-Year", "4-Year", "5-Year", "1-Decade", "All Data")list";
    QTest::newRow("mnuIQCChrt")
        << "mnuIQCChrt" << 8 << "composite"
        << R"list("5-Min", "15-Min", "30-Min", "60-Min", "Day", "Week", "Month", "Candlestick")list";
    QTest::newRow("mnuBooks")
        << "mnuBooks" << 17 << "composite"
        << R"list("1999 Taxes", "2000 Taxes", "401K", "Bonds", "DayTrading", "Funds", "Futures", "Global Investing", "Hedge Funds", "OnLine Trading", "Options Trading", "Penny Stocks", "Real Estate", "Roaring 2000's", "Technical Analysis", "Trading Psychology", "Trading Strategies")list";
    QTest::newRow("mnuMegRsh")
        << "mnuMegRsh" << 34 << "prefixed"
        << R"list(3DStockCharts, "America-iNvest", "CBOE", "CBOT", "CME", "ClearStation", "Companies Online", "Decision Point", "Doh! Stock Picks", "Dow Jones Business Directory", "Earnings Whispers", "FinanceWise", "InsiderTrader", "Investor Links", "JustQuotes", "Lab Puppy", "Lynx Capital Direct", "Market Guide", "Moore Research Cntr.", "Morgan Stanley", "Multex Investor Network", "NASD", "NASDAQ Trader", "S&&P 500", "SEC", "Standard & Poor's Equity Investor Service", "StockHouse", StockStartPage, "Stock Valuation with Sense", "Value Line", "Value Point Analysis", "WhisperNumber", "World Mergers & Aquisitions Network", "Zacks Investment Research")list";
    QTest::newRow("mnuMKData")
        << "mnuMKData" << 7 << "prefixed"
        << R"list("Bloomberg", Bridge, "InfoBeat Finance", "Moby Data", "Reuters", "Securities Data Online", Tradingcharts)list";
    QTest::newRow("mnuHiTek")
        << "mnuHiTek" << 12 << "prefixed"
        << R"list("CMPnet", "Good Morning, Silicon Valley", "Internet Stocks", "iWord", "Newsbytes", News, "Red Herring Online", "StockJungle", "The Industry Standard", "The Internet Stock Report", "The Register", "Upside Today")list";
    QTest::newRow("mnuBrokRat")
        << "mnuBrokRat" << 6 << "prefixed"
        << R"list("Gomez", "Internet Investing", "Keynote Web Brokerage Index", "Online Investment Services", "Smart Money Broker Ratings", "WallStOnline")list";
    QTest::newRow("mnuLaw")
        << "mnuLaw" << 6 << "full"
        << R"list("Fairmark Tax Guide for Investors", "Investor Rights Online", InvestorProtection, "Nolo Law Center", "Securities Class Action Clearing House", "Securities Law")list";
    QTest::newRow("mnuPub")
        << "mnuPub" << 15 << "composite"
        << R"list("Business Week", "Economist", "Forbes Digital Tool", "Fortune", "Individual Investor Online", "Kiplinger Online", Money, "Mutual Fund Magazine", "Online Investor", "Stocks && Commodities", "Technology Investor", "Trader's World", "USA Today", "Wall Street Journal", "Worth")list";
    QTest::newRow("mnuMegSite")
        << "mnuMegSite" << 23 << "full"
        << R"list("AltaVista Finance", "CyberInvest", "CBS Market Watch", "Financial Center", "Financial Web", "Forbes", "Interactive Investor", "Investools", "Invest-O-Rama", "Investor Guide", "Investor Words", "MorningStar", "Motley Fool", "MSN Money Central", "StockFirst", "StockMaster", "Stockpoint", Stocks, Stockscape, StreetAdvisor, "Trading Day", "WallStreetView", "Yahoo! Finance")list";
    QTest::newRow("mnuChatMsg")
        << "mnuChatMsg" << 14 << "full"
        << R"list("BOBz", "CBS Market Watch", "eCooler Network", "InvestorVille", "MarketForum", MonsterPick, "Motley Fool", "Raging Bull", "Silicon Investor", "StockHouse", "Talk Stock", "The StockPit", "Triplewitch", "WallStreetStand")list";
    QTest::newRow("mnuCals")
        << "mnuCals" << 6 << "full"
        << R"list("Conference Calls", "Economic", "Earnings", "Government Reports", "IPOs", "Splits")list";
    QTest::newRow("mnuTips")
        << "mnuTips" << 16 << "prefixed"
        << R"list("Above Trade", "Big Tipper", "ClearStation", "CNBC Stock Pickers Club", "Daily Rocket - To the Moon", "DayTraders Online", "Doh! Medium", "Doh! Long", "Individual Investor Picks", "InvestorPlace Picks", "Smart Money Picks", "SOTM", StockRumors, "The Smart Market", "WallStreet Trader's Column", "Zack's Picks")list";
}

void TestSiteMenuCatalogue::itemArrays() {
    QFETCH(QString, array);
    QFETCH(int, count);
    QFETCH(QString, rule);
    QFETCH(QString, captions);
    const SiteMenu *menu = menuOfArray(array);
    QVERIFY(menu);
    QCOMPARE(menu->rule, ::rule(rule));
    QCOMPARE(menu->items.size(), count);
    const QList<Listed> listed = parseListed(captions);
    QCOMPARE(listed.size(), count);

    static const QRegularExpression DomainEnding(R"(^\.[a-z]{2,3}$)");
    int index = 0;
    for (int i = 0; i < count; ++i) {
        const SiteMenuItem &item = menu->items[i];
        index = listed[i].index ? listed[i].index : index + 1;
        const QString where = QString("%1(%2)").arg(array).arg(index);
        QCOMPARE(item.array, array);
        QCOMPARE(item.index, index);
        if (listed[i].tradeName) {
            QCOMPARE(item.tradeName, listed[i].text);
            QVERIFY2(item.caption.startsWith(item.tradeName) &&
                         DomainEnding.match(item.caption.mid(item.tradeName.size())).hasMatch(),
                     qPrintable(where + ": " + item.caption));
        } else {
            QCOMPARE(item.caption, listed[i].text);
            QVERIFY2(item.tradeName.isEmpty(), qPrintable(where));
        }
        QCOMPARE(item.kind == SiteMenuItem::Kind::Separator, item.caption == "-");
    }
}

void TestSiteMenuCatalogue::governmentDocsAreFourSingleEntries() {
    const SiteMenu *government = catalogue().menu("mnuGovt");
    QVERIFY(government);
    QCOMPARE(government->rule, AddressRule::Full);
    const QList<QPair<QString, QString>> expected = {
        {"mnu10kw", "10K Wizard"},
        {"mnuFFO", "Federal Filings Online"},
        {"mnuPRARS", "Public Register's Annual Report Service"},
        {"mnuUTF", "US Tax Forms"}};
    QCOMPARE(government->items.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(government->items[i].array, expected[i].first);
        QCOMPARE(government->items[i].index, 0);
        QCOMPARE(government->items[i].caption, expected[i].second);
        QCOMPARE(government->items[i].itemConfigName(), "MenuItem." + expected[i].first);
    }
}

void TestSiteMenuCatalogue::everySiteHasAnAddress() {
    int sites = 0;
    for (const SiteMenu *menu : catalogue().allMenus()) {
        for (const SiteMenuItem &item : menu->items) {
            const QString address = SiteMenuAddress(*menu, item, {"MSFT", false});
            if (item.kind != SiteMenuItem::Kind::Site) {
                QVERIFY(address.isEmpty());
                continue;
            }
            ++sites;
            const QString where = item.array + "(" + QString::number(item.index) + ")";
            const QUrl url = AddressToUrl(address);
            // The pages of the program's own site are files where it ships them.
            QVERIFY2(url.isValid() && (url.isLocalFile() || !url.host().isEmpty()),
                     qPrintable(where + ": " + address));
            if (url.isLocalFile())
                QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(where + ": " + address));
            QVERIFY2(!address.contains('{'), qPrintable(where + ": " + address));
        }
    }
    // The 507 items of the 46 arrays less 8 heads and 7 separators, and the four single entries.
    QCOMPARE(sites, 496);
}

void TestSiteMenuCatalogue::arrayNamesAreUnique() {
    QSet<QString> arrays;
    QSet<QString> names;
    for (const SiteMenu *menu : catalogue().allMenus()) {
        QVERIFY2(menu->array.isEmpty() || !arrays.contains(menu->array), qPrintable(menu->array));
        QVERIFY2(menu->name.isEmpty() || !names.contains(menu->name), qPrintable(menu->name));
        arrays.insert(menu->array);
        names.insert(menu->name);
    }
}

TALLYGLASS_CORE_TEST_MAIN(TestSiteMenuCatalogue)
#include "tst_sitemenucatalogue.moc"
