#include "pages/lowercase.h"

namespace {

bool isAscii(QChar c) {
    return c.unicode() < 0x80;
}

} // namespace

QString LowerCase(const QString &text) {
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    QString lowered;
    lowered.reserve(size);
    // Once one character has changed, QString::toLower writes a lone surrogate as U+FFFD, but
    // for those at the very end; a run is lowered between ASCII letters that make it so.
    bool changed = false;
    for (qsizetype at = 0; at < size;) {
        qsizetype end = at;
        while (end < size && isAscii(chars[end]))
            ++end;
        const qsizetype start = lowered.size();
        lowered.resize(start + end - at);
        QChar *out = lowered.data() + start;
        for (; at < end; ++at, ++out) {
            *out = LowerCase(chars[at]);
            changed = changed || *out != chars[at];
        }
        while (end < size && !isAscii(chars[end]))
            ++end;
        if (end == at)
            continue;
        const QStringView run(chars + at, end - at);
        const QString before = changed ? QStringLiteral("A") : QString();
        const QString after = end < size ? QStringLiteral("a") : QString();
        const QString runLowered = (before + run.toString() + after).toLower();
        const QStringView kept =
            QStringView(runLowered).sliced(before.size(), runLowered.size() - before.size() -
                                                               after.size());
        changed = changed || kept != run;
        lowered += kept;
        at = end;
    }
    return lowered;
}
