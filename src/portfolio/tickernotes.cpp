#include "portfolio/tickernotes.h"

#include "base/recordfile.h"

namespace TickerNotes {

QString note(const QString &ticker) {
    return RecordFile(FileName, "GET", ticker, QString());
}

void remove(const QString &ticker) {
    RecordFile(FileName, "REMOVE", ticker, QString());
}

void replace(const QString &ticker, const QString &note) {
    ReplaceRecord(FileName, ticker, note);
}

bool hasRecord(const QString &ticker) {
    return HasRecord(FileName, ticker);
}

void stampDate(const QString &ticker, const QDate &date) {
    if (!hasRecord(ticker))
        RecordFile(FileName, "SET", ticker, date.toString(QStringLiteral("MM/dd/yyyy")));
}

QString refusedMessage() {
    return QStringLiteral("A note cannot hold two vertical bars in a row (||).\n"
                          "The note was not changed.");
}

} // namespace TickerNotes
