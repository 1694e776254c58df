#pragma once

#include <QString>

/// Text the user gave (a note, a ticker, a portfolio or tab name) as a menu item or tab caption
/// shows it: there "&" marks the next letter as a shortcut, so each one is doubled to stand for
/// itself.
inline QString LiteralCaption(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
