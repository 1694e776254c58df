#include "testmain.h"

#include "base/jsonresource.h"
#include "links/linkcatalogue.h"
#include "menus/brokerlist.h"
#include "menus/sitemenucatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

Q_DECLARE_METATYPE(LinkTrait)

namespace {

QJsonObject readTable(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseJsonObject(file.readAll());
}

QList<int> indices(std::initializer_list<std::pair<int, int>> ranges) {
    QList<int> list;
    for (const auto &[first, last] : ranges)
        for (int index = first; index <= last; ++index)
            list.append(index);
    return list;
}

QStringList placeholderNames(const QString &text) {
    QStringList names;
    static const QRegularExpression placeholder(R"(\{([^{}]*)\})");
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        names.append(match.captured(1));
    return names;
}

/// Every menu object of the site-menu table, submenus included, parents first.
QList<QJsonObject> siteMenuObjects() {
    QList<QJsonObject> pending;
    for (const QJsonValue &menu : readTable(":/menus/sitemenus.json")["menus"].toArray())
        pending.append(menu.toObject());
    QList<QJsonObject> all;
    while (!pending.isEmpty()) {
        const QJsonObject menu = pending.takeFirst();
        all.append(menu);
        for (const QJsonValue &item : menu["items"].toArray())
            if (item.toObject().contains("submenu"))
                pending.append(item["submenu"].toObject());
    }
    return all;
}

} // namespace

class TestBundledTables : public QObject {
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void linkIndicesUnique();
    void colourCodesUnique();
    void siteNamesUnique();
    void linkKindsKnown();
    void linkTagsAreColourGroups();
    void linkPlaceholdersResolve();
    void linkHostNamesNameLinks();
    void linkTraitsKnown();
    void linkTraitsFollowIndexLists_data();
    void linkTraitsFollowIndexLists();
    void siteMenuNamesUnique();
    void siteMenuRulesKnown();
    void siteMenusAndTheirLinksNameEachOther();
    void siteMenuPlaceholdersResolve();
    void menuConfigurationNamesNameItems();
    void brokerEntriesComplete();
};

void TestBundledTables::parses_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("LinkCatalogue") << ":/links/linkcatalogue.json";
    QTest::newRow("ColourGroups") << ":/colours/colourgroups.json";
    QTest::newRow("Sites") << ":/data/sites.json";
    QTest::newRow("SiteMenus") << ":/menus/sitemenus.json";
    QTest::newRow("Brokers") << ":/menus/brokers.json";
}

void TestBundledTables::parses() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QString error;
    const QJsonObject table = parseJsonObject(file.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(path + ": " + error));
    QVERIFY(!table.isEmpty());
}

void TestBundledTables::linkIndicesUnique() {
    const QJsonObject table = readTable(":/links/linkcatalogue.json");
    const QJsonObject slotRange = table["customSlots"].toObject();
    const int firstSlot = slotRange["first"].toInt(-1);
    const int lastSlot = slotRange["last"].toInt(-1);
    QCOMPARE(firstSlot, LinkCatalogue::FirstCustomSlot);
    QCOMPARE(lastSlot, LinkCatalogue::LastCustomSlot);

    QSet<int> seen;
    for (const QJsonValue &value : table["links"].toArray()) {
        const int index = value["index"].toInt(-1);
        QVERIFY2(index >= 0 && index <= 225, qPrintable(QString::number(index)));
        QVERIFY2(index < firstSlot || index > lastSlot, qPrintable(QString::number(index)));
        QVERIFY2(!seen.contains(index), qPrintable(QString::number(index)));
        seen.insert(index);
    }
}

void TestBundledTables::colourCodesUnique() {
    QSet<QString> seen;
    for (const QJsonValue &value : readTable(":/colours/colourgroups.json")["groups"].toArray()) {
        const QString code = value["code"].toString();
        QVERIFY2(!code.isEmpty() && !seen.contains(code), qPrintable(code));
        seen.insert(code);
    }
    QVERIFY(!seen.isEmpty());
}

