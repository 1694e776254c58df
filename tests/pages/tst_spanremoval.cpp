#include "testmain.h"

#include "pages/spanremoval.h"

#include <QRandomGenerator>

namespace {

/// To the first "</x" after the marker, bracket and all, or to the end of the text.
qsizetype closeEnd(QStringView text, qsizetype from) {
    const qsizetype close = text.indexOf(u"</x", from, Qt::CaseInsensitive);
    return close < 0 ? text.size() : close + 3;
}

/// What the removal stands for: search from the start after every removal.
QString removedOneAtATime(QString text, QStringView marker, Qt::CaseSensitivity cs) {
    for (qsizetype at = text.indexOf(marker, 0, cs); at >= 0; at = text.indexOf(marker, 0, cs))
        text.remove(at, closeEnd(text, at + marker.size()) - at);
    return text;
}

} // namespace

/// Span removal against a search from the start after every removal, on seeded random text
/// made of the markers' pieces, capitals, characters beyond ASCII that fold to ASCII letters,
/// and lone surrogates.
class TestSpanRemoval : public QObject {
    Q_OBJECT
private slots:
    void asOneAtATime_data() {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<Qt::CaseSensitivity>("cs");
        QTest::newRow("Script") << "<script" << Qt::CaseInsensitive;
        QTest::newRow("ScriptExactly") << "<script" << Qt::CaseSensitive;
        QTest::newRow("Kelvin") << "<ak" << Qt::CaseInsensitive;
        QTest::newRow("RepeatedLetters") << "tt" << Qt::CaseInsensitive;
    }
    void asOneAtATime() {
        QFETCH(QString, marker);
        QFETCH(Qt::CaseSensitivity, cs);
        const QStringList pieces = {"<script", "<SCRIPT", "<scrip", "t", "T", "<", "</x", "</X",
                                    "s", "\u017f", "\u212a", "k", "<a", "\u00e9",
                                    QString(QChar(0xd800)), QString(QChar(0xdc00)), "x"};
        QRandomGenerator random(42);
        for (int run = 0; run < 3000; ++run) {
            QString text;
            for (int n = random.bounded(20); n > 0; --n)
                text += pieces.at(random.bounded(int(pieces.size())));
            const std::optional<QString> removed = RemoveSpans(text, marker, cs, closeEnd);
            QVERIFY(removed.has_value());
            QCOMPARE(*removed, removedOneAtATime(text, marker, cs));
        }
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSpanRemoval)
#include "tst_spanremoval.moc"
