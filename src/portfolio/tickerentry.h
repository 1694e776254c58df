#pragma once

#include <QString>
#include <QStringList>

/// What the entry box holds when Enter is pressed: tickers separated by commas, bars and blanks.
namespace TickerEntry {

/// Whether `c` ends a ticker: a comma, a bar (which ends one in the stored list), a blank or a
/// control character.
bool separates(QChar c);

/// Whether `text` stands as one ticker just as it is: not empty and no character in it
/// separates. Every ticker the box gives is one, and a ticker from elsewhere is taken by the
/// same rule.
bool isOneTicker(const QString &text);

/// The tickers of `text` in the order typed, upper case, without empty ones. A ticker typed
/// twice appears twice; the list drops the second when it finds the first.
QStringList parse(const QString &text);

} // namespace TickerEntry
