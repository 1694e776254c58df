#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/// The personal note on each ticker, kept in the record file "TickNotes.txt" of the program
/// folder (key = ticker exactly as listed). A ticker has one note: changing it replaces the old
/// record with the new one in a single rewrite.
namespace TickerNotes {

inline const QString FileName = QStringLiteral("\\TickNotes.txt");

QString note(const QString &ticker);
/// The notes of those of `tickers` that have one, read at once.
QHash<QString, QString> notes(const QStringList &tickers);
void remove(const QString &ticker);
/// Removes the note of each ticker, in one write.
void remove(const QStringList &tickers);
/// Replaces the note; empty text only removes it.
void replace(const QString &ticker, const QString &note);
/// Whether the file holds a record for `ticker`, even one with an empty value.
bool hasRecord(const QString &ticker);
/// Gives a ticker without a note one holding `date` as MM/DD/YYYY.
void stampDate(const QString &ticker, const QDate &date);
/// The same for each of `tickers`, in one write of the file.
void stampDates(const QStringList &tickers, const QDate &date);
/// Whether new tickers get a dated note: Stock Date Stamp is on ("TickDate" 1).
bool stampsNewTickers();
/// Gives each ticker of `notes` that has no note yet its note there, in one write of the file;
/// a ticker named twice gets the first, a note that cannot be stored is left out.
void addWhereMissing(const QList<QPair<QString, QString>> &notes);

/// What the user is told when a note is refused.
QString refusedMessage();

} // namespace TickerNotes