// A repeated member name parses without error, the later value silently replacing the earlier,
// so the names are counted in the text itself.
void TestBundledTables::siteNamesUnique() {
    QFile file(":/data/sites.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression member(R"re(^\s*"([^"]+)"\s*:)re",
                                           QRegularExpression::MultilineOption);
    QStringList names;
    for (const QRegularExpressionMatch &match : member.globalMatch(text))
        names.append(match.captured(1));
    names.sort();
    for (int i = 1; i < names.size(); ++i)
        QVERIFY2(names[i] != names[i - 1], qPrintable(names[i]));
    QCOMPARE(names.size(), parseJsonObject(text.toUtf8()).size());
}

void TestBundledTables::linkKindsKnown() {
    const QJsonObject table = readTable(":/links/linkcatalogue.json");
    LinkKind kind;
    for (const QJsonValue &value : table["links"].toArray())
        QVERIFY2(LinkCatalogue::kindFromName(value["kind"].toString(), &kind),
                 qPrintable(value["kind"].toString()));
    QVERIFY(LinkCatalogue::kindFromName(table["customSlots"]["kind"].toString(), &kind));
    QCOMPARE(kind, LinkKind::CustomSlot);
}

void TestBundledTables::linkTagsAreColourGroups() {
    QSet<QString> codes;
    for (const QJsonValue &value : readTable(":/colours/colourgroups.json")["groups"].toArray())
        codes.insert(value["code"].toString());
    for (const QJsonValue &value : readTable(":/links/linkcatalogue.json")["links"].toArray()) {
        const QString tag = value["tag"].toString();
        QVERIFY2(tag.isEmpty() || codes.contains(tag), qPrintable(tag));
    }
}

void TestBundledTables::linkPlaceholdersResolve() {
    const QJsonObject sites = readTable(":/data/sites.json");
    const QSet<QString> perClick = {
        "UpperTicker", "LowerTicker", "FirstLetter", "PrevMonthFirstDay",
        "Month2",      "Day2",        "Year4"};
    for (const QJsonValue &value : readTable(":/links/linkcatalogue.json")["links"].toArray()) {
        const QString index = QString::number(value["index"].toInt());
        for (const QString &name : placeholderNames(value["host"].toString()))
            QVERIFY2(sites.contains(name), qPrintable(index + ": " + name));
        for (const QString &name : placeholderNames(value["path"].toString()))
            QVERIFY2(perClick.contains(name) || sites.contains(name),
                     qPrintable(index + ": " + name));
    }
}

void TestBundledTables::linkHostNamesNameLinks() {
    const QJsonObject sites = readTable(":/data/sites.json");
    for (const QString &name : sites.keys()) {
        if (!name.startsWith("LinkHost."))
            continue;
        bool number = false;
        const int index = name.mid(9).toInt(&number);
        QVERIFY2(number && LinkCatalogue::instance().entry(index), qPrintable(name));
    }
}

void TestBundledTables::linkTraitsKnown() {
    for (const QJsonValue &value : readTable(":/links/linkcatalogue.json")["links"].toArray()) {
        const QString index = QString::number(value["index"].toInt());
        QStringList seen;
        LinkTrait trait;
        for (const QJsonValue &name : value["traits"].toArray()) {
            QVERIFY2(LinkCatalogue::traitFromName(name.toString(), &trait),
                     qPrintable(index + ": " + name.toString()));
            QVERIFY2(!seen.contains(name.toString()), qPrintable(index + ": " + name.toString()));
            seen.append(name.toString());
        }
    }
}

