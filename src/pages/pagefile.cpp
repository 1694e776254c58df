#include "pages/pagefile.h"

#include "base/apppaths.h"
#include "base/recordfile.h"

#include <algorithm>

namespace PageFile {

QString path(const QString &fileName) {
    return AppPaths::programFile(fileName);
}

QByteArray bytes(const QString &page) {
    QByteArray bytes;
    bytes.reserve(page.size() + 2);
    const char16_t *const units = reinterpret_cast<const char16_t *>(page.constData());
    const qsizetype size = page.size();
    for (qsizetype at = 0; at < size;) {
        // A run of ASCII goes out as it is, in one piece.
        qsizetype runEnd = at;
        while (runEnd < size && units[runEnd] < 0x80)
            ++runEnd;
        const qsizetype written = bytes.size();
        bytes.resize(written + runEnd - at);
        std::copy(units + at, units + runEnd, bytes.data() + written);
        if (runEnd == size)
            break;
        at = runEnd;
        char32_t code = units[at];
        if (QChar::isHighSurrogate(code) && at + 1 < size && QChar::isLowSurrogate(units[at + 1]))
            code = QChar::surrogateToUcs4(char16_t(code), units[++at]);
        bytes += "&#" + QByteArray::number(uint(code)) + ';';
        ++at;
    }
    return bytes + "\r\n";
}

bool write(const QString &fileName, const QString &page) {
    return ReplaceWholeFile(path(fileName), bytes(page));
}

} // namespace PageFile
