#include "testmain.h"

#include "links/linkcatalogue.h"

#include <QMap>
#include <QSet>

using Captions = QMap<int, QString>;
using Indices = QList<int>;
Q_DECLARE_METATYPE(LinkKind)

namespace {

Indices range(int first, int last) {
    Indices list;
    for (int index = first; index <= last; ++index)
        list.append(index);
    return list;
}

// Built-in labels that hold a caption (not commands, not custom slots).
QList<const LinkEntry *> captionedBuiltIns() {
    QList<const LinkEntry *> list;
    for (const LinkEntry *entry : LinkCatalogue::instance().entries())
        if (entry->kind != LinkKind::Command && entry->kind != LinkKind::CustomSlot)
            list.append(entry);
    return list;
}

const Indices UpperTickerPages = {11,  15,  26,  30,  34,  35,  42,  55,  56,  60,  64,  67,
                                  68,  71,  74,  75,  79,  82,  86,  91,  94,  172, 176, 181,
                                  182, 185, 191, 194, 197, 212, 214, 218, 219, 220};
const Indices LowerTickerPages = {1,   2,   3,   12,  13,  16,  21,  29,  32,  33,
                                  37,  38,  47,  57,  58,  59,  70,  76,  77,  95,
                                  96,  98,  99,  173, 174, 177, 178, 179, 188, 190,
                                  192, 195, 196, 198, 207, 210, 215, 216, 223, 225};
const Indices MenuOpeners = {4,  5,  9,  14, 17, 22, 23, 24, 25, 31,  36,  39,  40,  49,  51,
                             54, 62, 65, 69, 72, 73, 78, 81, 97, 171, 180, 186, 189, 193, 221};

bool isMenuOpener(int index) {
    return MenuOpeners.contains(index);
}

} // namespace

class TestLinkCatalogue : public QObject {
    Q_OBJECT
private slots:
    void colourGroups_data();
    void colourGroups();
    void kinds_data();
    void kinds();
    void unlabelledIndices_data();
    void unlabelledIndices();
    void entriesAscending();
    void menus();
    void labelTexts_data();
    void labelTexts();
    void everyCaptionedLabelHasTip();
    void tickerCase_data();
    void tickerCase();
    void firstLetterFolders();
    void templatesOfKind();
    void tickerLinks();
    void normalPointer();
    void customSlots();
    void namedIndices();
};

