#include "colours/contrast.h"

#include <cmath>

namespace Contrast {

namespace {
constexpr quint32 Black = 0x000000;
constexpr quint32 White = 0xFFFFFF;

double channel(quint32 value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(quint32 rgb) {
    return 0.2126 * channel(rgb >> 16 & 0xFFu) + 0.7152 * channel(rgb >> 8 & 0xFFu) +
           0.0722 * channel(rgb & 0xFFu);
}
} // namespace

double ratio(quint32 first, quint32 second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

quint32 readableText(quint32 text, quint32 back) {
    if (ratio(text, back) >= Readable)
        return text;
    return ratio(Black, back) >= ratio(White, back) ? Black : White;
}

} // namespace Contrast
