/*
 * Checks where each link label sits on the four panels. Most tests read the bundled arrangement
 * through PanelLabels, regroup its flat list into ordered rows with byRow, and compare tops,
 * indices, sizes and spacing with expected numbers. The last test instead builds small JSON tables
 * and hands them to ParsePanelArrangement to see which reason comes back. The tests only read the
 * bundled arrangement, so they can run in any order.
 */
#include "links/panelarrangement.h"

#include "base/jsonresource.h"

#include "testmain.h"

#include <algorithm>

// Lets addColumn<Panel> and QFETCH carry a Panel through Qt's meta-type system; the macro must
// stand outside any namespace, so it cannot move into the one below.
Q_DECLARE_METATYPE(Panel)

namespace {
const Panel allPanels[] = {Panel::Left, Panel::Right, Panel::Top, Panel::Window};

// The map iterates in ascending row number and each row is sorted by order, so callers get the
// same result however the table lists its labels. A row exists only once a label was appended to
// it, which is why row.first() is valid for each row found by iterating.
QMap<int, QList<LabelPlace>> byRow(const QList<LabelPlace> &labels) {
    QMap<int, QList<LabelPlace>> rows;
    for (const LabelPlace &place : labels)
        rows[place.row].append(place);
    for (QList<LabelPlace> &row : rows) {
        std::sort(row.begin(), row.end(),
                  [](const LabelPlace &a, const LabelPlace &b) { return a.order < b.order; });
    }
    return rows;
}

QList<int> indices(const QList<LabelPlace> &row) {
    QList<int> result;
    for (const LabelPlace &place : row)
        result.append(place.index);
    return result;
}

// Both ends are included when the step lands on last: range(147, 163, 2) gives the nine odd
// numbers 147 to 163. With last below first the list is empty.
QList<int> range(int first, int last, int step = 1) {
    QList<int> result;
    for (int value = first; value <= last; value += step)
        result.append(value);
    return result;
}

// The pointer leads into the list PanelLabels hands out and is good no longer than that list. An
// index on no panel gives nullptr.
const LabelPlace *find(int index) {
    for (Panel panel : allPanels) {
        for (const LabelPlace &place : PanelLabels(panel)) {
            if (place.index == index)
                return &place;
        }
    }
    return nullptr;
}
} // namespace

class TestPanelArrangement : public QObject {
    Q_OBJECT
private slots:
    void bundledTableLoads();
    void everyLinkPlacedOnce();
    void rowTops_data();
    void rowTops();
    void rowContents_data();
    void rowContents();
    void rightPanelCustomSlotsOnePerRow();
    void windowLabels_data();
    void windowLabels();
    void labelHeights();
    void nothingOverlaps_data();
    void nothingOverlaps();
    void malformedTables_data();
    void malformedTables();
};

void TestPanelArrangement::bundledTableLoads() {
    QVERIFY2(PanelArrangementError().isEmpty(), qPrintable(PanelArrangementError()));
    for (Panel panel : allPanels)
        QVERIFY(!PanelLabels(panel).isEmpty());
}

void TestPanelArrangement::everyLinkPlacedOnce() {
    QList<int> placed;
    for (Panel panel : allPanels)
        placed += indices(PanelLabels(panel));
    // Panels hold their indices in layout order, so they are sorted before comparing. One
    // comparison then catches a lost, a doubled and a stray index alike, as 226 numbers less 3
    // leave exactly 223.
    std::sort(placed.begin(), placed.end());

    // Every label index but the three the link panel never had.
    QList<int> expected = range(0, 225);
    for (int unused : {8, 183, 224})
        expected.removeOne(unused);
    QCOMPARE(placed, expected);
}

void TestPanelArrangement::rowTops_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QList<int>>("tops");

    QTest::newRow("LeftPanel34Rows") << Panel::Left << range(0, 33 * 210, 210);
    // After five rows with uneven gaps the step is a steady 210: (14355 - 1125) / 210 + 1 = 64
    // rows, 69 with the first five.
    QTest::newRow("RightPanel") << Panel::Right
                                << QList<int>{0, 225, 450, 675, 915} + range(1125, 14355, 210);
    QTest::newRow("TopBarTwoRows") << Panel::Top << QList<int>{0, 210};
    QTest::newRow("Window") << Panel::Window << QList<int>{0, 210, 5505};
}

void TestPanelArrangement::rowTops() {
    QFETCH(Panel, panel);
    QFETCH(QList<int>, tops);

    const QMap<int, QList<LabelPlace>> rows = byRow(PanelLabels(panel));
    QCOMPARE(rows.keys(), range(0, int(tops.size()) - 1));
    QList<int> actual;
    for (const QList<LabelPlace> &row : rows) {
        for (const LabelPlace &place : row)
            QCOMPARE(place.top, row.first().top);
        actual.append(row.first().top);
    }
    QCOMPARE(actual, tops);
}

