#pragma once

#include <QJsonObject>
#include <QString>

/// Parses text as one JSON object. On failure returns an empty object and, when `error` is
/// given, a readable reason ("line 3: missing comma").
QJsonObject parseJsonObject(const QByteArray &text, QString *error = nullptr);

/// Loads a JSON object compiled into the program (":/..."); bundled tables are checked by tests,
/// so a broken one only warns here.
QJsonObject loadJsonResource(const QString &path, QString *error = nullptr);