void TestBundledTables::linkTraitsFollowIndexLists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<LinkTrait>("trait");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("NeedsTicker")
        << "needsTicker" << LinkTrait::NeedsTicker
        << indices({{1, 4},     {6, 6},     {11, 16},   {21, 21},   {26, 26},   {28, 30},
                    {32, 35},   {37, 39},   {42, 42},   {47, 47},   {55, 60},   {62, 62},
                    {64, 64},   {67, 68},   {70, 71},   {74, 77},   {79, 79},   {82, 82},
                    {86, 86},   {91, 91},   {94, 96},   {98, 99},   {172, 179}, {181, 182},
                    {185, 185}, {188, 188}, {190, 192}, {194, 198}, {207, 207}, {210, 210},
                    {212, 212}, {214, 216}, {218, 221}, {223, 223}, {225, 225}});
    QTest::newRow("KeepsNormalPointer")
        << "keepsNormalPointer" << LinkTrait::KeepsNormalPointer
        << QList<int>{4,  5,  9,  14, 17, 22, 23, 24, 25, 27, 31, 36,  39,  40,  45,  49,  51, 54,
                      61, 62, 65, 66, 69, 72, 73, 78, 81, 92, 97, 171, 180, 186, 189, 193, 221};
    QTest::newRow("KeepsPageLoading")
        << "keepsPageLoading" << LinkTrait::KeepsPageLoading << QList<int>{45, 61, 66, 87, 90, 92};
    // Navigate too: its dialog sets the title only when it opens an address.
    QTest::newRow("KeepsTitle") << "keepsTitle" << LinkTrait::KeepsTitle
                                << QList<int>{0, 19, 20, 43, 45, 61, 80, 92, 100};
    QTest::newRow("KeepsBrokerInFront") << "keepsBrokerInFront" << LinkTrait::KeepsBrokerInFront
                                        << QList<int>{0, 19, 20, 43, 45, 66, 87, 90, 92, 100};
    QTest::newRow("IgnoresRightButton") << "ignoresRightButton" << LinkTrait::IgnoresRightButton
                                        << QList<int>{0, 19, 20, 43, 45, 66, 92, 100};
}

// Both the rows of the table and the entries read from it, so a misspelt index or trait fails.
void TestBundledTables::linkTraitsFollowIndexLists() {
    QFETCH(QString, name);
    QFETCH(LinkTrait, trait);
    QFETCH(QList<int>, expected);

    QList<int> rows;
    for (const QJsonValue &value : readTable(":/links/linkcatalogue.json")["links"].toArray())
        if (value["traits"].toArray().contains(name))
            rows.append(value["index"].toInt());
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, expected);

    QList<int> entries;
    for (int index = -1; index <= LinkCatalogue::HighestIndex + 1; ++index)
        if (LinkCatalogue::has(index, trait))
            entries.append(index);
    QCOMPARE(entries, expected);
}

