#pragma once

#include <QRect>
#include <QtGlobal>
#include <cmath>

/// Window measures are kept in twips, as stored positions always were: 15 twips make one
/// logical pixel.
namespace Twips {
inline constexpr int PerPixel = 15;
inline int toPixels(double twips) {
    return int(std::lround(twips / PerPixel));
}
inline int fromPixels(int pixels) {
    return pixels * PerPixel;
}
inline QRect toPixels(const QRect &twips) {
    return QRect(toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()),
                 toPixels(twips.height()));
}
inline QRect fromPixels(const QRect &pixels) {
    return QRect(fromPixels(pixels.x()), fromPixels(pixels.y()), fromPixels(pixels.width()),
                 fromPixels(pixels.height()));
}
} // namespace Twips
