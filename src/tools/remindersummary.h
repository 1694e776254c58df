#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

/// The summary of the reminders, read from the whole text of the reminders file: one line per
/// record, in file order, "mm/dd/yyyy - text", each line break of the text turned into a blank.
/// A record's value begins after its key and ends at the last five bars of the run that closes
/// it, as the record file reads it.
namespace ReminderSummary {

inline const QString NoneSet = QStringLiteral("No reminders have been set...");

struct Summary {
    QStringList lines;
    /// The count label's caption, "( n )"; empty when the text ends inside a record, where the
    /// label keeps what it showed.
    QString countCaption;
};

/// The summary of `fileText`: the line NoneSet and "( 0 )" when the text holds no record mark.
Summary read(const QString &fileText);

/// The day a summary line begins with; invalid for a line that begins with no date.
QDate dayOfLine(const QString &line);

} // namespace ReminderSummary
