/*
 * Checks two text transforms against plain reference forms: the replace chain, alone and through
 * CondensedQueryPage::rewrite, must equal one QString::replace per rule in order, and LowerCase
 * must equal QString::toLower. Data rows pin boundary cases by name; the random tests then join
 * pieces chosen so that rules meet and overlap. The seeds are constants, so a failure repeats with
 * the same texts as long as the number and order of random draws stay as they are.
 */
#include "testmain.h"

#include "pages/condensedquerypage.h"
#include "pages/lowercase.h"
#include "pages/replacechain.h"

#include <QRandomGenerator>

namespace {

const QString Service = "http://quotes.test";

/// What the chain stands for: one QString::replace per rule, in order, over the whole text.
QString replacedInTurn(QString text, const QList<ReplaceChain::Rule> &rules) {
    // A pass reads what earlier passes wrote but does not search its own replacements again. With
    // a to b, then b to c, "a" ends as "c"; with the two rules swapped it ends as "b".
    for (const ReplaceChain::Rule &rule : rules)
        text.replace(rule.find, rule.replacement);
    return text;
}

// Joins 0 to count pieces, since bounded leaves out its upper limit. The count is of pieces, not
// characters, and an empty result is possible.
QString randomText(QRandomGenerator &random, const QStringList &pieces, int count) {
    QString text;
    for (int n = random.bounded(count + 1); n > 0; --n)
        text += pieces.at(random.bounded(int(pieces.size())));
    return text;
}

/// The pieces the condensed page's rules are made of: every find and replacement, their
/// halves, and single characters, ASCII or not, lone surrogates included.
QStringList rewritePieces(const QString &service) {
    QStringList pieces = {",", " ", "<", ">", "\"", "/", "%", "1", "0", "e", "a", "d", "p", "A",
                          "<P>", "VALIGN=BOTTOM", "\u00b7", "\u00e9", QString(QChar(0xd800)),
                          QString(QChar(0xdc00)), "\U0001F600"};
    for (const ReplaceChain::Rule &rule : CondensedQueryPage::rewrites(service)) {
        for (const QString &part : {rule.find, rule.replacement}) {
            pieces << part << part.left(part.size() / 2) << part.mid(part.size() / 2);
            pieces << part.left(1) << part.right(1);
        }
    }
    // An empty replacement, or the left half of a one-character part, gives an empty piece that
    // would only shorten the texts. Repeats stay in, so characters shared by many parts are drawn
    // more often.
    pieces.removeAll(QString());
    return pieces;
}

} // namespace

