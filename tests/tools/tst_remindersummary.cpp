#include "testmain.h"

#include "tools/remindersummary.h"

class TestReminderSummary : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void dayOfLine_data();
    void dayOfLine();
};

void TestReminderSummary::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("count");

    const QString none = ReminderSummary::NoneSet;
    QTest::newRow("EmptyFile") << "" << QStringList{none} << "( 0 )";
    QTest::newRow("OnlyBlankLines") << "\r\n\r\n" << QStringList{none} << "( 0 )";
    QTest::newRow("OneRecord") << "||03-07-2024||Sell AOL|||||\r\n"
                               << QStringList{"03/07/2024 - Sell AOL"} << "( 1 )";
    QTest::newRow("RecordsInFileOrder")
        << "||12-31-2024||Year end|||||\r\n||01-02-2024||Earnings call|||||\r\n"
        << QStringList{"12/31/2024 - Year end", "01/02/2024 - Earnings call"} << "( 2 )";
    QTest::newRow("TwoLinesOnOneLine") << "||03-07-2024||Sell AOL\r\nBuy MSFT|||||\r\n"
                                       << QStringList{"03/07/2024 - Sell AOL Buy MSFT"} << "( 1 )";
    QTest::newRow("EveryKindOfLineBreak") << "||03-07-2024||a\nb\rc\r\n\r\nd|||||\r\n"
                                          << QStringList{"03/07/2024 - a b c  d"} << "( 1 )";
    QTest::newRow("BlankLineLeftByRemove")
        << "\r\n||03-07-2024||one|||||\r\n\r\n||03-08-2024||two|||||\r\n"
        << QStringList{"03/07/2024 - one", "03/08/2024 - two"} << "( 2 )";
    // A value may end or begin with bars of its own; the record file keeps them.
    QTest::newRow("ValueEndsInABar") << "||03-07-2024||buy <20||||||\r\n"
                                     << QStringList{"03/07/2024 - buy <20|"} << "( 1 )";
    QTest::newRow("ValueBeginsWithABar")
        << "||03-07-2024|||top|||||\r\n||03-08-2024||next|||||\r\n"
        << QStringList{"03/07/2024 - |top", "03/08/2024 - next"} << "( 2 )";
    QTest::newRow("KeyThatIsNoDate") << "||someday!!!||later|||||\r\n"
                                     << QStringList{"someday!!! - later"} << "( 1 )";
    // The count is left as it was when the text ends inside a record.
    QTest::newRow("OldFormatFile") << "||03-07-2024||Sell AOL\r\n" << QStringList{} << "";
    QTest::newRow("LastRecordNeverEnds")
        << "||03-07-2024||one|||||\r\n||03-08-2024||two" << QStringList{"03/07/2024 - one"} << "";
}

void TestReminderSummary::read() {
    QFETCH(QString, text);
    const ReminderSummary::Summary summary = ReminderSummary::read(text);
    QTEST(summary.lines, "lines");
    QTEST(summary.countCaption, "count");
}

void TestReminderSummary::dayOfLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QDate>("day");

    QTest::newRow("SummaryLine") << "03/07/2024 - Sell AOL" << QDate(2024, 3, 7);
    QTest::newRow("NoneSet") << ReminderSummary::NoneSet << QDate();
    QTest::newRow("KeyThatIsNoDate") << "someday!!! - later" << QDate();
    QTest::newRow("NoSuchDay") << "02/30/2024 - never" << QDate();
}

void TestReminderSummary::dayOfLine() {
    QFETCH(QString, line);
    QTEST(ReminderSummary::dayOfLine(line), "day");
}

TALLYGLASS_CORE_TEST_MAIN(TestReminderSummary)
#include "tst_remindersummary.moc"
