#pragma once

#include <QString>

/// The fewest rows the stock list keeps visible ("MinPortSize"): 1 to 20, anything else counts
/// as the default 4. The layout reads the stored number by this rule and the Browser Setup box
/// takes typed text by it.
namespace MinPortSize {

inline constexpr int Fewest = 1;
inline constexpr int Most = 20;
inline constexpr int Default = 4;

/// A stored number as the layout uses it.
int orDefault(int stored);

/// What the box shows once it loses the focus: the leading number of the typed text (blanks
/// before it skipped, "7x" gives "7"), or "4" when that is below 1 or above 20.
QString boxText(const QString &typed);

/// The whole number of rows the box's text stands for, as it is stored.
int fromBoxText(const QString &text);

} // namespace MinPortSize
