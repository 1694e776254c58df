#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

/// The writes of the crash test: an endless, numbered sequence of ticker lists and notes that
/// the writer performs and the test replays on a model, so that the model after step n is what
/// the files must hold once step n has been acknowledged.
namespace CrashScript {

/// Clear removes the notes of several tickers and StampMany dates several, each in one write.
enum class Kind { Stocks, Note, Forget, Stamp, Clear, StampMany };

struct Step {
    Kind kind;
    int portfolio = 0; // Stocks
    QString ticker;    // Note, Forget, Stamp
    QStringList tickers; // Clear, StampMany
    QString text;      // the list for Stocks, the note for Note
    QDate date;        // Stamp
};

// Tickers whose names other notes hold, and notes that end in a bar, name a ticker or are not
// ASCII: the cases a record file has got wrong.
inline const QStringList Tickers = {"AOL", "MSFT", "IBM", "GOOG", "GOOGL", "YHOO", "BRK.B", "T"};
inline const QStringList Notes = {"MSFT", "buy <20|", "long term",  "caf\u00e9 \u20ac",
                                  "|",    "GOOG",     "one\r\ntwo", "\U0001F680 soon",
                                  "IBM"};

inline Step step(int number) {
    const int round = number / 5;
    const auto ticker = [round](int shift) { return Tickers.at((round + shift) % Tickers.size()); };
    const QDate date = QDate(2024, 1, 1).addDays(number);
    switch (number % 5) {
    case 0: {
        QString list;
        for (int row = 0; row <= round % Tickers.size(); ++row)
            list += ticker(row) + '|';
        return {Kind::Stocks, 1 + round % 10, {}, {}, list, {}};
    }
    case 1:
    case 2: // most notes replace one the ticker has
        return {Kind::Note, 0, ticker(number % 5 == 1 ? 0 : 3), {},
                Notes.at(number % Notes.size()), {}};
    case 3:
        if (round % 2)
            return {Kind::Forget, 0, ticker(6), {}, {}, {}};
        return {Kind::Stamp, 0, ticker(1), {}, {}, date};
    default:
        if (round % 2)
            return {Kind::Clear, 0, {}, {ticker(0), ticker(2), ticker(3), ticker(0)}, {}, {}};
        return {Kind::StampMany, 0, {}, {ticker(5), ticker(0), ticker(5), ticker(7)}, {}, date};
    }
}

/// What the settings and the notes file hold.
struct State {
    QMap<int, QString> stocks;
    QMap<QString, QString> notes;
    bool operator==(const State &other) const {
        return stocks == other.stocks && notes == other.notes;
    }
};

inline void apply(State &state, const Step &step) {
    switch (step.kind) {
    case Kind::Stocks:
        state.stocks[step.portfolio] = step.text;
        break;
    case Kind::Note:
        state.notes[step.ticker] = step.text;
        break;
    case Kind::Forget:
        state.notes.remove(step.ticker);
        break;
    case Kind::Stamp:
        if (!state.notes.contains(step.ticker))
            state.notes[step.ticker] = step.date.toString("MM/dd/yyyy");
        break;
    case Kind::Clear:
        for (const QString &ticker : step.tickers)
            state.notes.remove(ticker);
        break;
    case Kind::StampMany:
        for (const QString &ticker : step.tickers)
            if (!state.notes.contains(ticker))
                state.notes[ticker] = step.date.toString("MM/dd/yyyy");
        break;
    }
}

} // namespace CrashScript
