#pragma once

#include <QDate>
#include <QString>

/// The reminder of each calendar day, kept in the record file "remind.txt" of the program folder
/// under the day written "MM-DD-YYYY". A day without text has no record. Line breaks are stored
/// as CR LF and handed out as "\n", as a text box holds them.
namespace Reminders {

inline const QString FileName = QStringLiteral("\\remind.txt");

/// The record key of `day`: two-digit month, two-digit day and four-digit year, with hyphens.
QString dateKey(const QDate &day);
/// The reminder of `day`, empty when it has none.
QString reminder(const QDate &day);
/// Replaces the reminder of `day` with `text` trimmed, in one rewrite; blank text only removes it.
void save(const QDate &day, const QString &text);
void remove(const QDate &day);
/// Deletes the file with every reminder in it.
void removeAll();
/// Whether the file holds a record for `day`.
bool hasReminder(const QDate &day);
/// The whole text of the file, as the summary reads it.
QString fileText();

/// What the user is told when a reminder is refused.
QString refusedMessage();

} // namespace Reminders
