#include "base/minportsize.h"

#include <QRegularExpression>

namespace MinPortSize {

namespace {
// The leading decimal number of `text`; 0 when it begins with none.
double leadingNumber(const QString &text) {
    static const QRegularExpression Leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = Leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

bool inRange(double rows) {
    return rows >= Fewest && rows <= Most;
}
} // namespace

int orDefault(int stored) {
    return inRange(stored) ? stored : Default;
}

QString boxText(const QString &typed) {
    const double rows = leadingNumber(typed);
    return inRange(rows) ? QString::number(rows) : QString::number(Default);
}

int fromBoxText(const QString &text) {
    const double rows = leadingNumber(text);
    return inRange(rows) ? qRound(rows) : Default;
}

} // namespace MinPortSize
