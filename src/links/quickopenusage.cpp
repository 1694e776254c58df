/*
 * Keeps for each entry key how often and when it was last opened, and stores this as JSON. load()
 * starts empty when there is no file, and empty with the damage flagged when the file cannot be
 * read; record() changes memory only, until save() writes the whole table. The path also decides
 * whether saving is possible: load() clears it when a damaged file could not be copied, and save()
 * then returns false.
 */
#include "links/quickopenusage.h"

#include "base/apppaths.h"
#include "base/damagedcopy.h"
#include "base/recordfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace {

const QString Entries = QStringLiteral("entries");
const QString Count = QStringLiteral("count");
const QString Last = QStringLiteral("last");
// Whole numbers that a JSON number keeps exactly.
constexpr double LargestExact = 9007199254740992.0;

bool wholeNumber(const QJsonValue &value, double lowest, double highest, double *number) {
    if (!value.isDouble())
        return false;
    *number = value.toDouble();
    // The range is tested first, so the conversion to qint64 sees only values within it; 2.5 fails
    // because it converts to 2.
    return *number >= lowest && *number <= highest && *number == double(qint64(*number));
}

} // namespace

QString QuickOpenUsage::defaultPath() {
    return AppPaths::programFile(QStringLiteral("quickopen.json"));
}

QuickOpenUsage QuickOpenUsage::load(const QString &path, const QDateTime &now) {
    QuickOpenUsage usage;
    usage.path_ = path;
    QFile file(path);
    if (!file.exists())
        return usage;
    if (!file.open(QIODevice::ReadOnly) || !read(file.readAll(), &usage.uses_)) {
        file.close();
        // read() may have stored good entries before it met a bad one; these are dropped too.
        usage.uses_.clear();
        usage.damaged_ = true;
        usage.damagedCopy_ = KeepDamagedCopy(path, now);
        // Without a copy the file stays as it is, for the user to look at.
        if (usage.damagedCopy_.isEmpty())
            usage.path_.clear();
    }
    return usage;
}

bool QuickOpenUsage::read(const QByteArray &bytes, QHash<QString, Use> *uses) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue entries = document.object().value(Entries);
    if (!entries.isObject())
        return false;
    const QJsonObject table = entries.toObject();
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        double count = 0;
        double last = 0;
        // One bad entry rejects the whole table, a count of 0 included.
        if (!it.value().isObject() ||
            !wholeNumber(entry.value(Count), 1, std::numeric_limits<int>::max(), &count) ||
            !wholeNumber(entry.value(Last), 0, LargestExact, &last))
            return false;
        uses->insert(it.key(), {int(count), qint64(last)});
    }
    return true;
}

void QuickOpenUsage::record(const QString &key, const QDateTime &when) {
    Use &use = uses_[key];
    // The count stops at the largest int, which read() still accepts, instead of overflowing.
    if (use.count < std::numeric_limits<int>::max())
        ++use.count;
    // A time before 1970 is kept as 0, since read() refuses negative numbers and the next load
    // would treat the file as damaged.
    use.last = qMax<qint64>(0, when.toMSecsSinceEpoch());
}

bool QuickOpenUsage::save() const {
    if (path_.isEmpty())
        return false;
    QJsonObject table;
    for (auto it = uses_.begin(); it != uses_.end(); ++it)
        table.insert(it.key(), QJsonObject{{Count, it->count}, {Last, double(it->last)}});
    return ReplaceWholeFile(path_, QJsonDocument(QJsonObject{{Entries, table}}).toJson());
}
