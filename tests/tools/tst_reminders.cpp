#include "testmain.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "tools/reminders.h"

#include <QFile>

namespace {
QByteArray fileBytes() {
    QFile file(AppPaths::programFile(Reminders::FileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestReminders : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void keyIsTheDayWithHyphens();
    void save_data();
    void save();
    void blankTextRemovesTheRecord();
    void otherDaysKeepTheirReminders();
    void storable_data();
    void storable();
};

void TestReminders::keyIsTheDayWithHyphens() {
    QCOMPARE(Reminders::dateKey(QDate(2024, 3, 7)), QString("03-07-2024"));
    QCOMPARE(Reminders::dateKey(QDate(1999, 12, 31)), QString("12-31-1999"));
}

void TestReminders::save_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("OneLine") << "Sell AOL" << QByteArray("||03-07-2024||Sell AOL|||||\r\n")
                             << "Sell AOL";
    QTest::newRow("Trimmed") << "  Sell AOL \n\n"
                             << QByteArray("||03-07-2024||Sell AOL|||||\r\n") << "Sell AOL";
    QTest::newRow("LinesEndInCrLf")
        << "Sell AOL\nBuy MSFT" << QByteArray("||03-07-2024||Sell AOL\r\nBuy MSFT|||||\r\n")
        << "Sell AOL\nBuy MSFT";
    QTest::newRow("PastedCrLfNotDoubled")
        << "Sell AOL\r\nBuy MSFT\rHold"
        << QByteArray("||03-07-2024||Sell AOL\r\nBuy MSFT\r\nHold|||||\r\n")
        << "Sell AOL\nBuy MSFT\nHold";
    QTest::newRow("EndsInABar") << "buy <20|" << QByteArray("||03-07-2024||buy <20||||||\r\n")
                                << "buy <20|";
}

void TestReminders::save() {
    QFETCH(QString, typed);
    const QDate day(2024, 3, 7);
    Reminders::save(day, typed);
    QTEST(fileBytes(), "file");
    QTEST(Reminders::reminder(day), "readBack");
    QVERIFY(Reminders::hasReminder(day));
}

void TestReminders::blankTextRemovesTheRecord() {
    const QDate day(2024, 3, 7);
    Reminders::save(day, "Sell AOL");
    Reminders::save(day, " \n\t ");
    QVERIFY(!Reminders::hasReminder(day));
    QCOMPARE(Reminders::reminder(day), QString());
    QVERIFY(!fileBytes().contains("03-07-2024"));
}

void TestReminders::otherDaysKeepTheirReminders() {
    Reminders::save(QDate(2024, 3, 7), "first");
    Reminders::save(QDate(2024, 3, 8), "second");
    Reminders::save(QDate(2024, 3, 7), "changed");
    QCOMPARE(Reminders::reminder(QDate(2024, 3, 7)), QString("changed"));
    QCOMPARE(Reminders::reminder(QDate(2024, 3, 8)), QString("second"));
    QVERIFY(!Reminders::hasReminder(QDate(2024, 3, 9)));

    Reminders::removeAll();
    QVERIFY(!QFile::exists(AppPaths::programFile(Reminders::FileName)));
    QVERIFY(!Reminders::hasReminder(QDate(2024, 3, 8)));
}

void TestReminders::storable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storable");

    QTest::newRow("Plain") << "Sell AOL" << true;
    QTest::newRow("SingleBars") << "a|b|c|" << true;
    QTest::newRow("TwoBars") << "a||b" << false;
    QTest::newRow("EndsTheRecord") << "x|||||y" << false;
    QTest::newRow("ForgesAnotherDay") << "x\n||03-08-2024||forged" << false;
}

void TestReminders::storable() {
    QFETCH(QString, text);
    QTEST(StorableValue(text), "storable");
}

TALLYGLASS_CORE_TEST_MAIN(TestReminders)
#include "tst_reminders.moc"
