#pragma once

#include <QStringView>
#include <vector>

/// The places of one pattern in a text, found in a single pass from the front of the text that
/// never steps back (Knuth, Morris and Pratt): finding all of them takes time linear in the text
/// and the pattern together, whatever either holds. The text and the pattern must outlive it.
class PatternFinder {
public:
    /// `pattern` must not be empty.
    PatternFinder(QStringView text, QStringView pattern);

    /// The first place at or after `from` where the pattern starts, or -1 when there is none.
    /// `from` must not go back from one call to the next.
    qsizetype indexFrom(qsizetype from);

    /// The length of the longest tail of `pattern` that stands anywhere in `text` (0 when not
    /// even its last character does), in one pass from the back of the text.
    static qsizetype longestTailIn(QStringView text, QStringView pattern);

private:
    QStringView text_;
    QStringView pattern_;
    std::vector<qsizetype> borders_;
    qsizetype next_ = 0;    ///< the next character of the text to read
    qsizetype matched_ = 0; ///< how much of the pattern ends at next_
    qsizetype found_ = -1;  ///< the place last given
};
