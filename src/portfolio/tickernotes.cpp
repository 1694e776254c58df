#include "portfolio/tickernotes.h"

#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliokeys.h"

#include <QSet>

namespace TickerNotes {

QString note(const QString &ticker) {
    return RecordFile(FileName, "GET", ticker, QString());
}

QHash<QString, QString> notes(const QStringList &tickers) {
    return RecordValues(FileName, tickers);
}

void remove(const QString &ticker) {
    RecordFile(FileName, "REMOVE", ticker, QString());
}

void remove(const QStringList &tickers) {
    RemoveRecords(FileName, tickers);
}

void replace(const QString &ticker, const QString &note) {
    ReplaceRecord(FileName, ticker, note);
}

bool hasRecord(const QString &ticker) {
    return HasRecord(FileName, ticker);
}

void stampDate(const QString &ticker, const QDate &date) {
    stampDates({ticker}, date);
}

bool stampsNewTickers() {
    return settings().number(Setting::TickDate()) == 1;
}

void stampDates(const QStringList &tickers, const QDate &date) {
    const QString stamp = date.toString(QStringLiteral("MM/dd/yyyy"));
    QList<QPair<QString, QString>> notes;
    for (const QString &ticker : tickers)
        notes.append({ticker, stamp});
    addWhereMissing(notes);
}

void addWhereMissing(const QList<QPair<QString, QString>> &notes) {
    QSet<QString> noted;
    QList<std::pair<QString, QString>> added;
    for (const auto &[ticker, note] : notes)
        if (!ticker.isEmpty() && !note.isEmpty() && StorableValue(note) && !noted.contains(ticker)
            && !hasRecord(ticker)) {
            noted.insert(ticker);
            added.append({ticker, note});
        }
    AddRecords(FileName, added);
}

QString refusedMessage() {
    return QStringLiteral("A note cannot hold two vertical bars in a row (||).\n"
                          "The note was not changed.");
}

} // namespace TickerNotes
