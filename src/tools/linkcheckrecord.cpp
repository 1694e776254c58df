/*
 * Turns a finished check into a small JSON file and back. of() takes the known results from the
 * model, write() stores them, and read() brings them back for tipSuffix() to look up by id. A file
 * that is absent or does not parse reads as an empty record, which yields no tips, and write()
 * tries to keep a copy of an unreadable one before replacing it.
 */
#include "tools/linkcheckrecord.h"

#include "base/apppaths.h"
#include "base/damagedcopy.h"
#include "base/jsonresource.h"
#include "base/recordfile.h"
#include "tools/linkcheckmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// toJson() and parse() share these names; changing one makes the entries of existing files
// unreadable.
const QString DateKey = QStringLiteral("date");
const QString ResultsKey = QStringLiteral("results");
const QString IdKey = QStringLiteral("id");
const QString ResultKey = QStringLiteral("result");
const QString DetailKey = QStringLiteral("detail");

QString path() {
    return AppPaths::programFile(LinkCheckRecord::FileName);
}

// Opening is not enough: the bytes must also parse, which an empty reason shows. `bytes` is filled
// even when the parse fails, so use it only after true.
bool readable(QFile &file, QByteArray *bytes) {
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    QString reason;
    parseJsonObject(*bytes, &reason);
    return reason.isEmpty();
}
} // namespace

LinkCheckRecord LinkCheckRecord::read() {
    QFile file(path());
    QByteArray bytes;
    return readable(file, &bytes) ? parse(bytes) : LinkCheckRecord();
}

LinkCheckRecord LinkCheckRecord::parse(const QByteArray &json) {
    const QJsonObject object = parseJsonObject(json);
    LinkCheckRecord record;
    // A date that is absent or malformed gives an invalid QDate; the results are still read, but
    // tipSuffix() then stays silent.
    record.date_ = QDate::fromString(object.value(DateKey).toString(), Qt::ISODate);
    const QJsonArray entries = object.value(ResultsKey).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QString id = entry.value(IdKey).toString();
        LinkResult result;
        if (id.isEmpty() || !LinkResult::fromText(entry.value(ResultKey).toString(), &result.verdict))
            continue;
        result.detail = entry.value(DetailKey).toString();
        // When an id occurs twice, the later entry wins.
        record.results_.insert(id, result);
    }
    return record;
}

LinkCheckRecord LinkCheckRecord::of(const LinkCheckModel &model, QDate date) {
    LinkCheckRecord record;
    record.date_ = date;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.hasResult(row) && !model.target(row).id.isEmpty())
            record.results_.insert(model.target(row).id, model.result(row));
    return record;
}

QByteArray LinkCheckRecord::toJson() const {
    QStringList ids = results_.keys();
    // A QHash has no fixed order, so sorting the ids makes equal results give equal text.
    ids.sort();
    QJsonArray entries;
    for (const QString &id : std::as_const(ids)) {
        const LinkResult &result = results_[id];
        const QString word = LinkResult::text(result.verdict);
        entries.append(QJsonObject{{IdKey, id}, {ResultKey, word}, {DetailKey, result.detail}});
    }
    const QJsonObject object{{DateKey, date_.toString(Qt::ISODate)}, {ResultsKey, entries}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool LinkCheckRecord::write(QString *problem) const {
    QFile current(path());
    QByteArray bytes;
    // The copy must come before the replacement, which would destroy what the damaged file still
    // holds. With no file there is nothing to copy.
    if (current.exists() && !readable(current, &bytes))
        KeepDamagedCopy(path(), QDateTime::currentDateTime());
    // readable() leaves the file open, and Windows may refuse to replace a file that is open.
    current.close();
    QString reason;
    if (!ReplaceWholeFile(path(), toJson(), &reason)) {
        *problem = path() + ": " + reason;
        return false;
    }
    return true;
}

QString LinkCheckRecord::tipSuffix(const QString &id) const {
    const auto found = results_.constFind(id);
    // Three cases give no text: an id that was not recorded, a result that is not a failure, and a
    // record without a valid date to name.
    if (found == results_.constEnd() || !found->failed() || !date_.isValid())
        return QString();
    return QCoreApplication::translate("LinkCheckRecord",
                                       "\u2014 no answer at the last link check, %1")
        .arg(date_.toString("MM/dd/yyyy"));
}