void TestLinkCatalogue::colourGroups_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<Captions>("labels");

    QTest::newRow("MB") << "MB"
                        << Captions{{1, "YH"},   {2, "SI"},      {21, "All"},   {68, "Fool"},
                                    {71, "All"}, {79, "FreeRT"}, {91, "RBull"}, {194, "QR&D"}};
    QTest::newRow("CQ") << "CQ"
                        << Captions{
                               {3, "Y!"},         {4, "BIG"},     {6, "3S"},      {11, "HV"},
                               {12, "FW"},        {14, "WSC"},    {26, "TIN"},    {32, "Quick"},
                               {34, "Fool"},      {35, "Flex"},   {42, "Sheet"},  {47, "P"},
                               {55, "Option"},    {56, "Live"},   {60, "GOI"},    {62, "SI"},
                               {64, "Consult"},   {67, "Sleuth"}, {70, "Clear"},  {82, "Short"},
                               {86, "AOL"},       {94, "I-Chrt"}, {95, "UD"},     {96, "PC"},
                               {98, "MSN"},       {99, "BChart"}, {172, "Smart"}, {173, "411"},
                               {174, "EPS"},      {175, "4L"},    {176, "Whisp"}, {177, "R"},
                               {178, "Analysts"}, {179, "Chain"}, {181, "IW"},    {182, "TPM"},
                               {185, "LYC"},      {188, "MN"},    {192, "IT"},    {197, "Eval"},
                               {198, "NMSV"},     {210, "SC"},    {216, "Pred"},  {225, "WISI"}};
    QTest::newRow("RTS") << "RTS" << Captions{{5, "Screen"},
                                              {7, "SEC"},
                                              {9, "After Hours"},
                                              {10, "Breaks"},
                                              {22, "P's, T's & R's"},
                                              {23, "Penny"},
                                              {25, "UD"},
                                              {41, "R Bull"},
                                              {44, "CNNfn"},
                                              {46, "CBS"},
                                              {48, "Active"},
                                              {52, "Ind Analysis"},
                                              {53, "CNET"},
                                              {54, "Movers"},
                                              {72, "PreOpen"},
                                              {83, "ABC"},
                                              {84, "CNBC"},
                                              {85, "Smart"},
                                              {88, "Hoov"},
                                              {89, "Datek Stream"},
                                              {93, "Halt"},
                                              {184, "Quick"},
                                              {187, "MNP"},
                                              {199, "%L"},
                                              {200, "%W"},
                                              {201, "Lo"},
                                              {202, "YL"},
                                              {203, "Hi"},
                                              {204, "$L"},
                                              {205, "$W"},
                                              {206, "YH"},
                                              {208, "Vol"},
                                              {209, "Wide"},
                                              {213, "Optns"},
                                              {217, "Brth"}};
    QTest::newRow("NR") << "NR" << Captions{{13, "WSRN"},    {15, "Zacks"},    {16, "JQ"},
                                            {29, "Ask"},     {33, "Edgar"},    {37, "Inside"},
                                            {38, "Y! News"}, {39, "Hist"},     {57, "Trans"},
                                            {58, "Split"},   {74, "Comp"},     {75, "Compare"},
                                            {76, "Alert"},   {77, "Institut"}, {191, "Comtex"},
                                            {195, "Reese"},  {196, "sXer"},    {207, "Div"},
                                            {212, "VC"},     {214, "IEx"},     {215, "Powerize"},
                                            {219, "Mtx"},    {220, "24"},      {221, "Above"},
                                            {223, "10k"}};
    QTest::newRow("TLB") << "TLB"
                         << Captions{{17, "IPO"},
                                     {18, "Small Cap"},
                                     {24, "Reference"},
                                     {31, "Earnings"},
                                     {36, "S&P"},
                                     {40, "DayTrade"},
                                     {49, "Indices"},
                                     {50, "Bloom"},
                                     {51, "Discussion"},
                                     {63, "Dismal"},
                                     {65, "Mega Links"},
                                     {69, "News"},
                                     {73, "By Industry"},
                                     {78, "Calendar"},
                                     {97, "Global"},
                                     {171, "Bond & Fund"},
                                     {180, "Personal Finance"},
                                     {189, "Option & Future"},
                                     {193, "A/V"}};
    QTest::newRow("WSR") << "WSR"
                         << Captions{{28, "Site"},  {30, "FreeRT"},     {59, "BullRT"}, {61, "Wiz"},
                                     {190, "Isld"}, {211, "MultiLink"}, {218, "NAH"}};
    QTest::newRow("NT") << "NT" << Captions{{80, "Navigate"}, {81, "Search"}};
    QTest::newRow("PN") << "PN" << Captions{{27, "Query Portfolio"}};
    QTest::newRow("BRK") << "BRK" << Captions{{87, "< Set Broker >"}, {90, "< Set Broker >"}};
    QTest::newRow("NoTag") << ""
                           << Captions{{45, "Reminders"},
                                       {66, "Setup--Help"},
                                       {92, "Calculator"},
                                       {186, "New Sites"}};
}

void TestLinkCatalogue::colourGroups() {
    QFETCH(QString, tag);
    QFETCH(Captions, labels);

    Captions found;
    for (const LinkEntry *entry : captionedBuiltIns())
        if (entry->tag == tag)
            found.insert(entry->index, entry->caption);
    QCOMPARE(found, labels);
}

void TestLinkCatalogue::kinds_data() {
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<Indices>("indices");
    QTest::addColumn<int>("count");

    Indices tickerPages = UpperTickerPages + LowerTickerPages;
    std::sort(tickerPages.begin(), tickerPages.end());
    Indices fixedPages = {7,  10, 18, 41, 44, 46, 48, 50,  52, 53,
                          63, 83, 84, 85, 88, 89, 93, 184, 187};
    fixedPages += range(199, 206) + Indices{208, 209, 213, 217};

    QTest::newRow("TickerPages") << LinkKind::TickerPage << tickerPages << 74;
    QTest::newRow("FixedPages") << LinkKind::FixedPage << fixedPages << 31;
    QTest::newRow("MenuOpeners") << LinkKind::MenuOpener << MenuOpeners << 30;
    QTest::newRow("Dialogs") << LinkKind::Dialog << Indices{45, 61, 66, 80, 92} << 5;
    QTest::newRow("ChartPages") << LinkKind::ChartPage << Indices{6, 175} << 2;
    QTest::newRow("Special") << LinkKind::Special << Indices{27, 28, 87, 90, 211} << 5;
    QTest::newRow("Commands") << LinkKind::Command << Indices{0, 19, 20, 43, 100, 222} << 6;
    QTest::newRow("CustomSlots") << LinkKind::CustomSlot << range(101, 170) << 70;
}

void TestLinkCatalogue::kinds() {
    QFETCH(LinkKind, kind);
    QFETCH(Indices, indices);
    QFETCH(int, count);

    QCOMPARE(indices.size(), count);
    Indices found;
    for (const LinkEntry *entry : LinkCatalogue::instance().entries())
        if (entry->kind == kind)
            found.append(entry->index);
    QCOMPARE(found, indices);
}

