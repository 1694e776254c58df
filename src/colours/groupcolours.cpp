#include "colours/groupcolours.h"

#include "base/settingsstore.h"
#include "colours/colourkeys.h"

GroupColours::GroupColours(const SettingsStore &store)
    : store_(store) {}

DrawnColours GroupColours::of(const QString &code) {
    auto known = read_.constFind(code);
    if (known == read_.constEnd())
        known = read_.insert(code, ColoursFromValues(store_.number(Setting::ColorFore(code)),
                                                     store_.number(Setting::ColorBack(code))));
    return *known;
}
