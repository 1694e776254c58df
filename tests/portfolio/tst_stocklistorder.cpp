#include "testmain.h"

#include "portfolio/stocklistorder.h"

class TestStockListOrder : public QObject {
    Q_OBJECT
private slots:
    void insertPosition_data();
    void insertPosition();
    void containsExact_data();
    void containsExact();
    void sortedIgnoresCase();
    void rowAfterRemoval_data();
    void rowAfterRemoval();
};

void TestStockListOrder::insertPosition_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("ticker");
    QTest::addColumn<int>("position");

    const QStringList rows{"AOL", "IBM", "MSFT"};
    QTest::newRow("EmptyList") << QStringList{} << "AOL" << 0;
    QTest::newRow("First") << rows << "A" << 0;
    QTest::newRow("Middle") << rows << "DELL" << 1;
    QTest::newRow("Last") << rows << "YHOO" << 3;
    QTest::newRow("CaseIgnored") << rows << "dell" << 1;
    QTest::newRow("AfterEqualButCase") << QStringList{"aol", "IBM"} << "AOL" << 1;
    QTest::newRow("EmptyRowFirst") << rows << "" << 0;
}

void TestStockListOrder::insertPosition() {
    QFETCH(QStringList, rows);
    QFETCH(QString, ticker);
    QTEST(StockListOrder::insertPosition(
              rows.size(), [&rows](int index) { return rows.at(index); }, ticker),
          "position");
}

void TestStockListOrder::containsExact_data() {
    QTest::addColumn<QString>("ticker");
    QTest::addColumn<bool>("contained");

    QTest::newRow("Same") << "IBM" << true;
    QTest::newRow("OtherCase") << "ibm" << false;
    QTest::newRow("Prefix") << "IB" << false;
}

void TestStockListOrder::containsExact() {
    QFETCH(QString, ticker);
    const QStringList rows{"AOL", "IBM", "MSFT"};
    QTEST(StockListOrder::containsExact(
              rows.size(), [&rows](int index) { return rows.at(index); }, ticker),
          "contained");
}

void TestStockListOrder::sortedIgnoresCase() {
    QCOMPARE(StockListOrder::sorted({"YHOO", "aol", "MSFT", "AOL", "ibm"}),
             (QStringList{"aol", "AOL", "ibm", "MSFT", "YHOO"}));
}

void TestStockListOrder::rowAfterRemoval_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("selected");

    QTest::newRow("LastRow") << 2 << 2 << 1;
    QTest::newRow("MiddleRow") << 1 << 2 << 1;
    QTest::newRow("OnlyRow") << 0 << 0 << -1;
    QTest::newRow("NoneSelected") << -1 << 3 << -1;
}

void TestStockListOrder::rowAfterRemoval() {
    QFETCH(int, removed);
    QFETCH(int, remaining);
    QTEST(StockListOrder::rowAfterRemoval(removed, remaining), "selected");
}

TALLYGLASS_CORE_TEST_MAIN(TestStockListOrder)
#include "tst_stocklistorder.moc"
