#pragma once

#include <QByteArray>
#include <QString>

/// Text files and fetched pages are UTF-8. A line that is not valid UTF-8 is read as Latin-1,
/// so files written by older versions still read, and one bad byte garbles no more than its
/// own line.
namespace TextCodec {
QString decode(const QByteArray &bytes);
/// As decode, except that text with a UTF-16 or UTF-32 byte-order mark (as an editor saves it)
/// is read in that encoding.
QString decodeMarked(const QByteArray &bytes);
QByteArray encode(const QString &text);
/// Whether `bytes` read as text and written again are the same bytes: no line of it is read as
/// Latin-1 and it does not begin with a byte order mark. Such bytes may be edited as bytes.
bool roundTrips(QByteArrayView bytes);
} // namespace TextCodec
