// The two files a link check reads and rewrites, each given the input as its text: the kept
// results (linkcheck.json) and the user's sites.json that a repointed link is written into.
// The results read are exactly the whole entries a JSON reader finds (the last of an id wins),
// and writing them and reading them back gives the same. Storing one override into sites.json
// keeps every other member of a readable file and leaves a copy of an unreadable one.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/siteconfig.h"
#include "tools/linkcheckrecord.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), path);
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void checkRecord(const QByteArray &bytes) {
    QHash<QString, LinkResult> expected;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    for (const QJsonValue &value : document.object().value("results").toArray()) {
        const QJsonObject entry = value.toObject();
        LinkResult result;
        const QString id = entry.value("id").toString();
        if (id.isEmpty() || !LinkResult::fromText(entry.value("result").toString(), &result.verdict))
            continue;
        result.detail = entry.value("detail").toString();
        expected.insert(id, result);
    }
    const LinkCheckRecord record = LinkCheckRecord::parse(bytes);
    FUZZ_CHECK(record.results() == expected, QString::number(record.results().size()));
    const LinkCheckRecord again = LinkCheckRecord::parse(record.toJson());
    FUZZ_CHECK(again.results() == record.results(), QStringLiteral("round trip"));
    FUZZ_CHECK(again.date() == record.date(), record.date().toString());
}

void checkSitesStore(const QByteArray &bytes) {
    const QString path = AppPaths::programFile("sites.json");
    FuzzSupport::removeWithCopies(path);
    writeFile(path, bytes);
    QJsonParseError error;
    const QJsonDocument before = QJsonDocument::fromJson(bytes, &error);
    const bool readable = error.error == QJsonParseError::NoError && before.isObject();

    QString problem;
    QString copy;
    FUZZ_CHECK(SiteConfig::store("LinkAddress.3", "moved.test/UCASETICK", &problem, &copy), problem);
    const QJsonObject after = QJsonDocument::fromJson(readFile(path)).object();
    FUZZ_CHECK(after.value("LinkAddress.3") == QJsonValue("moved.test/UCASETICK"), "stored");
    if (readable) {
        FUZZ_CHECK(copy.isEmpty(), copy);
        const QJsonObject old = before.object();
        for (auto it = old.begin(); it != old.end(); ++it)
            if (it.key() != "LinkAddress.3")
                FUZZ_CHECK(after.value(it.key()) == it.value(), "lost " + it.key());
        FUZZ_CHECK(after.size() == old.size() + (old.contains("LinkAddress.3") ? 0 : 1), "added");
    } else {
        FUZZ_CHECK(!copy.isEmpty() && readFile(copy) == bytes, QStringLiteral("no copy kept"));
    }
    FuzzSupport::removeWithCopies(path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRecord(bytes);
    checkSitesStore(bytes);
    SiteConfig::reload();
    return 0;
}
