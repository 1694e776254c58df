#include "pages/spanremoval.h"

#include "pages/lowercase.h"

#include <algorithm>

namespace {

/// The case-folded character; ASCII folds as it lowers, only its capitals.
char16_t folded(char16_t c) {
    return (c >= 0x80 ? QChar(c).toCaseFolded() : LowerCase(QChar(c))).unicode();
}

/// Whether `a` and `b` are the same as the first step of QStringView::compare with `cs` takes
/// them; a window that is the marker begins with the marker's first character so.
bool same(QChar a, QChar b, Qt::CaseSensitivity cs) {
    return cs == Qt::CaseSensitive ? a == b : folded(a.unicode()) == folded(b.unicode());
}

/// The first index from `from` whose character is `wanted` as `cs` compares, or `size`.
qsizetype nextOf(const QChar *chars, qsizetype from, qsizetype size, QChar wanted,
                 Qt::CaseSensitivity cs) {
    if (cs == Qt::CaseSensitive) {
        const qsizetype at = QStringView(chars + from, size - from).indexOf(wanted);
        return at < 0 ? size : from + at;
    }
    const char16_t fold = folded(wanted.unicode());
    while (from < size && folded(chars[from].unicode()) != fold)
        ++from;
    return from;
}

} // namespace

std::optional<QString> RemoveSpans(QString text, QStringView marker, Qt::CaseSensitivity cs,
                                   const SpanEnd &spanEnd) {
    const qsizetype size = text.size();
    const qsizetype length = marker.size();
    if (length == 0)
        return text;
    const QChar last = marker.back();
    QChar *chars = text.data();
    // The text so far is chars[0, kept) followed by chars[read, size): copying up to each
    // character the marker ends with and looking for the marker at the end of what is kept
    // finds the markers in order, those made by a removal included.
    qsizetype kept = 0;
    qsizetype read = 0;
    while (read < size) {
        const qsizetype hit = nextOf(chars, read, size, last, cs);
        const qsizetype end = hit < size ? hit + 1 : size;
        if (kept != read)
            std::copy(chars + read, chars + end, chars + kept);
        kept += end - read;
        read = end;
        if (hit == size || kept < length || !same(chars[kept - length], marker.front(), cs) ||
            QStringView(chars + kept - length, length).compare(marker, cs) != 0)
            continue;
        kept -= length;
        const qsizetype next = spanEnd(QStringView(chars, size), read);
        if (next < 0)
            return std::nullopt;
        read = next;
    }
    text.truncate(kept);
    return text;
}
