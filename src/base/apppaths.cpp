#include "base/apppaths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace AppPaths {

namespace {
QString homeOverride() {
    return qEnvironmentVariable("TALLYGLASS_HOME");
}
} // namespace

QString programFolder() {
    const QString home = homeOverride();
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tallyglass";
}

bool ensureProgramFolder() {
    const QString folder = programFolder();
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(folder + "/.write-test-XXXXXX");
    return probe.open();
}

QString programFile(const QString &name) {
    QString bare = name;
    while (bare.startsWith('\\') || bare.startsWith('/'))
        bare.remove(0, 1);
    return programFolder() + '/' + bare;
}

QString settingsFile() {
    const QString home = homeOverride();
    if (!home.isEmpty())
        return QDir::cleanPath(home) + "/Tallyglass.ini";
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Tallyglass/Tallyglass.ini";
}

QString programFolderKey() {
    const QString folder = programFolder();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray path = QFile::encodeName(canonical.isEmpty() ? folder : canonical);
    return QString::fromLatin1(
        QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16));
}

QString cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           "/Tallyglass/" + programFolderKey();
}

QString siteFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tallyglass/site");
}

} // namespace AppPaths
