#pragma once

#include <QByteArray>
#include <QString>

/// The text of a file of tickers from outside: UTF-16 by its byte order mark, else UTF-8 line
/// by line with Latin-1 for a line that is not UTF-8 (as the notes file), a UTF-8 mark dropped.
/// What is no text, or too large to be a list of holdings, is refused with the reason.
namespace TickerFileText {

/// Larger files are refused before they are read.
inline constexpr qint64 MaxBytes = 64 * 1024 * 1024;

struct Decoded {
    QString text;
    /// Why the file cannot be used; empty when it can.
    QString problem;
};

Decoded decode(const QByteArray &bytes);
/// The file at `path`, decoded; a file that cannot be read says why, with its path.
Decoded read(const QString &path);

} // namespace TickerFileText
