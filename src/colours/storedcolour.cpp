#include "colours/storedcolour.h"

namespace StoredColour {

std::optional<quint32> rgb(qint32 value) {
    const quint32 bits = quint32(value);
    if (bits & 0x80000000u)
        return std::nullopt;
    return (bits & 0xFFu) << 16 | (bits & 0xFF00u) | (bits >> 16 & 0xFFu);
}

qint32 fromRgb(quint32 rgb) {
    return qint32((rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu));
}

} // namespace StoredColour
