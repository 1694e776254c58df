#include "portfolio/tickernotes.h"

#include "base/recordfile.h"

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
    stampDate(QStringList{ticker}, date);
}

void stampDate(const QStringList &tickers, const QDate &date) {
    const QString stamp = date.toString(QStringLiteral("MM/dd/yyyy"));
    QList<std::pair<QString, QString>> stamps;
    QSet<QString> stamped;
    for (const QString &ticker : tickers)
        if (!stamped.contains(ticker) && !hasRecord(ticker)) {
            stamps.append({ticker, stamp});
            stamped.insert(ticker);
        }
    AddRecords(FileName, stamps);
}

QString refusedMessage() {
    return QStringLiteral("A note cannot hold two vertical bars in a row (||).\n"
                          "The note was not changed.");
}

} // namespace TickerNotes