void TestPanelArrangement::rowContents_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("labels");

    QTest::newRow("LeftFirst") << Panel::Left << 0 << QList<int>{27};
    QTest::newRow("LeftFiveLinks") << Panel::Left << 7 << QList<int>{3, 6, 175, 47, 177};
    QTest::newRow("LeftLast") << Panel::Left << 33 << QList<int>{195, 57};
    QTest::newRow("RightSetup") << Panel::Right << 0 << QList<int>{66};
    QTest::newRow("RightReminders") << Panel::Right << 1 << QList<int>{45};
    QTest::newRow("RightBrokerSlots") << Panel::Right << 4 << QList<int>{90};
    QTest::newRow("RightSecondBroker") << Panel::Right << 5 << QList<int>{87};
    QTest::newRow("RightFirstPair") << Panel::Right << 6 << QList<int>{48, 213};
    QTest::newRow("RightLastBuiltIn") << Panel::Right << 22 << QList<int>{5, 7};
    QTest::newRow("TopBarFirst") << Panel::Top << 0
                                 << QList<int>{80, 51, 24, 171, 189, 40, 36, 50, 63, 18} +
                                        range(147, 163, 2);
    QTest::newRow("TopBarSecond") << Panel::Top << 1
                                  << QList<int>{81, 65, 49, 78, 17, 31, 69, 193, 97, 180, 73} +
                                         range(148, 164, 2);
    QTest::newRow("WindowFirst") << Panel::Window << 0 << QList<int>{165, 167, 169};
    QTest::newRow("WindowSecond") << Panel::Window << 1 << QList<int>{166, 168, 170};
    QTest::newRow("Commands") << Panel::Window << 2 << QList<int>{0, 19, 20, 43, 100, 222};
}

void TestPanelArrangement::rowContents() {
    QFETCH(Panel, panel);
    QFETCH(int, row);
    QFETCH(QList<int>, labels);

    QCOMPARE(indices(byRow(PanelLabels(panel)).value(row)), labels);
}

void TestPanelArrangement::rightPanelCustomSlotsOnePerRow() {
    const QMap<int, QList<LabelPlace>> rows = byRow(PanelLabels(Panel::Right));
    QCOMPARE(rows.size(), 6 + 17 + 46);
    for (int slot = 101; slot <= 146; ++slot) {
        // Slot 101 maps to row 23 at top 4905 and slot 146 to row 68 at 4905 + 45 * 210 = 14355.
        const QList<LabelPlace> row = rows.value(23 + slot - 101);
        // Must come before row.first(): a missing row is an empty list, and a failing QCOMPARE
        // leaves the test before it is read.
        QCOMPARE(indices(row), QList<int>{slot});
        QCOMPARE(row.first().top, 4905 + (slot - 101) * 210);
    }
    QCOMPARE(rows.last().first().index, 146);
    QCOMPARE(rows.last().first().top, 14355);
}

// A topBarSlot of -1 means the top column is the expected value; otherwise top is looked up from
// that slot. A -1 under left or width is itself the expected value.
void TestPanelArrangement::windowLabels_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("topBarSlot");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");

    // The window's custom slots continue the top bar's rows.
    QTest::newRow("Custom165") << 165 << 147 << -1 << 19080 << -1;
    QTest::newRow("Custom167") << 167 << 147 << -1 << 20040 << -1;
    QTest::newRow("Custom169") << 169 << 147 << -1 << 21000 << -1;
    QTest::newRow("Custom166") << 166 << 148 << -1 << 19080 << -1;
    QTest::newRow("Custom168") << 168 << 148 << -1 << 20040 << -1;
    QTest::newRow("Custom170") << 170 << 148 << -1 << 21000 << -1;
    for (int command : {0, 19, 20, 43, 100, 222})
        QTest::addRow("Command%d", command) << command << -1 << 5505 << -1 << 180;
}

void TestPanelArrangement::windowLabels() {
    QFETCH(int, index);
    QFETCH(int, topBarSlot);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, width);

    const LabelPlace *place = find(index);
    QVERIFY(place);
    // find searches all panels, so this line is what ties the label to the window.
    QVERIFY(indices(PanelLabels(Panel::Window)).contains(index));
    if (topBarSlot >= 0)
        top = find(topBarSlot)->top;
    QCOMPARE(place->top, top);
    QCOMPARE(place->left, left);
    QCOMPARE(place->width, width);
}

void TestPanelArrangement::labelHeights() {
    for (Panel panel : allPanels) {
        for (const LabelPlace &place : PanelLabels(panel)) {
            // Links 45 and 66 sit alone in the first two rows of the right panel, where a step of
            // 225 between tops leaves room for 210.
            const int expected = place.index == 45 || place.index == 66 ? 210 : 195;
            QVERIFY2(place.height == expected, qPrintable(QString::number(place.index)));
        }
    }
}

