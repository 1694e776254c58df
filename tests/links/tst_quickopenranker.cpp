/*
 * Feeds made-up captions, and a usage history spelled as text, to QuickOpenRanker and compares the
 * captions in the order it returns them. Each data row stands alone: init renews the home first,
 * so the QuickOpenUsage loaded in order() starts empty and gets just the openings the row lists.
 * The ranker answers with positions, which the test turns back into captions.
 */
#include "testfiles.h"
#include "testmain.h"

#include "links/quickopenranker.h"
#include "links/quickopenusage.h"

#include <QDateTime>

/// The order the quick-open box gives entries: where a word is found, then how often and how
/// recently each was opened.
class QuickOpenRankerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void order_data();
    void order();
};

void QuickOpenRankerTest::init() {
    TestSupport::freshHome();
}

void QuickOpenRankerTest::order_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("query");
    // "caption:count:seconds", the count of openings and the time of the last.
    QTest::addColumn<QStringList>("uses");
    QTest::addColumn<QStringList>("expected");

    // Nine openings of Bigcharting do not lift it over a match at the start of a word; use only
    // decides between equal matches.
    QTest::newRow("WordStartAboveInsideWord")
        << QStringList{"Bigcharting", "Chart Room"} << "char" << QStringList{"Bigcharting:9:9"}
        << QStringList{"Chart Room", "Bigcharting"};
    QTest::newRow("WordStartAboveRunOfInitials")
        << QStringList{"Total Leverage Base", "Tlbx Report"} << "tlb" << QStringList()
        << QStringList{"Tlbx Report", "Total Leverage Base"};
    QTest::newRow("InitialsAboveInsideWord")
        << QStringList{"Atlbs", "Top Link Bar"} << "tlb" << QStringList()
        << QStringList{"Top Link Bar", "Atlbs"};
    // K follows a digit and W a space, so both count as word starts and kw finds 10K Wizard;
    // BigCharts drops out for lack of a match.
    QTest::newRow("HumpsAndDigitsStartWords")
        << QStringList{"10K Wizard", "BigCharts", "Kwanza"} << "kw" << QStringList()
        << QStringList{"Kwanza", "10K Wizard"};
    QTest::newRow("EveryWordMustBeFound")
        << QStringList{"Market News", "Market Movers"} << "news mark" << QStringList()
        << QStringList{"Market News"};
    QTest::newRow("MoreOftenBreaksATie")
        << QStringList{"Quote A", "Quote B"} << "quote"
        << QStringList{"Quote A:1:50", "Quote B:2:10"} << QStringList{"Quote B", "Quote A"};
    QTest::newRow("MoreRecentBreaksAnEqualCount")
        << QStringList{"Quote A", "Quote B"} << "quote"
        << QStringList{"Quote A:2:10", "Quote B:2:50"} << QStringList{"Quote B", "Quote A"};
    QTest::newRow("UnusedKeepTheirOrder")
        << QStringList{"Quote A", "Quote B", "Quote C"} << "quote" << QStringList()
        << QStringList{"Quote A", "Quote B", "Quote C"};
    // A query of blanks lets every entry through: used ones first, then the rest in the order
    // given.
    QTest::newRow("EmptyQueryByUse") << QStringList{"Quote A", "Quote B", "Quote C"} << "  "
                                     << QStringList{"Quote C:3:1", "Quote A:1:1"}
                                     << QStringList{"Quote C", "Quote A", "Quote B"};
}

void QuickOpenRankerTest::order() {
    QFETCH(QStringList, captions);
    QFETCH(QString, query);
    QFETCH(QStringList, uses);
    QFETCH(QStringList, expected);

    QList<QuickOpenEntry> entries;
    for (const QString &caption : captions) {
        QuickOpenEntry entry;
        entry.key = caption;
        entry.caption = caption;
        entry.path = QuickOpenEntry::joinPath({"Test", caption});
        entries << entry;
    }
    QuickOpenUsage usage = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), {});
    for (const QString &use : uses) {
        const QStringList parts = use.split(':');
        // Each opening is recorded with the same time, so "Quote B:2:10" becomes a count of 2 with
        // the last use at second 10.
        for (int time = 0; time < parts.at(1).toInt(); ++time)
            usage.record(parts.at(0), QDateTime::fromSecsSinceEpoch(parts.at(2).toLongLong()));
    }
    const QuickOpenRanker ranker(entries);
    QStringList found;
    // rank returns positions into the ranker's own entries, and entries that do not match have no
    // position there.
    for (int position : ranker.rank(query, usage))
        found << ranker.entries().at(position).caption;
    QCOMPARE(found, expected);
}

TALLYGLASS_CORE_TEST_MAIN(QuickOpenRankerTest)
#include "tst_quickopenranker.moc"
