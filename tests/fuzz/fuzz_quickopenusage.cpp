// quickopen.json as the quick-open box reads it. The input is the file. The reader's verdict is
// checked against the JSON as Qt's variant model of it gives it: an object whose "entries" hold,
// for each key, a whole count from 1 and a whole time from 0. What it keeps is exactly those
// entries; a file it refuses is copied aside byte for byte and nothing of it is kept; whatever it
// keeps survives a save and a second reading.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "links/quickopenusage.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QVariantMap>
#include <cmath>
#include <limits>

namespace {

// A whole number as the variant model gives a JSON number: a double, or an integer type.
bool whole(const QVariant &value, double lowest, double highest, double *number) {
    const int type = value.typeId();
    if (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int &&
        type != QMetaType::ULongLong)
        return false;
    *number = value.toDouble();
    return *number >= lowest && *number <= highest && std::floor(*number) == *number;
}

bool expected(const QByteArray &bytes, QHash<QString, QuickOpenUsage::Use> *uses) {
    QJsonParseError error;
    const QVariant document = QJsonDocument::fromJson(bytes, &error).toVariant();
    if (error.error != QJsonParseError::NoError || document.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariant entries = document.toMap().value("entries");
    if (entries.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap table = entries.toMap();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it.value().typeId() != QMetaType::QVariantMap)
            return false;
        const QVariantMap entry = it.value().toMap();
        double count = 0;
        double last = 0;
        if (!whole(entry.value("count"), 1, std::numeric_limits<int>::max(), &count) ||
            !whole(entry.value("last"), 0, 9007199254740992.0, &last))
            return false;
        uses->insert(it.key(), {int(count), qint64(last)});
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = QuickOpenUsage::defaultPath();
    FuzzSupport::removeWithCopies(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000);
    QuickOpenUsage usage = QuickOpenUsage::load(path, now);

    QHash<QString, QuickOpenUsage::Use> model;
    const bool valid = expected(bytes, &model);
    FUZZ_CHECK(usage.wasDamaged() == !valid, QStringLiteral("verdict differs from the model"));
    if (!valid) {
        FUZZ_CHECK(usage.uses().isEmpty(), QStringLiteral("kept entries of a refused file"));
        QFile copy(usage.damagedCopy());
        FUZZ_CHECK(copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes,
                   "no faithful copy at " + usage.damagedCopy());
        FuzzSupport::removeWithCopies(path);
        return 0;
    }
    FUZZ_CHECK(usage.uses().size() == model.size(), QStringLiteral("entries taken or lost"));
    for (auto it = model.begin(); it != model.end(); ++it)
        FUZZ_CHECK(usage.use(it.key()).count == it->count && usage.use(it.key()).last == it->last,
                   "entry " + FuzzSupport::shown(it.key()));

    FUZZ_CHECK(usage.save(), QStringLiteral("save failed"));
    const QuickOpenUsage again = QuickOpenUsage::load(path, now);
    FUZZ_CHECK(!again.wasDamaged(), QStringLiteral("own file refused"));
    FUZZ_CHECK(again.uses().size() == model.size(), QStringLiteral("entries lost in a save"));
    for (auto it = model.begin(); it != model.end(); ++it)
        FUZZ_CHECK(again.use(it.key()).count == it->count && again.use(it.key()).last == it->last,
                   "saved entry " + FuzzSupport::shown(it.key()));
    FuzzSupport::removeWithCopies(path);
    return 0;
}
