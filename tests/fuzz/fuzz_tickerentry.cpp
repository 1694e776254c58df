// What the entry box holds when Enter is pressed; the input is the typed text. No ticker is
// empty or holds a separator (a comma, bar, blank or control character), each is in upper case,
// they come in the order typed, and every character typed that is no separator is in one of
// them.

#include "fuzzsupport.h"

#include "portfolio/tickerentry.h"

namespace {
bool separatorOrBlank(QChar c) {
    return c.isSpace() || c == ',' || c == '|' || c.unicode() < 0x20 ||
           (c.unicode() >= 0x7f && c.unicode() < 0xa0);
}

qsizetype kept(const QString &text) {
    qsizetype count = 0;
    for (const QChar c : text)
        count += separatorOrBlank(c) ? 0 : 1;
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString upper = typed.toUpper();
    const QStringList tickers = TickerEntry::parse(typed);
    const QString what = FuzzSupport::shown(typed) + " gave " +
                         FuzzSupport::shown(tickers.join(QStringLiteral("\", \"")));

    qsizetype at = 0;
    qsizetype characters = 0;
    for (const QString &ticker : tickers) {
        FUZZ_CHECK(!ticker.isEmpty(), "empty ticker: " + what);
        FUZZ_CHECK(std::none_of(ticker.begin(), ticker.end(), separatorOrBlank),
                   "separator kept: " + what);
        FUZZ_CHECK(ticker == ticker.toUpper(), "not upper case: " + what);
        at = upper.indexOf(ticker, at);
        FUZZ_CHECK(at >= 0, "not typed in this order: " + what);
        at += ticker.size();
        characters += kept(ticker);
    }
    FUZZ_CHECK(characters == kept(upper), "characters lost or added: " + what);
    return 0;
}
