#pragma once

#include <QDateTime>
#include <QString>

/// Copies a file that could not be read as it should to "<file>.damaged-<date>-<time>" beside
/// it, before anything rewrites it. An earlier copy is never replaced: a second copy in the same
/// second is named with "-2" after the time, and so on. Returns the path of the copy; empty
/// when none could be made.
QString KeepDamagedCopy(const QString &path, const QDateTime &when);
