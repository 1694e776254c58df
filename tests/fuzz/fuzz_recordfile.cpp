// The keyed record file against a model: a list of (key, value) records in the order they were
// set. Each line of the input is one operation: a letter, the key, a tab, the value.
//   G key       GET          S key<TAB>value   SET
//   R key       REMOVE       K               KILL
// Any other first letter runs the whole first part as an operation name, which does nothing.
// After every operation each key the model holds reads back as the model says.

#include "fuzzsupport.h"

#include "base/recordfile.h"

#include <QList>
#include <QPair>
#include <QSet>

namespace {

const QString FileName = QStringLiteral("\\TickNotes.txt");
const QString Bar = QStringLiteral("|");
const QString LineEnd = QStringLiteral("\r\n");
constexpr int MostOperations = 24;

using Records = QList<QPair<QString, QString>>;

// What the format holds without ambiguity: a key of no bars and no line breaks, a value without
// "||" that neither begins nor ends with a bar (those would run into the record's own bars).
bool holdsKey(const QString &key) {
    return !key.isEmpty() && !key.contains(Bar) && !key.contains('\r') && !key.contains('\n');
}

bool holdsValue(const QString &value) {
    return !value.contains(Bar + Bar) && !value.startsWith(Bar) && !value.endsWith(Bar);
}

QString modelGet(const Records &records, const QString &key) {
    for (const auto &record : records)
        if (record.first == key)
            return record.second;
    return QString();
}

// REMOVE drops the first record of the key, then folds every doubled CR LF of the file.
void modelRemove(Records &records, const QString &key) {
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].first != key)
            continue;
        records.removeAt(i);
        for (auto &record : records)
            while (record.second.contains(LineEnd + LineEnd))
                record.second.replace(LineEnd + LineEnd, LineEnd);
        return;
    }
}

void checkAll(const Records &records, const QString &after) {
    QSet<QString> keys;
    for (const auto &record : records)
        keys.insert(record.first);
    for (const QString &key : keys) {
        const QString expected = modelGet(records, key);
        const QString found = RecordFile(FileName, "GET", key, QString());
        FUZZ_CHECK(found == expected, after + ": GET " + FuzzSupport::shown(key) + " gave " +
                                          FuzzSupport::shown(found) + ", not " +
                                          FuzzSupport::shown(expected));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    RecordFile(FileName, "KILL", QString(), QString());
    Records records;
    for (int step = 0; step < MostOperations; ++step) {
        const QString line = input.field();
        if (line.isEmpty() && input.rest().isEmpty())
            break;
        const QString operation = line.left(1);
        const QString key = line.mid(1).section('\t', 0, 0);
        const QString value = line.section('\t', 1);
        const QString what = FuzzSupport::shown(line);
        if (operation == "G") {
            if (!holdsKey(key))
                continue;
            const QString found = RecordFile(FileName, "GET", key, QString());
            FUZZ_CHECK(found == modelGet(records, key),
                       what + " gave " + FuzzSupport::shown(found));
        } else if (operation == "S") {
            if (!holdsValue(value) || (!key.isEmpty() && !holdsKey(key)))
                continue;
            FUZZ_CHECK(RecordFile(FileName, "SET", key, value).isEmpty(), what);
            if (!key.isEmpty() && !value.isEmpty())
                records.append({key, value});
        } else if (operation == "R") {
            if (!holdsKey(key))
                continue;
            FUZZ_CHECK(RecordFile(FileName, "REMOVE", key, QString()).isEmpty(), what);
            modelRemove(records, key);
        } else if (operation == "K") {
            RecordFile(FileName, "KILL", QString(), QString());
            records.clear();
        } else {
            const QString name = line.section('\t', 0, 0);
            FUZZ_CHECK(RecordFile(FileName, name, value, value).isEmpty(), what);
        }
        checkAll(records, what);
    }
    return 0;
}
