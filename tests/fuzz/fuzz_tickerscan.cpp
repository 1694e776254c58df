// Ticker Scan's candidate rules on the links of an outside page. The input is the sample link,
// then the selection as "start length", then the page's links, one a line. A sample is taken only
// with a selection that does not begin it, and its parts put back give the sample. Every ticker
// found is upper case, listed once, holds no digit, comma, bar, blank or control character, and
// stands in the link text, as 1 to 7 characters in any case, between a tail of the prefix (4
// characters at least, or the whole of a shorter one) and the suffix. Every link made of the
// prefix, a ticker and the suffix has its ticker listed.

#include "fuzzsupport.h"

#include "tools/tickerscan.h"

#include <QSet>

namespace {
constexpr qsizetype MostLinkText = 8192;
constexpr qsizetype ShortestTail = 4;
constexpr qsizetype LongestTicker = 7;
const QString Bar = QStringLiteral("|");

bool tickerCharacter(QChar c) {
    const bool control = c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0);
    return !control && !c.isSpace() && !c.isDigit() && c != ',' && c != '|';
}

// Whether `ticker` stands in `text` after a tail of `prefix` and before `suffix`, in any case.
bool standsInText(const QString &text, const QString &prefix, const QString &ticker,
                  const QString &suffix) {
    const QString tail = prefix.right(qMin(prefix.size(), ShortestTail));
    for (qsizetype at = text.indexOf(tail); at >= 0; at = text.indexOf(tail, at + 1)) {
        const qsizetype candidateAt = at + tail.size();
        for (qsizetype length = 1; length <= LongestTicker; ++length)
            if (text.mid(candidateAt, length).toUpper() == ticker &&
                text.mid(candidateAt + length, suffix.size()) == suffix)
                return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const QString sampleText = input.field();
    const QStringList selection = input.field().split(' ');
    const int start = selection.value(0).toInt();
    const int length = selection.value(1).toInt();
    const QByteArray rest = input.rest().left(MostLinkText);
    const QStringList links = QString::fromUtf8(rest).split('\n');
    const QString what = FuzzSupport::shown(sampleText) +
                         QStringLiteral(" at %1+%2 on ").arg(start).arg(length) +
                         FuzzSupport::shown(links.join(QStringLiteral("\\n")));

    const std::optional<TickerScan::Sample> sample = TickerScan::sample(sampleText, start, length);
    if (!sample) {
        FUZZ_CHECK(start <= 0 || length <= 0 || start >= sampleText.size(),
                   "sample refused: " + what);
        return 0;
    }
    FUZZ_CHECK(start > 0 && length > 0, "ticker at the front taken: " + what);
    FUZZ_CHECK(sample->prefix == sampleText.left(start), "prefix: " + what);
    const qsizetype end = qMin<qsizetype>(sampleText.size(), qsizetype(start) + length);
    FUZZ_CHECK(end == sampleText.size() ? sample->suffix == TickerScan::LinkEnd
                                        : sample->suffix == sampleText.mid(end),
               "suffix: " + what);

    const QString linkText = TickerScan::linkText(links);
    const QStringList tickers = TickerScan::scan(linkText, *sample);
    QSet<QString> seen;
    for (const QString &ticker : tickers) {
        const QString found = what + " gave " + FuzzSupport::shown(ticker);
        FUZZ_CHECK(!ticker.isEmpty(), "empty: " + found);
        FUZZ_CHECK(ticker == ticker.toUpper(), "not upper case: " + found);
        FUZZ_CHECK(std::all_of(ticker.begin(), ticker.end(), tickerCharacter),
                   "character no ticker holds: " + found);
        FUZZ_CHECK(!seen.contains(ticker), "listed twice: " + found);
        seen.insert(ticker);
        FUZZ_CHECK(standsInText(linkText, sample->prefix, ticker, sample->suffix),
                   "not between prefix and suffix: " + found);
    }

    // Completeness, where no bar of the sample or a link can run into the link ends.
    const bool endsTheLink = sample->suffix == TickerScan::LinkEnd;
    if (sample->prefix.contains(Bar) || (!endsTheLink && sample->suffix.contains(Bar)))
        return 0;
    for (const QString &link : links) {
        if (link.contains(Bar) || !link.startsWith(sample->prefix))
            continue;
        const QString after = link.mid(sample->prefix.size());
        const qsizetype suffixAt = endsTheLink ? after.size() : after.indexOf(sample->suffix);
        if (suffixAt < 0)
            continue;
        const QString ticker = after.left(suffixAt);
        if (!ticker.isEmpty() && ticker.size() <= LongestTicker &&
            std::all_of(ticker.begin(), ticker.end(), tickerCharacter))
            FUZZ_CHECK(seen.contains(ticker.toUpper()),
                       "ticker of " + FuzzSupport::shown(link) + " missed: " + what);
    }
    return 0;
}
