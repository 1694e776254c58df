#pragma once

#include "base/settingkey.h"

/// Colour group keys of section "Colors": "f" + code for the text, "b" + code for the background,
/// each defaulting to the group's own colour.
namespace Setting {

inline constexpr const char *ColorsSection = "Colors";

NumberKey ColorFore(const QString &code);
NumberKey ColorBack(const QString &code);

} // namespace Setting
