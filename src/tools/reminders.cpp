#include "tools/reminders.h"

#include "base/apppaths.h"
#include "base/recordfile.h"

namespace Reminders {

namespace {
const QString LineEnd = QStringLiteral("\r\n");
const QString TextBreak = QStringLiteral("\n");

/// `text` with every line break, of whichever kind, written as CR LF.
QString withLineEnds(QString text) {
    text.replace(LineEnd, TextBreak).replace(QLatin1Char('\r'), TextBreak);
    return text.replace(TextBreak, LineEnd);
}
} // namespace

QString dateKey(const QDate &day) {
    return day.toString(QStringLiteral("MM-dd-yyyy"));
}

QString reminder(const QDate &day) {
    return RecordFile(FileName, "GET", dateKey(day), QString()).replace(LineEnd, TextBreak);
}

void save(const QDate &day, const QString &text) {
    ReplaceRecord(FileName, dateKey(day), withLineEnds(text.trimmed()));
}

void remove(const QDate &day) {
    RecordFile(FileName, "REMOVE", dateKey(day), QString());
}

void removeAll() {
    RecordFile(FileName, "KILL", QString(), QString());
}

bool hasReminder(const QDate &day) {
    return HasRecord(FileName, dateKey(day));
}

QString fileText() {
    return ReadWholeFile(AppPaths::programFile(FileName));
}

QString refusedMessage() {
    return QStringLiteral("A reminder cannot hold two vertical bars in a row (||).\n"
                          "The reminder was not saved.");
}

} // namespace Reminders
