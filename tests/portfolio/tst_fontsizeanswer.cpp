#include "testmain.h"

#include "portfolio/fontsizeanswer.h"

class TestFontSizeAnswer : public QObject {
    Q_OBJECT
private slots:
    void size_data();
    void size();
    void allowed_data();
    void allowed();
};

void TestFontSizeAnswer::size_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("size");

    QTest::newRow("Whole") << "10" << 10;
    QTest::newRow("RoundsUp") << "8.6" << 9;
    QTest::newRow("HalfDownToEven") << "8.5" << 8;
    QTest::newRow("HalfUpToEven") << "9.5" << 10;
    QTest::newRow("LeadingBlanks") << "  7" << 7;
    QTest::newRow("TrailingText") << "11pt" << 11;
    QTest::newRow("NotANumber") << "abc" << 0;
    QTest::newRow("Empty") << "" << 0;
    QTest::newRow("BelowHalf") << "0.4" << 0;
    QTest::newRow("Negative") << "-7" << -7;
    QTest::newRow("Huge") << "1e99" << 1000000;
}

void TestFontSizeAnswer::size() {
    QFETCH(QString, answer);
    QTEST(FontSizeAnswer::size(answer), "size");
}

void TestFontSizeAnswer::allowed_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("Smallest") << 6 << true;
    QTest::newRow("Largest") << 12 << true;
    QTest::newRow("TooSmall") << 5 << false;
    QTest::newRow("TooLarge") << 13 << false;
}

void TestFontSizeAnswer::allowed() {
    QFETCH(int, size);
    QTEST(FontSizeAnswer::allowed(size), "allowed");
}

TALLYGLASS_CORE_TEST_MAIN(TestFontSizeAnswer)
#include "tst_fontsizeanswer.moc"
