#pragma once

#include <QString>
#include <QStringList>

/// What the entry box holds when Enter is pressed: tickers separated by commas, bars and blanks.
namespace TickerEntry {

/// The tickers of `text` in the order typed, upper case, without empty ones. A ticker typed
/// twice appears twice; the list drops the second when it finds the first.
QStringList parse(const QString &text);

} // namespace TickerEntry
