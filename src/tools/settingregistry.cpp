#include "tools/settingregistry.h"

#include "colours/colourgroups.h"
#include "colours/colourkeys.h"
#include "portfolio/portfoliokeys.h"
#include "web/webkeys.h"

namespace SettingRegistry {

QList<SettingKey> all() {
    QList<SettingKey> keys =
        Setting::baseSettingsKeys() + Setting::portfolioKeys() + Setting::webKeys();
    for (const ColourGroups::Group &group : ColourGroups::all())
        keys << Setting::ColorFore(group.code) << Setting::ColorBack(group.code);
    return keys;
}

} // namespace SettingRegistry
