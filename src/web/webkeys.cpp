#include "web/webkeys.h"

#include "web/navhistory.h"
#include "web/sessionstate.h"

namespace Setting {

NumberKey TabLoc() {
    return inSettings("TabLoc", 0);
}
TextKey TabName(int tab) {
    return inSettings(slotted("TabName", tab), QString::number(tab + 1));
}
FlagKey AutoRefresh(int tab) {
    return inSettings(slotted("AutoRefresh", tab), false);
}
TextKey DefaultWeb(int tab) {
    return inSettings(slotted("DefaultWeb", tab));
}
TextKey NAV(int entry) {
    return inSettings(slotted("NAV", entry));
}
FlagKey RestoreSession() {
    return inSettings("RestoreSession", false);
}

QList<SettingKey> webKeys() {
    QList<SettingKey> keys = {TabLoc(), RestoreSession()};
    for (int tab = 0; tab < SessionState::TabCount; ++tab)
        keys << TabName(tab) << AutoRefresh(tab) << DefaultWeb(tab);
    for (int entry = 1; entry <= NavHistory::Size; ++entry)
        keys << NAV(entry);
    return keys;
}

} // namespace Setting
