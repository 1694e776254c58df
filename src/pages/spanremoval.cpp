#include "pages/spanremoval.h"

std::optional<QString> RemoveSpans(QString text, QStringView marker, Qt::CaseSensitivity cs,
                                   const SpanEnd &spanEnd) {
    const qsizetype size = text.size();
    const qsizetype length = marker.size();
    if (length == 0)
        return text;
    const QChar last = marker.back();
    QChar *chars = text.data();
    // The text so far is chars[0, kept) followed by chars[read, size): copying one character at
    // a time and looking for the marker at the end of what is kept finds the markers in order,
    // those made by a removal included.
    qsizetype kept = 0;
    qsizetype read = 0;
    while (read < size) {
        const QChar c = chars[read++];
        chars[kept++] = c;
        const bool lastMatches =
            cs == Qt::CaseSensitive ? c == last : c.toCaseFolded() == last.toCaseFolded();
        if (!lastMatches || kept < length ||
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