void TestLinkCatalogue::unlabelledIndices_data() {
    QTest::addColumn<int>("index");
    for (int index : {8, 183, 224, -1, 226})
        QTest::addRow("%d", index) << index;
}

void TestLinkCatalogue::unlabelledIndices() {
    QFETCH(int, index);
    QCOMPARE(LinkCatalogue::instance().entry(index), nullptr);
}

void TestLinkCatalogue::entriesAscending() {
    const QList<const LinkEntry *> entries = LinkCatalogue::instance().entries();
    QCOMPARE(captionedBuiltIns().size(), 147);
    for (int i = 1; i < entries.size(); ++i)
        QVERIFY(entries[i - 1]->index < entries[i]->index);
    for (const LinkEntry *entry : entries)
        QCOMPARE(LinkCatalogue::instance().entry(entry->index), entry);
}

void TestLinkCatalogue::menus() {
    const QMap<int, QString> expected = {
        {4, "mnuBigchart"},  {5, "mnuScreeners"},  {9, "mnuAfterHour"},  {14, "mnuWSCity"},
        {17, "mnuIPOs"},     {22, "mnuTipz"},      {23, "mnuPenny"},     {24, "mnuReference"},
        {25, "mnuUpDn"},     {31, "mnuEarn"},      {36, "mnuSPPW"},      {39, "mnuHisty"},
        {40, "mnuDayTrade"}, {49, "mnuIndices"},   {51, "mnuCBrds"},     {54, "mnuHot"},
        {62, "mnuIQC"},      {65, "mnuMegaLinks"}, {69, "mnuComment"},   {72, "mnuBeforeBell"},
        {73, "mnuByInd"},    {78, "mnuCalendars"}, {81, "mnuSrchWeb"},   {97, "mnuGlobalMkt"},
        {171, "mnuBF"},      {180, "mnuPF"},       {186, "mnuNewSites"}, {189, "mnuOandF"},
        {193, "mnuAVLinks"}, {221, "mnuAbove"}};
    QMap<int, QString> found;
    for (const LinkEntry *entry : LinkCatalogue::instance().entries())
        if (!entry->menu.isEmpty())
            found.insert(entry->index, entry->menu);
    QCOMPARE(found, expected);
}

void TestLinkCatalogue::labelTexts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("role");

    QTest::newRow("Screen") << 5 << "Screen"
                            << "Stock Screening Tools"
                            << "";
    QTest::newRow("Quote") << 3 << "Y!"
                           << "Full Yahoo! Quote"
                           << "";
    QTest::newRow("SmallCharts") << 6 << "3S"
                                 << "3 small Yahoo! charts"
                                 << "";
    QTest::newRow("LargeCharts") << 175 << "4L"
                                 << "4 large Yahoo! charts"
                                 << "";
    QTest::newRow("MultiLink") << 211 << "MultiLink"
                               << "Create a Multi Link"
                               << "";
    QTest::newRow("Navigate") << 80 << "Navigate"
                              << "Navigate to a specified web site."
                              << "";
    QTest::newRow("SearchKeepsTrailingBlank") << 81 << "Search"
                                              << "Search the Web "
                                              << "";
    QTest::newRow("NewSites") << 186 << "New Sites"
                              << "Great New Sites !"
                              << "";
    QTest::newRow("Wizard") << 61 << "Wiz"
                            << "Launch a Watch Wizard"
                            << "";
    QTest::newRow("Reminders") << 45 << "Reminders"
                               << "Daily Reminders"
                               << "";
    QTest::newRow("SetupShowsOneAmpersand") << 66 << "Setup--Help"
                                            << "Setup & Help"
                                            << "";
    QTest::newRow("Refresh") << 0 << ""
                             << ""
                             << "Refresh";
    QTest::newRow("Back") << 19 << ""
                          << ""
                          << "Navigate Backward";
    QTest::newRow("Forward") << 20 << ""
                             << ""
                             << "Navigate Foreward";
    QTest::newRow("Copy") << 43 << ""
                          << ""
                          << "Copy the URL of this web page";
    QTest::newRow("Stop") << 100 << ""
                          << ""
                          << "Stop Navigation";
    QTest::newRow("Help") << 222 << ""
                          << ""
                          << "Browser Help";
}

void TestLinkCatalogue::labelTexts() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QFETCH(QString, role);
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    QVERIFY(entry);
    QCOMPARE(entry->caption, caption);
    QCOMPARE(entry->tip, tip);
    QCOMPARE(entry->roleName, role);
}

void TestLinkCatalogue::everyCaptionedLabelHasTip() {
    for (const LinkEntry *entry : captionedBuiltIns())
        QVERIFY2(!entry->tip.trimmed().isEmpty(), qPrintable(QString::number(entry->index)));
}

