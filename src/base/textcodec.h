#pragma once

#include <QByteArray>
#include <QString>

/// Text files and fetched pages are UTF-8; anything that is not valid UTF-8 is read as Latin-1,
/// so files written by older versions still read and no typed character is lost.
namespace TextCodec {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
} // namespace TextCodec
