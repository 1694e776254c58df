#include "tools/remindersummary.h"

#include <QRegularExpression>

namespace ReminderSummary {

namespace {
const QString KeyMark = QStringLiteral("||");
const QString ValueEnd = QStringLiteral("|||||");
const QString KeyFormat = QStringLiteral("MM-dd-yyyy");
const QString ShownFormat = QStringLiteral("MM/dd/yyyy");
constexpr int KeyLength = 10;

/// A key that is no date (a hand-edited file) is shown as it stands.
QString shownDate(const QString &key) {
    const QDate day = QDate::fromString(key, KeyFormat);
    return day.isValid() ? day.toString(ShownFormat) : key;
}

QString onOneLine(QString text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.replace(lineBreak, QStringLiteral(" "));
}
} // namespace

Summary read(const QString &fileText) {
    if (!fileText.contains(KeyMark))
        return {{NoneSet}, QStringLiteral("( 0 )")};
    Summary summary;
    qsizetype at = 0;
    for (qsizetype mark = fileText.indexOf(KeyMark); mark >= 0;
         mark = fileText.indexOf(KeyMark, at)) {
        const qsizetype valueAt = mark + 2 * KeyMark.size() + KeyLength;
        const qsizetype bars = fileText.indexOf(ValueEnd, valueAt);
        if (bars < 0)
            return summary;
        qsizetype runEnd = bars + ValueEnd.size();
        while (runEnd < fileText.size() && fileText.at(runEnd) == QLatin1Char('|'))
            ++runEnd;
        const qsizetype valueEnd = runEnd - ValueEnd.size();
        summary.lines.append(shownDate(fileText.mid(mark + KeyMark.size(), KeyLength)) +
                             QStringLiteral(" - ") +
                             onOneLine(fileText.mid(valueAt, valueEnd - valueAt)));
        at = runEnd;
    }
    summary.countCaption = QStringLiteral("( %1 )").arg(summary.lines.size());
    return summary;
}

QDate dayOfLine(const QString &line) {
    return QDate::fromString(line.left(KeyLength), ShownFormat);
}

} // namespace ReminderSummary
