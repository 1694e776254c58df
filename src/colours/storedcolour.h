#pragma once

#include <QtGlobal>
#include <optional>

/// Colours as the settings store holds them: a signed 32-bit value, 0 to 16777215 being
/// 0x00BBGGRR (red in the low byte) and a set top bit naming a system colour of the platform.
namespace StoredColour {

/// The system window-text colour, 0x80000008, as the signed value the store holds.
inline constexpr qint32 SystemWindowText = qint32(0x80000008u);

/// The colour of `value` as 0xRRGGBB; none for a system colour, which the platform gives.
std::optional<quint32> rgb(qint32 value);

/// The stored value of the colour 0xRRGGBB.
qint32 fromRgb(quint32 rgb);

} // namespace StoredColour
