#include "base/placeholders.h"

QString FillPlaceholders(const QString &text, const PlaceholderResolver &resolve) {
    QString result;
    int from = 0;
    while (from < text.size()) {
        const int open = text.indexOf('{', from);
        const int close = open < 0 ? -1 : text.indexOf('}', open + 1);
        if (close < 0) {
            result += text.mid(from);
            break;
        }
        result += text.mid(from, open - from);
        result += resolve(text.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    return result;
}

QString FillTickerPlaceholders(const QString &text, const QString &upper, const QString &lower,
                               const QString &firstLetter) {
    QString filled = text;
    filled.replace(QLatin1String("LCASETICK"), lower);
    filled.replace(QLatin1String("UCASETICK"), upper);
    filled.replace(QLatin1String("LEFTONE"), firstLetter);
    return filled;
}
