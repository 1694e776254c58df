#pragma once

#include "base/settingkey.h"

/// The web area's keys of section "Settings": the tabs, the address history and the session.
namespace Setting {

NumberKey TabLoc();
TextKey TabName(int tab);
FlagKey AutoRefresh(int tab);
TextKey DefaultWeb(int tab);
TextKey NAV(int entry);
/// Every start reopens the pages and Watch Wizards of the last run, without asking.
FlagKey RestoreSession();

/// Every one of them, each tab 0..4 and history entry 1..40 of the slotted ones.
QList<SettingKey> webKeys();

} // namespace Setting