void TestLinkCatalogue::tickerCase_data() {
    QTest::addColumn<Indices>("indices");
    QTest::addColumn<QString>("needed");
    QTest::addColumn<QString>("other");
    QTest::newRow("UpperCase") << UpperTickerPages << "{UpperTicker}"
                               << "{LowerTicker}";
    QTest::newRow("LowerCase") << LowerTickerPages << "{LowerTicker}"
                               << "{UpperTicker}";
}

void TestLinkCatalogue::tickerCase() {
    QFETCH(Indices, indices);
    QFETCH(QString, needed);
    QFETCH(QString, other);
    for (int index : indices) {
        const QString path = LinkCatalogue::instance().entry(index)->pathTemplate;
        QVERIFY2(path.contains(needed) && !path.contains(other), qPrintable(path));
    }
}

void TestLinkCatalogue::firstLetterFolders() {
    Indices found;
    for (const LinkEntry *entry : LinkCatalogue::instance().entries())
        if (entry->pathTemplate.contains("/{FirstLetter}/{LowerTicker}.html"))
            found.append(entry->index);
    QCOMPARE(found, (Indices{38, 47, 77, 95, 177}));
}

void TestLinkCatalogue::templatesOfKind() {
    for (const LinkEntry *entry : LinkCatalogue::instance().entries()) {
        const QByteArray where = QByteArray::number(entry->index);
        const bool page = entry->kind == LinkKind::TickerPage || entry->kind == LinkKind::FixedPage;
        if (!page) {
            QVERIFY2(entry->pathTemplate.isEmpty(), where);
            continue;
        }
        QVERIFY2(!entry->defaultHost.isEmpty(), where);
        QVERIFY2(entry->pathTemplate.startsWith('/'), where);
        const bool holdsTicker = entry->pathTemplate.contains("Ticker}") ||
                                 entry->pathTemplate.contains("{FirstLetter}");
        QCOMPARE(holdsTicker, entry->kind == LinkKind::TickerPage);
    }
}

// The ticker links are the ticker and chart pages, the company-site link and the five menu
// openers whose menus hold ticker pages.
void TestLinkCatalogue::tickerLinks() {
    const QSet<int> tickerMenus = {4, 14, 39, 62, 221};
    for (int index = -1; index <= 226; ++index) {
        const LinkEntry *entry = LinkCatalogue::instance().entry(index);
        const bool expected =
            entry && (entry->kind == LinkKind::TickerPage || entry->kind == LinkKind::ChartPage ||
                      index == 28 || tickerMenus.contains(index));
        QVERIFY2(LinkCatalogue::isTickerLink(index) == expected,
                 qPrintable(QString::number(index)));
    }
}

// The normal pointer stays for every menu opener, Query Portfolio and the dialogs other than
// Navigate.
void TestLinkCatalogue::normalPointer() {
    const QSet<int> others = {27, 45, 61, 66, 92};
    for (int index = -1; index <= 226; ++index) {
        const bool expected = isMenuOpener(index) || others.contains(index);
        QVERIFY2(LinkCatalogue::has(index, LinkTrait::KeepsNormalPointer) == expected,
                 qPrintable(QString::number(index)));
    }
}

void TestLinkCatalogue::customSlots() {
    for (int index = -1; index <= 226; ++index) {
        const LinkEntry *entry = LinkCatalogue::instance().entry(index);
        const bool slot = entry && entry->kind == LinkKind::CustomSlot;
        QCOMPARE(LinkCatalogue::isCustomSlot(index), slot);
        if (slot) {
            QCOMPARE(entry->caption, QString("< Custom >"));
            QVERIFY(entry->tag.isEmpty());
        }
    }
    QVERIFY(!LinkCatalogue::isCustomSlot(100));
    QVERIFY(LinkCatalogue::isCustomSlot(101));
    QVERIFY(LinkCatalogue::isCustomSlot(170));
    QVERIFY(!LinkCatalogue::isCustomSlot(171));
}

// The indices the code acts on by name are the labels they stand for.
void TestLinkCatalogue::namedIndices() {
    QCOMPARE(LinkCatalogue::instance().entry(LinkCatalogue::Navigate)->caption,
             QString("Navigate"));
    QCOMPARE(LinkCatalogue::instance().entry(LinkCatalogue::MultiLink)->caption,
             QString("MultiLink"));
    QSet<int> brokerSlots;
    for (int index = -1; index <= 226; ++index)
        if (LinkCatalogue::isBrokerSlot(index))
            brokerSlots.insert(index);
    QCOMPARE(brokerSlots, (QSet<int>{87, 90}));
    for (int slot : LinkCatalogue::BrokerSlots)
        QCOMPARE(LinkCatalogue::instance().entry(slot)->tag, QString("BRK"));
}

TALLYGLASS_CORE_TEST_MAIN(TestLinkCatalogue)
#include "tst_linkcatalogue.moc"
