/*
 * Cuts the caption, path and tip of each entry into case-folded words once, at construction, and
 * scores them against a query without changing them. rank() folds the query the same way, adds up
 * tokenScore() for its words and sorts what matched. The numbers it returns are positions in
 * entries_, and indexed_ runs parallel to that list, so both must keep the same length and order.
 */
#include "links/quickopenranker.h"

#include "links/quickopenusage.h"

#include <algorithm>

namespace {

// What one query word scores by where it is found; 0 when it is not found.
constexpr int CaptionWordStart = 5;
constexpr int WordStart = 4;
constexpr int WordStartRun = 3;
constexpr int InsideWord = 1;
// A query of n words that is the whole caption scores at least 100 + n, any other match at most
// 5n, so the whole caption wins for queries of fewer than 25 words.
constexpr int WholeCaption = 100;

// Positions in Indexed::fields, which has room for exactly these three.
enum { Caption, Path, Tip };

// Needs the text in its original case, since folding removes the humps. In "BigCharts" the C
// starts a word, but "IBMNews" stays one word because the letter before the N is not lower-case.
bool startsWord(const QString &text, int at) {
    if (at == 0)
        return true;
    const QChar before = text.at(at - 1);
    const QChar here = text.at(at);
    if (!before.isLetterOrNumber())
        return true;
    if (!here.isLetterOrNumber())
        return false;
    // "BigCharts" is two words, and so is "10K".
    return (before.isLower() && here.isUpper()) || (before.isDigit() != here.isDigit());
}

// Whether `token` from `from` on is made of starts of the words from `word` on, one after
// another, each word giving at least its first letter.
bool wordStartRun(const QString &token, int from, const QStringList &words, int word) {
    if (from == token.size())
        return true;
    if (word >= words.size())
        return false;
    const QString &current = words.at(word);
    // The longest piece is tried first, then shorter ones, because a greedy choice can block the
    // rest: "aab" against "aa", "ab" fails with "aa" and matches as "a" + "ab".
    for (int length = qMin(current.size(), int(token.size()) - from); length > 0; --length)
        if (QStringView(current).left(length) == QStringView(token).mid(from, length) &&
            wordStartRun(token, from + length, words, word + 1))
            return true;
    return false;
}

} // namespace

QuickOpenRanker::QuickOpenRanker(QList<QuickOpenEntry> entries)
    : entries_(std::move(entries)) {
    indexed_.reserve(entries_.size());
    // Reads the member, because the parameter of nearly the same name has been moved from.
    for (const QuickOpenEntry &entry : std::as_const(entries_)) {
        Indexed item;
        item.fields[Caption] = index(entry.caption);
        item.fields[Path] = index(entry.path);
        item.fields[Tip] = index(entry.tip);
        item.caption = entry.caption.toCaseFolded();
        indexed_.append(item);
    }
}

QuickOpenRanker::Field QuickOpenRanker::index(const QString &text) {
    Field field;
    field.text = text.toCaseFolded();
    // Folding keeps the length of almost every text; where it does not, the humps of the
    // original cannot be placed and only the folded text's own word starts count.
    const QString &shape = field.text.size() == text.size() ? text : field.text;
    field.wordStart.resize(field.text.size());
    QString word;
    for (int at = 0; at < field.text.size(); ++at) {
        field.wordStart[at] = startsWord(shape, at);
        const QChar letter = field.text.at(at);
        // A separator or a new word start closes the word collected so far, so "BigCharts" gives
        // "big" and "charts", and "1-Year" gives "1" and "year".
        if (!letter.isLetterOrNumber() || field.wordStart[at]) {
            if (!word.isEmpty())
                field.words << word;
            word.clear();
        }
        if (letter.isLetterOrNumber())
            word += letter;
    }
    if (!word.isEmpty())
        field.words << word;
    return field;
}

int QuickOpenRanker::tokenScore(const Indexed &entry, const QString &token) {
    int best = 0;
    for (int which : {Caption, Path, Tip}) {
        const Field &field = entry.fields[which];
        for (int at = field.text.indexOf(token); at >= 0; at = field.text.indexOf(token, at + 1)) {
            // The search goes on after a hit inside a word, as a later one may start a word: "art"
            // in "Chart art" scores 1 first and 5 at the second place.
            if (!field.wordStart.at(at)) {
                best = qMax(best, InsideWord);
                continue;
            }
            best = qMax(best, which == Caption ? CaptionWordStart : WordStart);
            break;
        }
        if (best < WordStartRun) {
            for (int word = 0; word < field.words.size(); ++word) {
                // Both at(0) calls rely on words and tokens never being empty: index() stores no
                // empty word and rank() skips empty parts.
                if (field.words.at(word).at(0) == token.at(0) &&
                    wordStartRun(token, 0, field.words, word)) {
                    best = WordStartRun;
                    break;
                }
            }
        }
    }
    return best;
}

QList<int> QuickOpenRanker::rank(const QString &query, const QuickOpenUsage &usage) const {
    const QString folded = query.toCaseFolded();
    const QStringList tokens = folded.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Joining the parts again evens out the spaces, so "  Big   Charts " still equals the caption
    // "BigCharts" only if that has the space too.
    const QString whole = tokens.join(QLatin1Char(' '));

    struct Scored {
        int position;
        int score;
        QuickOpenUsage::Use use;
    };
    QVector<Scored> found;
    for (int position = 0; position < indexed_.size(); ++position) {
        const Indexed &entry = indexed_.at(position);
        int score = 0;
        for (const QString &token : tokens) {
            const int tokenFound = tokenScore(entry, token);
            if (tokenFound == 0) {
                // A missing word needs a mark other than 0, because 0 is the score of an empty
                // query, which keeps every entry.
                score = -1;
                break;
            }
            score += tokenFound;
        }
        if (score < 0)
            continue;
        if (!whole.isEmpty() && entry.caption == whole)
            score += WholeCaption;
        found.append({position, score, usage.use(entries_.at(position).key)});
    }
    // Stable, so entries equal in score, count and time keep the order they were given in.
    std::stable_sort(found.begin(), found.end(), [](const Scored &a, const Scored &b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.use.count != b.use.count)
            return a.use.count > b.use.count;
        return a.use.last > b.use.last;
    });
    QList<int> order;
    order.reserve(found.size());
    for (const Scored &scored : std::as_const(found))
        order.append(scored.position);
    return order;
}
