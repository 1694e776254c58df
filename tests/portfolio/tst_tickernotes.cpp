#include "testmain.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "portfolio/tickernotes.h"

class TestTickerNotes : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void stampDate_data();
    void stampDate();
    void replaceKeepsOneNote();
    void storable_data();
    void storable();
};

void TestTickerNotes::stampDate_data() {
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("note");

    QTest::newRow("NoNote") << ""
                            << "03/07/2024";
    QTest::newRow("HasNote") << "hold"
                             << "hold";
}

void TestTickerNotes::stampDate() {
    QFETCH(QString, existing);
    RecordFile(TickerNotes::FileName, "SET", "AOL", existing);

    TickerNotes::stampDate("AOL", QDate(2024, 3, 7));

    QTEST(TickerNotes::note("AOL"), "note");
}

void TestTickerNotes::replaceKeepsOneNote() {
    TickerNotes::replace("AOL", "first");
    TickerNotes::replace("AOL", "second");
    QCOMPARE(TickerNotes::note("AOL"), QString("second"));

    TickerNotes::replace("AOL", QString());
    QVERIFY(!TickerNotes::hasRecord("AOL"));
}

void TestTickerNotes::storable_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("storable");

    QTest::newRow("Plain") << "buy below 20" << true;
    QTest::newRow("SingleBars") << "a|b|c" << true;
    QTest::newRow("RecordEnd") << "a|||||b" << false;
    QTest::newRow("KeyMarks") << "x||MSFT||y" << false;
}

void TestTickerNotes::storable() {
    QFETCH(QString, note);
    QTEST(TickerNotes::storable(note), "storable");
}

TALLYGLASS_CORE_TEST_MAIN(TestTickerNotes)
#include "tst_tickernotes.moc"
