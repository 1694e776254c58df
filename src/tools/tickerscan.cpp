#include "tools/tickerscan.h"

#include <QSet>

namespace TickerScan {

namespace {
constexpr int LongestTicker = 7;
/// A prefix is shortened while it has at least this many characters.
constexpr int ShortenFrom = 5;

bool tickerCharacter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('.') ||
           c == QLatin1Char('-') || c == QLatin1Char('^');
}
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

Result scan(const QString &linkText, const Sample &sample) {
    Result result;
    if (sample.prefix.isEmpty() || sample.suffix.isEmpty())
        return result;
    QString prefix = sample.prefix;
    qsizetype at = linkText.indexOf(prefix);
    while (at < 0 && prefix.size() >= ShortenFrom) {
        prefix.remove(0, 1);
        at = linkText.indexOf(prefix);
    }
    result.prefixFound = at >= 0;

    QSet<QString> taken;
    // The first suffix after a prefix stays the first for every later prefix before it, so it
    // is looked for again only once passed: a page of many links is read once, not once a link.
    qsizetype suffixAt = -1;
    while (at >= 0) {
        const qsizetype candidateAt = at + prefix.size();
        if (suffixAt < candidateAt)
            suffixAt = linkText.indexOf(sample.suffix, candidateAt);
        if (suffixAt < 0)
            break;
        const QString candidate = linkText.mid(candidateAt, suffixAt - candidateAt);
        if (isTicker(candidate)) {
            const QString upper = candidate.toUpper();
            if (!taken.contains(upper)) {
                taken.insert(upper);
                result.tickers.append(upper);
            }
        }
        at = linkText.indexOf(prefix, candidateAt);
    }
    return result;
}

bool isTicker(const QString &candidate) {
    if (candidate.isEmpty() || candidate.size() > LongestTicker)
        return false;
    for (const QChar c : candidate)
        if (!tickerCharacter(c))
            return false;
    return true;
}

} // namespace TickerScan
