#include "testmain.h"

#include "menus/brokerlist.h"

#include <QUrl>

namespace {
struct Listed {
    int index;
    const char *caption;
    const char *label; ///< nullptr where the label is the program's own choice
};

// As the brokers are documented: "&&" shows as one "&".
const Listed Brokers[] = {
    {1, "A1 Financial", "A1 Financial"},
    {2, "A.B. Watley", "A.B.Watley"},
    {3, "Accutrade", "Accutrade"},
    {4, "AFTrader", "AFTrader"},
    {5, "American Express", "AMEX"},
    {6, "Ameritrade", "Ameritrade"},
    {7, "BidWell", "BidWell"},
    {8, "Brown && Company", "Brown Co."},
    {9, "Bull && Bear", "BullBear"},
    {10, "Charles Schwab", "Schwab"},
    {11, "CyberCorp", "CyberCorp"},
    {12, "Datek", "Datek"},
    {13, "DLJ Direct", "DLJ Direct"},
    {14, "Dreyfus", "Dreyfus"},
    {15, "Edward Jones", "Edward J."},
    {16, "ETrade (Australia)", "ETrade AU"},
    {17, "ETrade (Canada)", "ETrade CA"},
    {18, "ETrade (USA)", "ETrade"},
    {19, "Executioner", "Executioner"},
    {20, "Fidelity (Canada)", "Fidelity CA"},
    {21, "Fidelity (USA)", "Fidelity"},
    {22, "FirstTrade", "FirstTrade"},
    {23, "Freeman Welwood", "Freeman"},
    {24, "InvesNet (Canada)", "InvesNet"},
    {25, "InvestorLine (Canada)", "InvestorLine"},
    {26, "InvesTrade", "InvesTrade"},
    {27, "Jack White", "JackWhite"},
    {28, "JB Oxford", "JBOxford"},
    {29, "KeyTrade (Belgium)", "KeyTrade"},
    {30, "MBTrading", "MB Trading"},
    {31, "Merrill Lynch", "Merril"},
    {32, "Merrill Lynch Direct", "Lynch Direct"},
    {33, "Morgan Stanley Dean Witter", "MSDW"},
    {34, "Mr. Stock", "Mr.Stock"},
    {35, "My Discount Broker", "MyDiscBrk"},
    {36, "MyTrack", "MyTrack"},
    {37, "National Discount Brokers", "NDB"},
    {38, "Olde Discount", "Olde"},
    {39, "Quick && Reilly Online", "Q&&R Online"},
    {40, "Quick && Reilly's QuickWay Net", "QuickWay"},
    {41, "RJT", "RJT"},
    {42, "Royal Bank (Canada)", "RoyalBank"},
    {43, "Scott Trade", "ScotTrade"},
    {44, "Siebert", "Siebert"},
    {45, "SolomanSmithBarney", "SmithBarney"},
    {46, "SureTrade", "SureTrade"},
    {47, "Trading Direct", "TradeDirect"},
    {48, "Vanguard", "Vanguard"},
    {49, "WallStreetAccess", "WS Access"},
    {50, "Waterhouse Securities", "WaterHouse"},
    {51, "Waterhouse (Canada)", nullptr},
    {52, "Web Street", "Web Street"},
    {53, "WitCapital", "Wit Capital"},
};
} // namespace

/// The online-broker menu held against its documented list: 53 brokers with caption and short
/// label, the separator and the suggestion; addresses by their stored schemes and paths, and
/// moved by configuration.
class TestBrokerList : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }
    void brokersInOrder();
    void separatorAndSuggestionEndTheMenu();
    void waterhouseCanadaHasALabelOfItsOwn();
    void addressesKeepTheirSchemesAndPaths_data();
    void addressesKeepTheirSchemesAndPaths();
    void everyBrokerHasAWebAddress();
    void configuredAddressReplacesTheDefault();
    void labelShowsOneAmpersand();
};

void TestBrokerList::brokersInOrder() {
    const BrokerList &list = BrokerList::instance();
    QCOMPARE(list.menuName(), QString("mnuOLBrokers"));
    QCOMPARE(list.array(), QString("mnuOLBs"));
    QCOMPARE(list.entries().size(), 55);
    for (const Listed &broker : Brokers) {
        const BrokerEntry *entry = list.entry(broker.index);
        QVERIFY(entry);
        QCOMPARE(entry->index, broker.index);
        QCOMPARE(entry->kind, BrokerEntry::Kind::Broker);
        QCOMPARE(entry->caption, QString(broker.caption));
        if (broker.label)
            QCOMPARE(entry->label, QString(broker.label));
    }
    QCOMPARE(int(std::size(Brokers)), 53);
}

