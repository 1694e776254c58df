#include "portfolio/tickerentry.h"

#include <algorithm>

namespace TickerEntry {

bool separates(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('|') || c.isSpace() ||
           c.category() == QChar::Other_Control;
}

bool isOneTicker(const QString &text) {
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), separates);
}

QStringList parse(const QString &text) {
    QString normalised = text.toUpper();
    for (QChar &c : normalised)
        if (separates(c))
            c = QLatin1Char(' ');
    return normalised.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace TickerEntry
