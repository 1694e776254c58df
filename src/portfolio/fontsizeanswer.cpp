#include "portfolio/fontsizeanswer.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace FontSizeAnswer {

int size(const QString &answer) {
    static const QRegularExpression leadingNumber(
        QStringLiteral(R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))"));
    const QRegularExpressionMatch match = leadingNumber.match(answer);
    if (!match.hasMatch())
        return 0;
    // Clamped so an absurd answer is still refused as too large, not overflowed.
    const double value = std::clamp(match.captured(1).toDouble(), -1e6, 1e6);
    // Halves go to the even neighbour, as the program's number conversion always did.
    return int(std::nearbyint(value));
}

} // namespace FontSizeAnswer