void TestBrokerList::separatorAndSuggestionEndTheMenu() {
    const BrokerList &list = BrokerList::instance();
    QCOMPARE(list.entry(54)->kind, BrokerEntry::Kind::Separator);
    const BrokerEntry *suggestion = list.entry(55);
    QCOMPARE(suggestion->kind, BrokerEntry::Kind::Suggestion);
    QCOMPARE(suggestion->caption, QString("Suggest a broker for this list !"));
    QCOMPARE(suggestion->address(), QString("mailto:brokers@tallyglass.example"));
    TestSupport::writeSitesJson(R"({"BrokerSuggestionMailbox": "desk@broker.test"})");
    QCOMPARE(suggestion->address(), QString("mailto:desk@broker.test"));
    QVERIFY(!list.entry(56));
    QVERIFY(!list.entry(0));
}

void TestBrokerList::waterhouseCanadaHasALabelOfItsOwn() {
    const BrokerList &list = BrokerList::instance();
    const QString label = list.entry(51)->label;
    QVERIFY(!label.isEmpty());
    QVERIFY(label != list.entry(50)->label);
    QVERIFY(label != list.entry(52)->label);
}

void TestBrokerList::addressesKeepTheirSchemesAndPaths_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("path");
    QTest::newRow("BidWell") << 7 << "https"
                             << "";
    QTest::newRow("RJT") << 41 << "https"
                         << "";
    QTest::newRow("SolomanSmithBarney") << 45 << "https"
                                        << "";
    QTest::newRow("SureTrade") << 46 << "https"
                               << "";
    QTest::newRow("AmericanExpress") << 5 << ""
                                     << "/direct/";
    QTest::newRow("MerrillLynch") << 31 << ""
                                  << "/?ml";
    QTest::newRow("RoyalBank") << 42 << ""
                               << "/index.html";
    QTest::newRow("Vanguard") << 48 << ""
                              << "/PRFL/DA";
}

void TestBrokerList::addressesKeepTheirSchemesAndPaths() {
    QFETCH(int, index);
    QFETCH(QString, scheme);
    QFETCH(QString, path);
    const QString address = BrokerList::instance().entry(index)->address();
    if (scheme.isEmpty())
        QVERIFY2(!address.contains("://"), qPrintable(address));
    else
        QVERIFY2(address.startsWith(scheme + "://"), qPrintable(address));
    if (!path.isEmpty())
        QVERIFY2(address.endsWith(path) && address.indexOf('/') == address.size() - path.size(),
                 qPrintable(address));
}

void TestBrokerList::everyBrokerHasAWebAddress() {
    const QList<int> secure = {7, 41, 45, 46};
    for (const BrokerEntry &entry : BrokerList::instance().entries()) {
        if (entry.kind != BrokerEntry::Kind::Broker)
            continue;
        const QString address = entry.address();
        const QUrl url(address.contains("://") ? address : "http://" + address);
        QVERIFY2(url.isValid() && url.host().contains('.'), qPrintable(address));
        QCOMPARE(address.startsWith("https://"), secure.contains(entry.index));
    }
}

void TestBrokerList::configuredAddressReplacesTheDefault() {
    const BrokerEntry *schwab = BrokerList::instance().entry(10);
    QCOMPARE(schwab->address(), QString("www.schwab.com"));
    TestSupport::writeSitesJson(R"({"Broker.10": "127.0.0.1:8123/schwab"})");
    QCOMPARE(schwab->address(), QString("127.0.0.1:8123/schwab"));
    QCOMPARE(BrokerList::instance().entry(12)->address(), QString("www.datek.com"));
}

void TestBrokerList::labelShowsOneAmpersand() {
    QCOMPARE(BrokerList::instance().entry(39)->labelText(), QString("Q&R Online"));
    QCOMPARE(BrokerList::instance().entry(10)->labelText(), QString("Schwab"));
}

TALLYGLASS_CORE_TEST_MAIN(TestBrokerList)
#include "tst_brokerlist.moc"
