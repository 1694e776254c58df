#pragma once

#include <QtGlobal>

/// Contrast of text on its ground, by relative luminance of sRGB colours given as 0xRRGGBB.
namespace Contrast {

/// The least contrast at which body text reads well.
inline constexpr double Readable = 4.5;

/// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
double ratio(quint32 first, quint32 second);

/// `text` where it reaches Readable on `back`, else black or white, whichever contrasts more.
quint32 readableText(quint32 text, quint32 back);

} // namespace Contrast
