#include "tools/patternfinder.h"

namespace {

// borders[k]: the longest proper border of the pattern's first k + 1 characters, as
// `at(i)` gives them.
template <typename At> std::vector<qsizetype> bordersOf(qsizetype size, At at) {
    std::vector<qsizetype> borders(size_t(size), 0);
    qsizetype border = 0;
    for (qsizetype k = 1; k < size; ++k) {
        while (border > 0 && at(k) != at(border))
            border = borders[size_t(border - 1)];
        if (at(k) == at(border))
            ++border;
        borders[size_t(k)] = border;
    }
    return borders;
}

// One character more of the text: how much of the pattern then ends there.
template <typename At>
qsizetype advance(qsizetype matched, QChar c, const std::vector<qsizetype> &borders, At at) {
    while (matched > 0 && at(matched) != c)
        matched = borders[size_t(matched - 1)];
    return at(matched) == c ? matched + 1 : matched;
}

} // namespace

PatternFinder::PatternFinder(QStringView text, QStringView pattern)
    : text_(text)
    , pattern_(pattern)
    , borders_(bordersOf(pattern.size(), [pattern](qsizetype i) { return pattern[i]; })) {}

qsizetype PatternFinder::indexFrom(qsizetype from) {
    if (found_ >= from)
        return found_;
    // Nothing read before `from` can be part of a place that starts there.
    if (from > next_) {
        next_ = from;
        matched_ = 0;
    }
    const qsizetype size = pattern_.size();
    const auto at = [this](qsizetype i) { return pattern_[i]; };
    while (next_ < text_.size()) {
        matched_ = advance(matched_, text_[next_++], borders_, at);
        if (matched_ < size)
            continue;
        matched_ = borders_[size_t(size - 1)];
        if (next_ - size >= from) {
            found_ = next_ - size;
            return found_;
        }
    }
    return -1;
}

qsizetype PatternFinder::longestTailIn(QStringView text, QStringView pattern) {
    // The pattern read backwards against the text read backwards: the longest start of it that
    // is matched anywhere is the longest tail of the pattern found.
    const qsizetype size = pattern.size();
    const auto at = [pattern, size](qsizetype i) { return pattern[size - 1 - i]; };
    const std::vector<qsizetype> borders = bordersOf(size, at);
    qsizetype matched = 0;
    qsizetype longest = 0;
    for (qsizetype k = text.size() - 1; k >= 0 && longest < size; --k) {
        matched = advance(matched, text[k], borders, at);
        longest = qMax(longest, matched);
        if (matched == size)
            matched = borders[size_t(size - 1)];
    }
    return longest;
}
