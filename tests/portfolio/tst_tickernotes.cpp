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
    void stampDateLooksOnlyAtRecords();
    void replaceKeepsOneNote();
    void noteRoundTrip_data();
    void noteRoundTrip();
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

void TestTickerNotes::stampDateLooksOnlyAtRecords() {
    TickerNotes::replace("AOL", "MSFT");

    TickerNotes::stampDate("MSFT", QDate(2024, 3, 7));

    QCOMPARE(TickerNotes::note("MSFT"), QString("03/07/2024"));
    QCOMPARE(TickerNotes::note("AOL"), QString("MSFT"));
}

void TestTickerNotes::replaceKeepsOneNote() {
    TickerNotes::replace("AOL", "first");
    TickerNotes::replace("AOL", "second");
    QCOMPARE(TickerNotes::note("AOL"), QString("second"));

    TickerNotes::replace("AOL", QString());
    QVERIFY(!TickerNotes::hasRecord("AOL"));
}

void TestTickerNotes::noteRoundTrip_data() {
    QTest::addColumn<QString>("note");

    QTest::newRow("EndsInBar") << "buy <20|";
    QTest::newRow("OnlyABar") << "|";
    QTest::newRow("NamesAnotherTicker") << "MSFT";
    QTest::newRow("Emoji") << QString::fromUtf8("\xf0\x9f\x9a\x80 soon");
}

// Reads back as typed, and removing it leaves the file as it was before, bar the blank line
// every removal ends with.
void TestTickerNotes::noteRoundTrip() {
    QFETCH(QString, note);
    const QString path = AppPaths::programFile(TickerNotes::FileName);
    TickerNotes::replace("MSFT", "hold");
    TickerNotes::replace("AOL", "first");

    TickerNotes::replace("AOL", note);
    QCOMPARE(TickerNotes::note("AOL"), note);
    QCOMPARE(TickerNotes::note("MSFT"), QString("hold"));

    TickerNotes::remove("AOL");
    QCOMPARE(ReadWholeFile(path), QString("||MSFT||hold|||||\r\n\r\n"));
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
    QTEST(StorableValue(note), "storable");
}

TALLYGLASS_CORE_TEST_MAIN(TestTickerNotes)
#include "tst_tickernotes.moc"
