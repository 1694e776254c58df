#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

/// Where a span that begins with a marker ends: given the text and the index just past the
/// marker, the index the text goes on from, or -1 when the span has no end. Only the text from
/// that index on may be searched; what stands before it is being rewritten.
using SpanEnd = std::function<qsizetype(QStringView text, qsizetype afterMarker)>;

/// `text` without every span that begins with `marker`, removed as a search from the start
/// after each removal would find them: text that a removal joins into a new marker is removed
/// in its turn. Nothing when a span has no end. One pass over the text, however many spans it
/// holds, so a page of thousands of them is cut as fast as one of a few.
std::optional<QString> RemoveSpans(QString text, QStringView marker, Qt::CaseSensitivity cs,
                                   const SpanEnd &spanEnd);
