// The keyed record file as it may be found: any bytes (an old format, a hand edit, a file cut
// short, Latin-1 text). The first line of the input is a key; the rest is the file.
// GET leaves a file it can read as it is, and deletes one in the old format ("||" but no
// "|||||"); what it returns stood in the file between the key's marks and five bars. REMOVE
// leaves a file without the key as it is, and otherwise writes no doubled line end but the last.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/textcodec.h"

#include <QFile>

namespace {

const QString FileName = QStringLiteral("\\remind.txt");

QString path() {
    return AppPaths::programFile(FileName);
}

void store(const QByteArray &bytes) {
    QFile file(path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray stored() {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const QString key = input.field();
    const QByteArray bytes = input.rest();
    const QString text = TextCodec::decode(bytes);
    const QString marks = "||" + key + "||";
    const QString what = "key " + FuzzSupport::shown(key) + ", file " + FuzzSupport::shown(text);

    store(bytes);
    const QString value = RecordFile(FileName, "GET", key, QString());
    if (text.contains("||") && !text.contains("|||||")) {
        FUZZ_CHECK(!QFile::exists(path()), "old format kept: " + what);
        FUZZ_CHECK(value.isEmpty(), "old format read: " + what);
    } else {
        FUZZ_CHECK(stored() == bytes, "GET changed the file: " + what);
        FUZZ_CHECK(value.isEmpty() || text.contains(marks + value + "|||||"),
                   "GET gave " + FuzzSupport::shown(value) + ": " + what);
    }

    store(bytes);
    RecordFile(FileName, "REMOVE", key, QString());
    const QByteArray after = stored();
    if (!text.contains(marks)) {
        FUZZ_CHECK(after == bytes, "REMOVE changed a file without the key: " + what);
    } else if (after != bytes) {
        const QString written = TextCodec::decode(after);
        FUZZ_CHECK(!written.chopped(qMin<qsizetype>(2, written.size())).contains("\r\n\r\n"),
                   "REMOVE left a doubled line end: " + what);
    }
    return 0;
}
