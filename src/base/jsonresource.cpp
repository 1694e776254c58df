#include "base/jsonresource.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

QJsonObject parseJsonObject(const QByteArray &text, QString *error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error) {
            const int line = text.left(parseError.offset).count('\n') + 1;
            *error = QStringLiteral("line %1: %2").arg(line).arg(parseError.errorString());
        }
        return {};
    }
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("the file does not hold a JSON object");
        return {};
    }
    if (error)
        error->clear();
    return document.object();
}

QJsonObject loadJsonResource(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        qWarning("Bundled table %s is missing", qPrintable(path));
        return {};
    }
    QString reason;
    const QJsonObject object = parseJsonObject(file.readAll(), &reason);
    if (!reason.isEmpty())
        qWarning("Bundled table %s: %s", qPrintable(path), qPrintable(reason));
    if (error)
        *error = reason;
    return object;
}