void TestPanelArrangement::nothingOverlaps_data() {
    QTest::addColumn<Panel>("panel");
    QTest::newRow("Left") << Panel::Left;
    QTest::newRow("Right") << Panel::Right;
    QTest::newRow("Top") << Panel::Top;
    QTest::newRow("Window") << Panel::Window;
}

void TestPanelArrangement::nothingOverlaps() {
    QFETCH(Panel, panel);

    const QMap<int, QList<LabelPlace>> rows = byRow(PanelLabels(panel));
    int previousBottom = -1;
    for (const QList<LabelPlace> &row : rows) {
        // Rows stack without touching, and each label has its own place in its row.
        QVERIFY(row.first().top >= previousBottom);
        int rowBottom = 0;
        int fixedRight = 0;
        for (int order = 0; order < row.size(); ++order) {
            const LabelPlace &place = row.at(order);
            QCOMPARE(place.order, order);
            rowBottom = qMax(rowBottom, place.top + place.height);
            if (place.left >= 0) {
                QVERIFY2(place.left >= fixedRight, qPrintable(QString::number(place.index)));
                // A width of -1 still claims one unit, so two labels at the same left collide:
                // 19080 moves fixedRight to 19081, and the next label at 20040 passes.
                fixedRight = place.left + qMax(place.width, 1);
            }
        }
        previousBottom = rowBottom;
    }
}

// Each firstRow becomes the only row of fraLeft in the table built below. Rows and labels in the
// messages count from 0.
void TestPanelArrangement::malformedTables_data() {
    QTest::addColumn<QByteArray>("firstRow");
    QTest::addColumn<QString>("error");

    QTest::newRow("Valid") << QByteArray(R"({"top": 0, "labels": [1, {"index": 2, "left": 9}]})")
                           << QString();
    QTest::newRow("IndexTooHigh") << QByteArray(R"({"top": 0, "labels": [226]})")
                                  << QStringLiteral("fraLeft row 0: no link 226");
    QTest::newRow("NegativeIndex") << QByteArray(R"({"top": 0, "labels": [-1]})")
                                   << QStringLiteral("fraLeft row 0: no link -1");
    // The 5 in fraLeft is taken first, so the clash is reported at the fixed window row, the
    // second place that claims it.
    QTest::newRow("PlacedTwiceAcrossPanels") << QByteArray(R"({"top": 0, "labels": [5]})")
                                             << QStringLiteral("window row 0: link 5 placed twice");
    QTest::newRow("TextLabel") << QByteArray(R"({"top": 0, "labels": ["3"]})")
                               << QStringLiteral("fraLeft row 0: label 0 is malformed");
    QTest::newRow("FractionalWidth")
        << QByteArray(R"({"top": 0, "labels": [1, {"index": 2, "width": 1.5}]})")
        << QStringLiteral("fraLeft row 0: label 1 is malformed");
    QTest::newRow("TopMissing") << QByteArray(R"({"labels": [1]})")
                                << QStringLiteral("fraLeft row 0: top is not a whole number");
    QTest::newRow("EmptyRow") << QByteArray(R"({"top": 0, "labels": []})")
                              << QStringLiteral("fraLeft row 0: no labels");
}

void TestPanelArrangement::malformedTables() {
    QFETCH(QByteArray, firstRow);
    QFETCH(QString, error);

    const QByteArray text = R"({"labelHeight": 195, "panels": {"fraLeft": [)" + firstRow +
                            R"(], "fraRight": [], "fraTop": [],
                               "window": [{"top": 0, "labels": [5]}]}})";
    QString parseError;
    const QJsonObject table = parseJsonObject(text, &parseError);
    // Syntax is checked apart, so a slip in the test's own JSON is not mistaken for a refused
    // table.
    QVERIFY2(parseError.isEmpty(), qPrintable(parseError));

    // Filled beforehand so the Valid row also proves that success clears the reason.
    QString reason = QStringLiteral("not cleared");
    const PanelArrangement arrangement = ParsePanelArrangement(table, &reason);
    QCOMPARE(reason, error);
    // One bad label empties the whole arrangement: in PlacedTwiceAcrossPanels the left row alone
    // would be valid, yet nothing is returned.
    QCOMPARE(arrangement.isEmpty(), !error.isEmpty());
    if (error.isEmpty()) {
        const QList<LabelPlace> left = arrangement.value(Panel::Left);
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.at(1).left, 9);
        // Label 2 names no height and gets the table's labelHeight. Label 1 is a bare number, and
        // its left stays at -1.
        QCOMPARE(left.at(1).height, 195);
        QCOMPARE(left.at(0).left, -1);
    }
}

TALLYGLASS_CORE_TEST_MAIN(TestPanelArrangement)
#include "tst_panelarrangement.moc"
