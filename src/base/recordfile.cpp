#include "base/recordfile.h"

#include "base/apppaths.h"
#include "base/textcodec.h"

#include <QFile>
#include <QSaveFile>
#include <functional>

namespace {

const QString KeyMark = QStringLiteral("||");
const QString ValueEnd = QStringLiteral("|||||");
const QString LineEnd = QStringLiteral("\r\n");

/// A record file as read: its bytes, their text, and whether it could be read. A missing file
/// is created empty and reads as empty text.
struct Contents {
    QByteArray bytes;
    QString text;
    bool readable = true;
};

Contents readContents(const QString &path) {
    QFile file(path);
    Contents contents;
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    else if (file.open(QIODevice::ReadOnly))
        contents.bytes = file.readAll();
    else
        contents.readable = false;
    contents.text = TextCodec::decode(contents.bytes);
    return contents;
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

/// Where the first record for `key` begins, or -1. A record begins at the start of the text or
/// right after a line end; "||" key "||" elsewhere is part of a value (a note naming another
/// ticker) and must not be taken for that ticker's record.
qsizetype findKey(const QString &text, const QString &key) {
    const QString mark = KeyMark + key + KeyMark;
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1))
        if (at == 0 || text.at(at - 1) == QLatin1Char('\n'))
            return at;
    return -1;
}

struct Found {
    qsizetype start = -1;     // the record's leading "||"
    qsizetype valueAt = -1;   // first character of the value
    qsizetype valueEnd = -1;  // its "|||||"
    qsizetype recordEnd = -1; // just past the record's line end
};

qsizetype lineEndLength(const QString &text, qsizetype at) {
    if (QStringView(text).mid(at, LineEnd.size()) == LineEnd)
        return LineEnd.size();
    return at < text.size() && text.at(at) == QLatin1Char('\n') ? 1 : 0;
}

/// The record of `key` that begins at `start`; none when its value never ends.
Found recordAt(const QString &text, qsizetype start, const QString &key) {
    const qsizetype valueAt = start + 2 * KeyMark.size() + key.size();
    const qsizetype bars = text.indexOf(ValueEnd, valueAt);
    if (bars < 0)
        return {};
    // A value holds no five bars in a row but may end in bars of its own ("buy <20|"): the
    // record's five are the last of the run.
    qsizetype runEnd = bars + ValueEnd.size();
    while (runEnd < text.size() && text.at(runEnd) == QLatin1Char('|'))
        ++runEnd;
    return {start, valueAt, runEnd - ValueEnd.size(), runEnd + lineEndLength(text, runEnd)};
}

Found findRecord(const QString &text, const QString &key) {
    const qsizetype start = findKey(text, key);
    return start < 0 ? Found{} : recordAt(text, start, key);
}

QString valueOf(const QString &text, const Found &found) {
    return found.start < 0 ? QString() : text.mid(found.valueAt, found.valueEnd - found.valueAt);
}

/// The record to add after `text`, on a line of its own so that it begins a line.
QString recordAfter(const QString &text, const QString &key, const QString &value) {
    const bool lineOpen = !text.isEmpty() && !text.endsWith(QLatin1Char('\n'));
    return (lineOpen ? LineEnd : QString()) + KeyMark + key + KeyMark + value + ValueEnd + LineEnd;
}

/// `text` without the record `found`, its doubled line ends folded, as REMOVE writes it.
QString withoutRecord(QString text, const Found &found) {
    text.remove(found.start, found.recordEnd - found.start);
    const QString doubled = LineEnd + LineEnd;
    while (text.contains(doubled))
        text.replace(doubled, LineEnd);
    return text + LineEnd;
}

/// The text GET reads: a file in the old format (records never ended by "|||||") is deleted
/// and reads as empty.
QString readForGet(const QString &path) {
    const QString text = ReadWholeFile(path);
    if (text.contains(KeyMark) && !text.contains(ValueEnd)) {
        QFile::remove(path);
        return QString();
    }
    return text;
}

QString get(const QString &path, const QString &key) {
    const QString text = readForGet(path);
    return valueOf(text, findRecord(text, key));
}

