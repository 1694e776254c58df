#pragma once

#include <QByteArray>
#include <QString>

/// Files as tests write and read them, byte for byte.
namespace TestSupport {
/// The bytes of the file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
/// Replaces the file at `path` with `bytes`; false when it could not be written whole.
bool writeFile(const QString &path, const QByteArray &bytes);
} // namespace TestSupport
