#pragma once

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
} // namespace Twips
