#include "fuzzsupport.h"

#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

FuzzInput::FuzzInput(const uint8_t *data, size_t size)
    : bytes_(reinterpret_cast<const char *>(data), qsizetype(size)) {}

QString FuzzInput::field() {
    qsizetype end = bytes_.indexOf('\n', at_);
    if (end < 0)
        end = bytes_.size();
    QString text = QString::fromUtf8(bytes_.mid(at_, end - at_));
    at_ = qMin(end + 1, bytes_.size());
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\r"), QLatin1String("\r"));
    return text;
}

QByteArray FuzzInput::rest() const {
    return bytes_.mid(at_);
}

namespace FuzzSupport {

void fail(const char *condition, const QString &detail, const char *file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, condition,
                 qPrintable(detail));
    std::abort();
}

QString shown(const QString &text) {
    QString result;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return '"' + result + '"';
}

void removeWithCopies(const QString &path) {
    const QFileInfo info(path);
    QDir folder = info.dir();
    for (const QString &name : folder.entryList({info.fileName() + "*"}, QDir::Files))
        folder.remove(name);
}

TickerValues tickerOf(const QString &typed) {
    const QString lower = typed.toLower();
    return {typed.toUpper(), lower, lower.left(1)};
}

QString markupMarks(const QString &page) {
    QString marks;
    for (const QChar c : page)
        if (c == '<' || c == '>' || c == '"' || c == '\'' || c == '\r' || c == '\n')
            marks += c;
    return marks;
}

} // namespace FuzzSupport

namespace {
// Warnings of the code under test (a broken bundled table, say) are not findings; millions of
// runs would only print them again.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    TestSupport::prepareEnvironment();
    qInstallMessageHandler(quietMessages);
    static QCoreApplication app(*argc, *argv);
    app.setApplicationName("Tallyglass");
    return 0;
}
