#include "base/recordfile.h"

#include "base/apppaths.h"
#include "base/textcodec.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QString KeyMark = QStringLiteral("||");
const QString ValueEnd = QStringLiteral("|||||");
const QString LineEnd = QStringLiteral("\r\n");

/// The file's bytes; a missing file is created empty. `readable` is false when the file exists
/// but cannot be read.
QByteArray readBytes(const QString &path, bool *readable = nullptr) {
    QFile file(path);
    bool ok = true;
    QByteArray bytes;
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    else if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        ok = false;
    if (readable)
        *readable = ok;
    return bytes;
}

enum class WriteMode { Append, Replace };

/// Writes `text` as UTF-8. Replace goes through a side file, so a crash keeps the old content.
void writeText(const QString &path, const QString &text, WriteMode mode) {
    const QByteArray bytes = TextCodec::encode(text);
    if (mode == WriteMode::Append) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(bytes);
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

struct Found {
    qsizetype start = -1;    // the record's leading "||"
    qsizetype valueAt = -1;  // first character of the value
    qsizetype valueEnd = -1; // its "|||||"
};

Found findRecord(const QString &text, const QString &key) {
    Found found;
    const qsizetype start = text.indexOf(KeyMark + key + KeyMark);
    if (start < 0)
        return found;
    const qsizetype valueAt = start + 2 * KeyMark.size() + key.size();
    const qsizetype valueEnd = text.indexOf(ValueEnd, valueAt);
    if (valueEnd >= 0)
        found = {start, valueAt, valueEnd};
    return found;
}

QString get(const QString &path, const QString &key) {
    const QString text = ReadWholeFile(path);
    if (text.contains(KeyMark) && !text.contains(ValueEnd)) {
        QFile::remove(path);
        return QString();
    }
    const Found found = findRecord(text, key);
    if (found.start < 0)
        return QString();
    return text.mid(found.valueAt, found.valueEnd - found.valueAt);
}

void set(const QString &path, const QString &key, const QString &value) {
    if (key.isEmpty() || value.isEmpty())
        return;
    const QString record = KeyMark + key + KeyMark + value + ValueEnd + LineEnd;
    bool readable = false;
    const QByteArray existing = readBytes(path, &readable);
    const QString existingText = TextCodec::decode(existing);
    // An old Latin-1 file is rewritten in UTF-8 rather than mixed with it, which would make
    // the whole file read back as Latin-1.
    if (readable && TextCodec::encode(existingText) != existing)
        writeText(path, existingText + record, WriteMode::Replace);
    else
        writeText(path, record, WriteMode::Append);
}

void remove(const QString &path, const QString &key) {
    QString text = ReadWholeFile(path);
    const Found found = findRecord(text, key);
    if (found.start < 0)
        return;
    text = text.left(found.start) + text.mid(found.valueEnd + ValueEnd.size() + LineEnd.size());
    const QString doubled = LineEnd + LineEnd;
    while (text.contains(doubled))
        text.replace(doubled, LineEnd);
    writeText(path, text + LineEnd, WriteMode::Replace);
}

} // namespace

QString RecordFile(const QString &fileName, const QString &operation, const QString &key,
                   const QString &value) {
    const QString path = AppPaths::programFile(fileName);
    if (operation == QLatin1String("GET"))
        return get(path, key);
    if (operation == QLatin1String("SET"))
        set(path, key, value);
    else if (operation == QLatin1String("REMOVE"))
        remove(path, key);
    else if (operation == QLatin1String("KILL"))
        QFile::remove(path);
    return QString();
}

QString ReadWholeFile(const QString &path) {
    return TextCodec::decode(readBytes(path));
}

int CountOccurrences(const QString &text, const QString &part) {
    if (part.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}
