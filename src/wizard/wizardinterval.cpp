#include "wizard/wizardinterval.h"

#include <climits>

namespace WizardInterval {

int seconds(const QString &text) {
    qint64 value = 0;
    for (const QChar c : text.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = qMin<qint64>(value * 10 + (c.unicode() - '0'), MostSeconds);
    }
    return int(value);
}

QString afterLeaving(const QString &text) {
    return seconds(text) < LeastSeconds ? QString::number(LeastSeconds) : text;
}

int waitMs(const QString &text, int secondMs) {
    const int interval = seconds(text);
    const qint64 wait = qint64(interval > 0 ? interval : LeastSeconds) + 1;
    return int(qMin<qint64>(wait * secondMs, INT_MAX));
}

} // namespace WizardInterval
