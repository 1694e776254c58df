#pragma once

#include "links/linkaddress.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

/// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput only; the support
/// defines LLVMFuzzerInitialize, which makes the application object and points TALLYGLASS_HOME
/// at a fresh folder, as the tests do.

/// An input read from the front: fields of one line each, then the rest as it is.
class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size);

    /// The next line without its line feed, as UTF-8 text. "\n" and "\r" written in it stand for
    /// a line feed and a carriage return, so one field can hold line breaks.
    QString field();
    /// The bytes not read yet.
    QByteArray rest() const;

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

namespace FuzzSupport {
/// Prints the broken property and aborts, so the fuzzer keeps the input as a finding and a seed
/// run fails.
[[noreturn]] void fail(const char *condition, const QString &detail, const char *file, int line);
/// `text` with control characters written as \xNN, for messages about an input.
QString shown(const QString &text);
/// Deletes the file at `path` and every file beside it whose name begins with its name (the
/// copies a store keeps of a damaged file), so runs leave nothing behind.
void removeWithCopies(const QString &path);
/// A ticker typed as `typed`, in the three forms a click gives it.
TickerValues tickerOf(const QString &typed);
/// The characters of `page` that make or close markup (angle brackets, quotes) and its line
/// ends, in the order they come: what a page built for outside text must share with the same
/// page built for plain text.
QString markupMarks(const QString &page);
} // namespace FuzzSupport

/// Checks a property of the code under test; `detail` (a QString) says what was seen.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzSupport::fail(#condition, (detail), __FILE__, __LINE__);                           \
    } while (false)
