#include "base/damagedcopy.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr int MostCopiesInOneSecond = 100;
} // namespace

QString KeepDamagedCopy(const QString &path, const QDateTime &when) {
    const QString stem = path + ".damaged-" + when.toString("yyyyMMdd-HHmmss");
    for (int n = 1; n <= MostCopiesInOneSecond; ++n) {
        const QString copy = n == 1 ? stem : stem + '-' + QString::number(n);
        if (QFileInfo::exists(copy))
            continue;
        return QFile::copy(path, copy) ? copy : QString();
    }
    return QString();
}