/// The one-pass rewrites and lower case of the condensed page against the plain forms they
/// stand for, on crafted and on seeded random text.
class TestCondensedRewrite : public QObject {
    Q_OBJECT
private slots:
    // Rows hold no expected text, because the test derives it from the rules. If a rule changes, a
    // row can still pass but may no longer touch the boundary its name speaks of.
    void rewritesAsInTurn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("service");
        const QString chart = "<td bgcolor=#ffffff nowrap rowspan=3 valign=top width=\"1%\">";
        QTest::newRow("Empty") << "" << Service;
        QTest::newRow("NoMarkers") << "last trade 58 1/4" << Service;
        QTest::newRow("ChartCellFromTopAndOneRewritten")
            << "<td bgcolor=#ffffff nowrap rowspan=3 valign=bottom width=\"100%\">x" << Service;
        QTest::newRow("ChartCellAlreadyWritten") << chart + "x" << Service;
        QTest::newRow("ChartCellAtEnd") << "x" + chart << Service;
        QTest::newRow("ChartCellCutShort") << chart.left(chart.size() - 1) << Service;
        QTest::newRow("CellEndThenSlashJoin") << "<b>1</b>/</td>" << Service;
        QTest::newRow("SlashJoinAcrossCellEnd") << ">/</td></td>" << Service;
        QTest::newRow("CommaJoinsHeading") << "avg, vol day,'s prev, cls" << Service;
        QTest::newRow("CommaInsideEarlierFind") << "1,00% <,p> </td,> border=,1" << Service;
        QTest::newRow("ParagraphJoinsCell") << "<td <p>nowrap>x</td>" << Service;
        // Taking out the inner tag joins the characters around it into another one, which a single
        // replace does not go back for.
        QTest::newRow("ParagraphJoinsParagraph") << "<<p>p>>" << Service;
        QTest::newRow("ParagraphJoinsQuoteLink") << "\"<p>/q?s=aol" << Service;
        QTest::newRow("CommaJoinsQuoteLink") << "\",/q?s=aol \"/q,?s=msft" << Service;
        QTest::newRow("ChartRowBeforeQuoteLink")
            << "<td rowspan=3 nowrap\"/q?s=a <td nowrap rowspan=3/q?s=b" << Service;
        QTest::newRow("OnePercentBeforeQuoteLink") << "width=\"100%\"/q?s=aol" << Service;
        QTest::newRow("AdjacentCells") << "<td nowrap><td nowrap></td></td>" << Service;
        QTest::newRow("OverlappingCellFinds")
            << "<td nowrap colspan=2><td nowrap colspan=7><td nowrap rowspan=3" << Service;
        QTest::newRow("OtherOrderCells") << "<td colspan=2 nowrap><td colspan=7 nowrap>"
                                            "<td rowspan=3 nowrap>"
                                         << Service;
        QTest::newRow("MarkersAtStartAndEnd") << "100%x</td" << Service;
        QTest::newRow("PartialFindsAtEnd") << "<td nowr" << Service;
        QTest::newRow("RepeatedPrefixes") << "<td<td <td n<td nowrap>" << Service;
        QTest::newRow("UpperCaseLeftAlone") << "VALIGN=BOTTOM <TD NOWRAP> AVG VOL" << Service;
        QTest::newRow("NonAscii") << "\u00b7avg\u00e9 vol\u00b7</td\u00b7>,\U0001F600" << Service;
        QTest::newRow("LoneSurrogates")
            << QString("<td") + QChar(0xd800) + " nowrap>" + QChar(0xdc00) + "," << Service;
        QTest::newRow("ServiceEscaped") << "\"/q?s=aol\"/q?s=" << "http://q.test/\"a&b<c>";
        // The inserted address itself holds text that later rules may find, so rewriting inserted
        // text matters as much as rewriting the input.
        QTest::newRow("ServiceHoldsFinds") << "\"/q?s=aol" << "http://q.test/</td>,100%\"/q?s=";
    }
    void rewritesAsInTurn() {
        QFETCH(QString, text);
        QFETCH(QString, service);
        // Both sides take their rules from the same call, so this compares matching and order, not
        // the content of the rules.
        QCOMPARE(CondensedQueryPage::rewrite(text, service),
                 replacedInTurn(text, CondensedQueryPage::rewrites(service)));
    }

    void randomRewritesAsInTurn() {
        QRandomGenerator random(20270105);
        for (const QString &service : {Service, QString("http://q.test/</td>\"/q?s=,")}) {
            const QList<ReplaceChain::Rule> rules = CondensedQueryPage::rewrites(service);
            const QStringList pieces = rewritePieces(service);
            for (int run = 0; run < 4000; ++run) {
                const QString text = randomText(random, pieces, 24);
                QCOMPARE(CondensedQueryPage::rewrite(text, service), replacedInTurn(text, rules));
            }
        }
    }

    /// Rules over few letters overlap in every way: ends that begin finds, finds inside
    /// finds, replacements that make and break later finds, many partial matches at once;
    /// kept for every state met, or for none but the one without partial matches.
    void randomChainsAsInTurn_data() {
        QTest::addColumn<int>("keptStates");
        QTest::newRow("EveryState") << 512;
        QTest::newRow("OnlyNoPartialMatch") << 1;
        QTest::newRow("AFew") << 3;
    }
    void randomChainsAsInTurn() {
        QFETCH(int, keptStates);
        // Each row starts from the same seed, so the three limits meet the same rules and texts,
        // and the limit must not change a result.
        QRandomGenerator random(1999);
        const QStringList letters = {"a", "b", "c"};
        for (int chain = 0; chain < 400; ++chain) {
            QList<ReplaceChain::Rule> rules;
            for (int n = 1 + random.bounded(12); n > 0; --n) {
                QString find;
                // An empty draw comes up about one time in seven, and an empty find would match at
                // every position. The replacement may stay empty, which deletes the find.
                while (find.isEmpty())
                    find = randomText(random, letters, 6);
                rules.append({find, randomText(random, letters, 4)});
            }
            const ReplaceChain replaceChain(rules, keptStates);
            for (int run = 0; run < 40; ++run) {
                const QString text = randomText(random, letters, 200);
                QCOMPARE(replaceChain.applied(text), replacedInTurn(text, rules));
            }
        }
    }

    void lowerCaseAsToLower_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Empty") << "";
        QTest::newRow("Ascii") << "<TABLE BORDER=1 WIDTH=\"100%\">@[`{ Az aZ 09";
        QTest::newRow("Latin") << "\u00c0\u00c9\u00d6 \u00b7 \u00dfSS";
        // U+0130 lowers to two UTF-16 units, "i" and a combining dot, so the 5 units here become 7
        // and a buffer of the input's length is too short.
        QTest::newRow("DottedCapitalGrows") << "I\u0130I\u0130x";
        QTest::newRow("SigmaAfterLetters") << "A\u03a3 \u03a3A\u03a3";
        // The Kelvin sign lowers to an ASCII "k", so a non-ASCII unit can give an ASCII one.
        QTest::newRow("KelvinAndAngstrom") << "\u212a\u212b";
        QTest::newRow("BeyondThePlane") << "\U00010400A\U00010428";
        QTest::newRow("LoneSurrogates") << QString("A") + QChar(0xd801) + "B" + QChar(0xdc00);
        QTest::newRow("LoneSurrogatesBeforeAChange")
            << QString(QChar(0xdc00)) + "b" + QChar(0xd801) + "\u00c9" + QChar(0xd801) + "b";
        QTest::newRow("HighSurrogatesAtTheEnd") << QString("A") + QChar(0xd801) + QChar(0xd801);
        QTest::newRow("ChangeInsideARun")
            << QString(QChar(0xd801)) + "\u00e9\u00c9" + QChar(0xdc00) + QChar(0xd801) + "x";
    }
    void lowerCaseAsToLower() {
        QFETCH(QString, text);
        QCOMPARE(LowerCase(text), text.toLower());
    }

    void randomLowerCaseAsToLower() {
        QRandomGenerator random(7);
        // 0xd801 and 0xdc00 are the two halves of U+10400, so drawn side by side in that order
        // they form a letter with a lower case, and apart they must come through unchanged.
        const QStringList pieces = {"A", "Z", "a", "@", "[", "<TD>", "\u00c9", "\u0130", "\u03a3",
                                    "\u212a", "\U00010400", QString(QChar(0xd801)),
                                    QString(QChar(0xdc00)), "\u00b7"};
        for (int run = 0; run < 2000; ++run) {
            const QString text = randomText(random, pieces, 30);
            QCOMPARE(LowerCase(text), text.toLower());
        }
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestCondensedRewrite)
#include "tst_condensedrewrite.moc"
