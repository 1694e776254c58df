#include "colours/colourkeys.h"

#include "colours/colourgroups.h"

namespace Setting {

NumberKey ColorFore(const QString &code) {
    return {ColorsSection, "f" + code, ColourGroups::byCode(code).fore};
}
NumberKey ColorBack(const QString &code) {
    return {ColorsSection, "b" + code, ColourGroups::byCode(code).back};
}

} // namespace Setting