/// SET writes nothing for an empty key or value; clearing is REMOVE's work.
bool recordable(const QString &key, const QString &value) {
    return !key.isEmpty() && !value.isEmpty();
}

void append(const QString &path, const Contents &contents, const QString &record) {
    // An old Latin-1 file is rewritten in UTF-8 rather than mixed with it.
    if (contents.readable && TextCodec::encode(contents.text) != contents.bytes)
        writeText(path, contents.text + record, WriteMode::Replace);
    else
        writeText(path, record, WriteMode::Append);
}

/// Calls `found` with the key and start of each record that begins a line, in file order.
void eachRecord(const QString &text,
                const std::function<void(const QString &key, qsizetype start)> &found) {
    for (qsizetype start = 0; start < text.size();) {
        if (QStringView(text).mid(start).startsWith(KeyMark)) {
            // A key holds no bar, so the first bar after the leading two ends it.
            const qsizetype keyAt = start + KeyMark.size();
            const qsizetype keyEnd = text.indexOf(QLatin1Char('|'), keyAt);
            if (keyEnd >= 0 && QStringView(text).mid(keyEnd).startsWith(KeyMark))
                found(text.mid(keyAt, keyEnd - keyAt), start);
        }
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), start);
        if (lineEnd < 0)
            break;
        start = lineEnd + 1;
    }
}

void remove(const QString &path, const QString &key) {
    const QString text = ReadWholeFile(path);
    const Found found = findRecord(text, key);
    if (found.start >= 0)
        writeText(path, withoutRecord(text, found), WriteMode::Replace);
}

} // namespace

QString RecordFile(const QString &fileName, const QString &operation, const QString &key,
                   const QString &value) {
    const QString path = AppPaths::programFile(fileName);
    if (operation == QLatin1String("GET"))
        return get(path, key);
    if (operation == QLatin1String("SET")) {
        if (recordable(key, value))
            SetRecords(fileName, {{key, value}});
    } else if (operation == QLatin1String("REMOVE")) {
        remove(path, key);
    } else if (operation == QLatin1String("KILL")) {
        QFile::remove(path);
    }
    return QString();
}

QHash<QString, QString> RecordValues(const QString &fileName) {
    const QString text = readForGet(AppPaths::programFile(fileName));
    QHash<QString, QString> values;
    eachRecord(text, [&](const QString &key, qsizetype start) {
        if (!values.contains(key))
            values.insert(key, valueOf(text, recordAt(text, start, key)));
    });
    return values;
}

QSet<QString> RecordKeys(const QString &fileName) {
    QSet<QString> keys;
    eachRecord(ReadWholeFile(AppPaths::programFile(fileName)),
               [&keys](const QString &key, qsizetype) { keys.insert(key); });
    return keys;
}

void SetRecords(const QString &fileName, const QList<QPair<QString, QString>> &records) {
    const QString path = AppPaths::programFile(fileName);
    const Contents contents = readContents(path);
    QString added;
    for (const auto &[key, value] : records)
        if (recordable(key, value))
            added += recordAfter(added.isEmpty() ? contents.text : added, key, value);
    if (!added.isEmpty())
        append(path, contents, added);
}

bool HasRecord(const QString &fileName, const QString &key) {
    return findKey(ReadWholeFile(AppPaths::programFile(fileName)), key) >= 0;
}

void ReplaceRecord(const QString &fileName, const QString &key, const QString &value) {
    const QString path = AppPaths::programFile(fileName);
    const Contents contents = readContents(path);
    const Found found = findRecord(contents.text, key);
    if (found.start < 0) {
        if (recordable(key, value))
            append(path, contents, recordAfter(contents.text, key, value));
        return;
    }
    QString text = withoutRecord(contents.text, found);
    if (recordable(key, value))
        text += recordAfter(text, key, value);
    writeText(path, text, WriteMode::Replace);
}

QString ReadWholeFile(const QString &path) {
    return readContents(path).text;
}

int CountOccurrences(const QString &text, const QString &part) {
    if (part.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}

bool StorableValue(const QString &value) {
    return !value.contains(QStringLiteral("||"));
}
