#pragma once

#include <QColor>

/// Colours are stored as 32-bit values: 0..16777215 is 0x00BBGGRR, and a set top bit names a
/// system colour (8 is the window-text colour, from the palette).
QColor ColorFromValue(qint32 value);
/// The stored form of a chosen colour (always a plain 0x00BBGGRR value).
qint32 ValueFromColor(const QColor &color);
