#pragma once

#include <QString>

/// `text.toLower()`, exactly, with the ASCII runs that fetched markup is mostly made of lowered
/// without looking every character up. The other runs are left to QString::toLower, which
/// takes each character by itself but for lone surrogates: it writes them as U+FFFD after the
/// first character it changes, unless they end the text; each run is framed to match.
QString LowerCase(const QString &text);

/// QChar::toLower(c), without its table for ASCII, which lowers only its capitals.
inline QChar LowerCase(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x80)
        return c.toLower();
    return QChar(unsigned(u - u'A') < 26 ? u + (u'a' - u'A') : u);
}
