#pragma once

#include "base/settingkey.h"

#include <QList>

/// Every key an export writes and an import may set, in one list: each feature contributes
/// its own keys here, where all of them can be seen.
namespace SettingRegistry {

/// The keys of section "Settings", each slot of the slotted ones, then the two keys of each
/// colour group in section "Colors".
QList<SettingKey> all();

} // namespace SettingRegistry
