#include "links/multilinkfile.h"

#include "base/apppaths.h"
#include "links/customlink.h"

#include <QFile>

namespace MultiLinkFile {

namespace {
const QString Prefix = QStringLiteral("MULTILINK:");
const QString Extension = QStringLiteral(".mlnk");
} // namespace

QString reference(const QString &title) {
    return Prefix + title + Extension;
}

bool isPlainName(const QString &name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
           !name.contains(QChar(0));
}

QString templatePath(const QString &title) {
    return isPlainName(title) ? AppPaths::programFile(title + Extension) : QString();
}

QString referencedPath(const QString &address) {
    const QString name = address.mid(Prefix.size());
    // An imported reference may name any file of the folder: only a template is one.
    const bool isTemplate = name.size() > Extension.size() && name.endsWith(Extension);
    return isTemplate && isPlainName(name) ? AppPaths::programFile(name) : QString();
}

QString pagePath() {
    return AppPaths::programFile(QStringLiteral("multiweb.html"));
}

TitleCheck checkNewTitle(const QString &title) {
    if (title.isEmpty() || title == CustomLink::emptyTitle())
        return TitleCheck::NoTitle;
    const QString path = templatePath(title);
    if (path.isEmpty())
        return TitleCheck::Invalid;
    if (QFile::exists(path))
        return TitleCheck::Exists;
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return TitleCheck::Invalid;
    probe.close();
    return probe.remove() ? TitleCheck::Accepted : TitleCheck::Invalid;
}

} // namespace MultiLinkFile
