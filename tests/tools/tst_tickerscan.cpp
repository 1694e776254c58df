#include "testmain.h"

#include "tools/tickerscan.h"

Q_DECLARE_METATYPE(TickerScan::Sample)

class TestTickerScan : public QObject {
    Q_OBJECT
private slots:
    void sample_data();
    void sample();
    void linkTextEndsEveryLink();
    void scan_data();
    void scan();
    void isTicker_data();
    void isTicker();
};

void TestTickerScan::sample_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");

    const QString link = "http://q.example/q?s=MSFT&d=t";
    QTest::newRow("TickerWithin") << link << 21 << 4 << true << "http://q.example/q?s="
                                  << "&d=t";
    QTest::newRow("TickerAtTheEnd") << link.left(25) << 21 << 4 << true << "http://q.example/q?s="
                                    << "|||";
    QTest::newRow("TickerAtTheFront") << "MSFT.html" << 0 << 4 << false << ""
                                      << "";
    QTest::newRow("NothingSelected") << link << -1 << 0 << false << ""
                                     << "";
    QTest::newRow("EmptySelectionWithin") << link << 21 << 0 << false << ""
                                          << "";
    QTest::newRow("EmptyText") << "" << -1 << 0 << false << ""
                               << "";
}

void TestTickerScan::sample() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, taken);
    const std::optional<TickerScan::Sample> parts = TickerScan::sample(text, start, length);
    QCOMPARE(parts.has_value(), taken);
    if (!parts)
        return;
    QTEST(parts->prefix, "prefix");
    QTEST(parts->suffix, "suffix");
}

void TestTickerScan::linkTextEndsEveryLink() {
    QCOMPARE(TickerScan::linkText({"http://a/", "http://b/"}), QString("http://a/|||http://b/|||"));
    QCOMPARE(TickerScan::linkText({}), QString());
}

void TestTickerScan::scan_data() {
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("tickers");

    const QString quote = "http://q.example/q?s=";
    QTest::newRow("TickerEndsTheLink")
        << QStringList{quote + "msft", "http://q.example/news", quote + "AOL", quote + "ibm"}
        << quote << "|||" << QStringList{"MSFT", "AOL", "IBM"};
    QTest::newRow("TickerWithinTheLink")
        << QStringList{quote + "MSFT&d=t", quote + "AOL&d=t", quote + "IBM&d=1y"} << quote << "&d=t"
        << QStringList{"MSFT", "AOL"};
    QTest::newRow("DigitsLongAndEmptyNotTaken")
        << QStringList{quote + "T3", quote + "ABCDEFGH", quote + "ABCDEFG", quote + "A%20B",
                       quote,        quote + "BRK.B",    quote + "^DJI",    quote + "BF-A"}
        << quote << "|||" << QStringList{"ABCDEFG", "BRK.B", "^DJI", "BF-A"};
    QTest::newRow("WhatTheEntryBoxTakes")
        << QStringList{quote + "ES=F", quote + "BRK/B", quote + "a_b",  quote + "<b>",
                       quote + "A B",  quote + "A,B",   quote + "A\tB", quote + "A\001B"}
        << quote << "|||" << QStringList{"ES=F", "BRK/B", "A_B", "<B>"};
    QTest::newRow("RepeatsInAnyCaseOnce")
        << QStringList{quote + "msft", quote + "MSFT", quote + "Msft", quote + "aol"} << quote
        << "|||" << QStringList{"MSFT", "AOL"};
    QTest::newRow("OtherHostFoundByShortening")
        << QStringList{"http://www.other.example/q?s=YHOO", "http://www.other.example/q?s=AOL"}
        << quote << "|||" << QStringList{"YHOO", "AOL"};
    QTest::newRow("ShorteningStopsAtFourCharacters")
        << QStringList{"http://x.example/p?s=IBM", "http://x.example/ix/AOL"} << "abcde/ix/"
        << "|||" << QStringList{"AOL"};
    QTest::newRow("ThreeCharactersNeverTried")
        << QStringList{"http://x.example/ix/AOL"} << "abcdex/"
        << "|||" << QStringList{};
    QTest::newRow("ShortPrefixNotShortened") << QStringList{"http://x.example/q?s=IBM"} << "?t="
                                             << "|||" << QStringList{};
    QTest::newRow("SuffixAlsoInThePrefix")
        << QStringList{"http://q.example/quote/MSFT/", "http://q.example/quote/AOL/"}
        << "http://q.example/quote/"
        << "/" << QStringList{"MSFT", "AOL"};
    QTest::newRow("SuffixOnlyInALaterLink") << QStringList{quote + "MSFT", quote + "AOL&d=t"}
                                            << quote << "&d=t" << QStringList{"AOL"};
    QTest::newRow("NoSuffixAnywhere")
        << QStringList{quote + "MSFT"} << quote << "&d=t" << QStringList{};
    QTest::newRow("NoLinks") << QStringList{} << quote << "|||" << QStringList{};
    QTest::newRow("EmptyPrefix") << QStringList{quote + "MSFT"} << ""
                                 << "|||" << QStringList{};
    QTest::newRow("EmptySuffix") << QStringList{quote + "MSFT"} << quote << ""
                                 << QStringList{};
}

void TestTickerScan::scan() {
    QFETCH(QStringList, links);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    const QStringList result =
        TickerScan::scan(TickerScan::linkText(links), TickerScan::Sample{prefix, suffix});
    QTEST(result, "tickers");
}

void TestTickerScan::isTicker_data() {
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("ticker");

    QTest::newRow("Letters") << "msft" << true;
    QTest::newRow("SevenCharacters") << "ABCDEFG" << true;
    QTest::newRow("EightCharacters") << "ABCDEFGH" << false;
    QTest::newRow("Empty") << "" << false;
    QTest::newRow("Digit") << "T3" << false;
    QTest::newRow("DotDashCaret") << "^BRK.B-" << true;
    QTest::newRow("Bar") << "A|B" << false;
    QTest::newRow("Blank") << "A B" << false;
    QTest::newRow("Escape") << "%5EDJI" << false;
    // As the entry box takes them.
    QTest::newRow("FuturesSign") << "ES=F" << true;
    QTest::newRow("Slash") << "BRK/B" << true;
    QTest::newRow("Underscore") << "A_B" << true;
    QTest::newRow("Markup") << "<i>" << true;
    QTest::newRow("LetterOfAnotherScript") << QString::fromUtf8("ÄBC") << true;
    QTest::newRow("FullWidthLetter") << QString::fromUtf8("ＡＢ") << true;
}

void TestTickerScan::isTicker() {
    QFETCH(QString, candidate);
    QTEST(TickerScan::isTicker(candidate), "ticker");
}

TALLYGLASS_CORE_TEST_MAIN(TestTickerScan)
#include "tst_tickerscan.moc"
