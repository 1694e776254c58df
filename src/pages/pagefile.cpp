#include "pages/pagefile.h"

#include "base/apppaths.h"
#include "base/recordfile.h"

namespace PageFile {

QString path(const QString &fileName) {
    return AppPaths::programFile(fileName);
}

QString fileText(const QString &page) {
    QString text;
    text.reserve(page.size() + 2);
    for (qsizetype at = 0; at < page.size(); ++at) {
        const QChar c = page.at(at);
        if (c.unicode() < 0x80) {
            text += c;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && at + 1 < page.size() && page.at(at + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, page.at(++at));
        text += QStringLiteral("&#") + QString::number(code) + u';';
    }
    return text + QStringLiteral("\r\n");
}

bool write(const QString &fileName, const QString &page) {
    return ReplaceWholeFile(path(fileName), fileText(page).toLatin1());
}

} // namespace PageFile