void TestBundledTables::siteMenuNamesUnique() {
    QSet<QString> names;
    for (const QJsonObject &menu : siteMenuObjects()) {
        QStringList own = {menu["name"].toString(), menu["array"].toString()};
        for (const QJsonValue &item : menu["items"].toArray())
            own.append(item["name"].toString());
        for (const QString &name : own) {
            if (name.isEmpty())
                continue;
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        // Indices given in the table only ever skip forward.
        int index = 0;
        for (const QJsonValue &item : menu["items"].toArray()) {
            const int next = item["index"].toInt(index + 1);
            QVERIFY2(next > index, qPrintable(menu["array"].toString()));
            index = next;
        }
    }
    QVERIFY(!names.contains(BrokerList::instance().menuName()));
    QVERIFY(!names.contains(BrokerList::instance().array()));
}

void TestBundledTables::siteMenuRulesKnown() {
    AddressRule rule;
    for (const QJsonObject &menu : siteMenuObjects()) {
        const QString where = menu["name"].toString() + menu["array"].toString();
        if (menu.contains("rule"))
            QVERIFY2(SiteMenuCatalogue::ruleFromName(menu["rule"].toString(), &rule),
                     qPrintable(where));
        // Items of their own are an array with a rule, or single entries with names.
        for (const QJsonValue &item : menu["items"].toArray())
            if (!item.toObject().contains("submenu"))
                QVERIFY2(menu.contains("rule") &&
                             (menu.contains("array") || item.toObject().contains("name")),
                         qPrintable(where));
        const QString ticker = menu["ticker"].toString();
        QVERIFY2(ticker.isEmpty() || ticker == "lower" || ticker == "listed", qPrintable(where));
        QCOMPARE(menu.contains("placeholder"), ticker == "lower");
    }
}

void TestBundledTables::siteMenusAndTheirLinksNameEachOther() {
    const SiteMenuCatalogue &catalogue = SiteMenuCatalogue::instance();
    for (const SiteMenu *menu : catalogue.topLevelMenus()) {
        const LinkEntry *link = LinkCatalogue::instance().entry(menu->link);
        QVERIFY2(link && link->kind == LinkKind::MenuOpener && link->menu == menu->name,
                 qPrintable(menu->name));
    }
    // Every menu opener pops up a site menu, at any level, or the new-sites menu.
    for (const LinkEntry *link : LinkCatalogue::instance().entries())
        if (link->kind == LinkKind::MenuOpener)
            QVERIFY2(catalogue.menu(link->menu) || link->menu == "mnuNewSites",
                     qPrintable(link->menu));
}

// Each template holds what its array puts in: the ticker in ticker menus, the item's code
// where it has one, and otherwise only configuration names.
void TestBundledTables::siteMenuPlaceholdersResolve() {
    const QJsonObject sites = readTable(":/data/sites.json");
    for (const QJsonObject &menu : siteMenuObjects()) {
        const bool tickerMenu = menu.contains("ticker");
        for (const QJsonValue &value : menu["items"].toArray()) {
            const QJsonObject item = value.toObject();
            if (item.contains("submenu") || item["caption"] == "-")
                continue;
            const QString where = menu["array"].toString() + ": " + item["caption"].toString();
            const QString text = item.contains("address")
                                     ? item["address"].toString()
                                     : item["host"].toString(menu["host"].toString()) +
                                           item["path"].toString(menu["path"].toString());
            QVERIFY2(!text.isEmpty(), qPrintable(where));
            const QStringList names = placeholderNames(text);
            QCOMPARE(names.contains("ticker"), tickerMenu);
            QCOMPARE(names.contains("code"), item.contains("code"));
            for (const QString &name : names)
                QVERIFY2(name == "ticker" || name == "code" || sites.contains(name),
                         qPrintable(where + ": " + name));
        }
    }
}

// A moved host or address in the shipped configuration must name a menu array or item.
void TestBundledTables::menuConfigurationNamesNameItems() {
    const SiteMenuCatalogue &catalogue = SiteMenuCatalogue::instance();
    QSet<QString> known;
    for (const SiteMenu *menu : catalogue.allMenus()) {
        known.insert(menu->hostConfigName());
        for (const SiteMenuItem &item : menu->items)
            if (item.kind == SiteMenuItem::Kind::Site)
                known.insert(item.itemConfigName());
    }
    for (const BrokerEntry &entry : BrokerList::instance().entries())
        known.insert(QString("Broker.%1").arg(entry.index));
    for (const QString &name : readTable(":/data/sites.json").keys())
        if (name.startsWith("MenuHost.") || name.startsWith("MenuItem.") ||
            name.startsWith("Broker."))
            QVERIFY2(known.contains(name), qPrintable(name));
}

void TestBundledTables::brokerEntriesComplete() {
    const QJsonObject sites = readTable(":/data/sites.json");
    int brokers = 0;
    for (const BrokerEntry &entry : BrokerList::instance().entries()) {
        QVERIFY(!entry.caption.isEmpty());
        switch (entry.kind) {
        case BrokerEntry::Kind::Broker:
            ++brokers;
            QVERIFY2(!entry.label.isEmpty() && !entry.defaultAddress.isEmpty(),
                     qPrintable(entry.caption));
            break;
        case BrokerEntry::Kind::Suggestion:
            QVERIFY2(sites.contains(entry.mailboxName), qPrintable(entry.mailboxName));
            break;
        case BrokerEntry::Kind::Separator:
            break;
        }
    }
    QCOMPARE(brokers, 53);
}

TALLYGLASS_CORE_TEST_MAIN(TestBundledTables)
#include "tst_bundledtables.moc"
