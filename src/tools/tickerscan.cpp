#include "tools/tickerscan.h"

#include "portfolio/tickerentry.h"
#include "tools/patternfinder.h"

#include <QSet>
#include <algorithm>

namespace TickerScan {

namespace {
constexpr int LongestTicker = 7;
/// A prefix not found is shortened to its tails down to this length.
constexpr qsizetype ShortestTail = 4;
} // namespace

std::optional<Sample> sample(const QString &text, int start, int length) {
    if (start <= 0 || length <= 0 || start >= text.size())
        return std::nullopt;
    const qsizetype end = qMin<qsizetype>(text.size(), qsizetype(start) + length);
    return Sample{text.left(start), end == text.size() ? LinkEnd : text.mid(end)};
}

QString linkText(const QStringList &links) {
    QString text;
    for (const QString &link : links)
        text += link + LinkEnd;
    return text;
}

QStringList scan(const QString &linkText, const Sample &sample) {
    QStringList tickers;
    if (sample.prefix.isEmpty() || sample.suffix.isEmpty())
        return tickers;
    // The longest tail found is the first of the shortenings, longest first, that is found.
    const qsizetype tail = PatternFinder::longestTailIn(linkText, sample.prefix);
    if (tail < qMin(sample.prefix.size(), ShortestTail))
        return tickers;
    const QStringView prefix = QStringView(sample.prefix).right(tail);
    PatternFinder prefixes(linkText, prefix);
    PatternFinder suffixes(linkText, sample.suffix);

    QSet<QString> taken;
    // The first suffix after a prefix stays the first for every later prefix before it, so it
    // is looked for again only once passed.
    qsizetype suffixAt = -1;
    for (qsizetype at = prefixes.indexFrom(0); at >= 0;) {
        const qsizetype candidateAt = at + prefix.size();
        if (suffixAt < candidateAt)
            suffixAt = suffixes.indexFrom(candidateAt);
        if (suffixAt < 0)
            break;
        const QString candidate = linkText.mid(candidateAt, suffixAt - candidateAt);
        if (isTicker(candidate)) {
            const QString upper = candidate.toUpper();
            if (!taken.contains(upper)) {
                taken.insert(upper);
                tickers.append(upper);
            }
        }
        at = prefixes.indexFrom(candidateAt);
    }
    return tickers;
}

bool isTicker(const QString &candidate) {
    return candidate.size() <= LongestTicker && TickerEntry::isOneTicker(candidate) &&
           std::none_of(candidate.begin(), candidate.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace TickerScan
