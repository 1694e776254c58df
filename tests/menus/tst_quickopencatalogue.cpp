/*
 * Runs typed queries against the real catalogue rather than invented captions. init stores one
 * custom link and builds the entry list anew before each data row; firstEntry then ranks that list
 * with a given usage history, while the other tests look into it directly. Entries are known by
 * keys such as link:3, menu:mnuBChart(10) and broker:10, and the same keys name them in the usage
 * history.
 */
#include "testmain.h"

#include "base/settingsstore.h"
#include "links/customlink.h"
#include "links/quickopenranker.h"
#include "links/quickopenusage.h"
#include "menus/quickopencatalogue.h"

#include <QDateTime>

/// Queries typed into the quick-open box over the real link catalogue, site menus, broker list
/// and a defined custom link, and the entries they bring first.
class QuickOpenCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstEntry_data();
    void firstEntry();
    void everyKindIsOffered_data();
    void everyKindIsOffered();
    void emptyCustomSlotsAndSubmenuHeadsAreLeftOut();

private:
    // Filled by init; the tests only read it.
    QList<QuickOpenEntry> entries;
};

void QuickOpenCatalogueTest::init() {
    TestSupport::freshHome();
    CustomLink custom;
    custom.title = "MyQuote";
    custom.address = "quotes.example/q?s=UCASETICK";
    // The link has to be stored in slot 105 before entries() is called, or the catalogue would be
    // built without link:105.
    custom.store(105);
    entries = QuickOpenCatalogue::entries();
}

// The opened column lists the keys used beforehand, oldest first. An empty key means that the
// query must find nothing.
void QuickOpenCatalogueTest::firstEntry_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");

    const QString bigChartsYear = "Charting/Quotes \u203A BIG \u203A 1-Year";
    QTest::newRow("InitialsOfMenuAndPeriod")
        << "bc 1y" << QStringList() << "menu:mnuBChart(10)" << bigChartsYear;
    QTest::newRow("WordsInAnyOrder")
        << "1y bigch" << QStringList() << "menu:mnuBChart(10)" << bigChartsYear;
    QTest::newRow("UpperCase") << "BC 1Y" << QStringList() << "menu:mnuBChart(10)" << bigChartsYear;
    QTest::newRow("ToolByPartOfItsName") << "remind" << QStringList() << "link:45"
                                         << "Tools \u203A Daily Reminders";
    QTest::newRow("CaptionItselfFirst") << "y!" << QStringList() << "link:3"
                                        << "Charting/Quotes \u203A Y!";
    QTest::newRow("BrokerByName") << "schwab" << QStringList() << "broker:10"
                                  << "Brokers \u203A Charles Schwab";
    QTest::newRow("DefinedCustomLink") << "myq" << QStringList() << "link:105"
                                       << "Custom \u203A MyQuote";
    QTest::newRow("SubmenuInThePath")
        << "gov 10k" << QStringList() << "menu:mnu10kw"
        << "Top Link Bar \u203A Mega Links \u203A Government Docs \u203A 10K Wizard";
    // The first word is found in a menu name of the path and the second in the caption, so a query
    // can narrow by menu.
    QTest::newRow("SubmenuOfItsOwnLink")
        << "discussion fool" << QStringList() << "menu:mnuChatMsg(7)"
        << "Top Link Bar \u203A Discussion \u203A Motley Fool";
    QTest::newRow("NothingMatches") << "qqzzx" << QStringList() << QString() << QString();
    // Two openings against one put broker:10 ahead, with no query to weigh.
    QTest::newRow("EmptyQueryMostUsedFirst")
        << "" << QStringList{"link:61", "broker:10", "broker:10"} << "broker:10"
        << "Brokers \u203A Charles Schwab";
    // A single earlier opening is enough to bring item 29 to the front among equal matches.
    QTest::newRow("UseBreaksATie")
        << "thestreet" << QStringList{"menu:mnuMNews(29)"} << "menu:mnuMNews(29)"
        << "Top Link Bar \u203A News \u203A TheStreet.com";
}

void QuickOpenCatalogueTest::firstEntry() {
    QFETCH(QString, query);
    QFETCH(QStringList, opened);
    QFETCH(QString, key);
    QFETCH(QString, path);

    QuickOpenUsage usage = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), {});
    QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000);
    // The assignment inside the call moves the clock a minute per opening, so the first is at
    // 1700000060 and no two share a time.
    for (const QString &entry : opened)
        usage.record(entry, when = when.addSecs(60));
    const QuickOpenRanker ranker(entries);
    const QList<int> found = ranker.rank(query, usage);
    // Must return here, since found.first() below needs a list that is not empty.
    if (key.isEmpty()) {
        QVERIFY(found.isEmpty());
        return;
    }
    QVERIFY(!found.isEmpty());
    // Positions refer to the ranker's own list, so the entry is read from there.
    const QuickOpenEntry &first = ranker.entries().at(found.first());
    QCOMPARE(first.key, key);
    QCOMPARE(first.path, path);
}

void QuickOpenCatalogueTest::everyKindIsOffered_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    // Whether the entry may be opened in a new window; in these rows the tool without a caption,
    // the broker and the custom link may not.
    QTest::addColumn<bool>("newWindow");

    QTest::newRow("ResearchLink") << "link:3"
                                  << "Y!" << true;
    QTest::newRow("ChartPage") << "link:6"
                               << "3S" << true;
    QTest::newRow("MultiLink") << "link:211"
                               << "MultiLink" << true;
    QTest::newRow("ToolWithoutCaption") << "link:100"
                                        << "Stop Navigation" << false;
    QTest::newRow("SingleEntryOfASubmenu") << "menu:mnu10kw"
                                           << "10K Wizard" << true;
    QTest::newRow("AmpersandShownOnce") << "menu:mnuPfin(10)"
                                        << "College Planner" << true;
    QTest::newRow("BrokerWithAmpersand") << "broker:8"
                                         << "Brown & Company" << false;
    QTest::newRow("CustomLink") << "link:105"
                                << "MyQuote" << false;
}

void QuickOpenCatalogueTest::everyKindIsOffered() {
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(bool, newWindow);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const QuickOpenEntry &entry) { return entry.key == key; });
    QVERIFY(found != entries.end());
    QCOMPARE(found->caption, caption);
    QCOMPARE(found->newWindowAllowed, newWindow);
    // The path has to end in the very caption that is shown, so an ampersand treated differently
    // in the two would fail here.
    QVERIFY(found->path.endsWith(caption));
    // A second entry with the same key would share its usage count, so each key must occur once.
    QCOMPARE(std::count_if(entries.begin(), entries.end(),
                           [&](const QuickOpenEntry &entry) { return entry.key == key; }),
             1);
}

void QuickOpenCatalogueTest::emptyCustomSlotsAndSubmenuHeadsAreLeftOut() {
    // as_const keeps the loop from detaching the list, which is implicitly shared.
    for (const QuickOpenEntry &entry : std::as_const(entries)) {
        // init defines slot 105 alone, so a custom slot that got in undefined would show up by
        // this title.
        QVERIFY2(entry.caption != CustomLink::emptyTitle(), qPrintable(entry.key));
        QVERIFY2(!entry.caption.isEmpty() && entry.caption != "-", qPrintable(entry.key));
        // Submenu heads of the personal-finance menu open nothing.
        QVERIFY2(entry.path != "Top Link Bar \u203A Personal Finance \u203A Banking",
                 qPrintable(entry.key));
    }
}

TALLYGLASS_CORE_TEST_MAIN(QuickOpenCatalogueTest)
#include "tst_quickopencatalogue.moc"
