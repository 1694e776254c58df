#include "colours/colourkeys.h"

#include "colours/colourgroups.h"

namespace Setting {

SettingKey ColorFore(const QString &code) {
    return {ColorsSection, "f" + code, QString::number(ColourGroups::byCode(code).fore)};
}
SettingKey ColorBack(const QString &code) {
    return {ColorsSection, "b" + code, QString::number(ColourGroups::byCode(code).back)};
}

} // namespace Setting
