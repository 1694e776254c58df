#pragma once

#include <QColor>

/// Colours are stored as 32-bit values: 0..16777215 is 0x00BBGGRR, and a set top bit names a
/// system colour (8 is the window-text colour, from the palette).
QColor ColorFromValue(qint32 value);
/// The stored form of a chosen colour (always a plain 0x00BBGGRR value).
qint32 ValueFromColor(const QColor &color);

/// A stored text and back colour as drawn together.
struct DrawnColours {
    QColor fore;
    QColor back;
};
/// A system text colour follows the desktop theme while the back stays fixed, so on a back it
/// would not read on (a dark theme's light text on light green) it is drawn black or white
/// instead; a chosen colour is drawn as chosen.
DrawnColours ColoursFromValues(qint32 fore, qint32 back);
/// The stored text colour `fore` as drawn on `back`, by the same rule.
QColor ForeColorOn(qint32 fore, const QColor &back);
/// `text` where it reads on `back`, else black or white, whichever contrasts more.
QColor ReadableOn(const QColor &text, const QColor &back);
