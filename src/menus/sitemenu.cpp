#include "menus/sitemenu.h"

QString SiteMenuItem::itemConfigName() const {
    if (index == 0)
        return QStringLiteral("MenuItem.") + array;
    return QStringLiteral("MenuItem.%1.%2").arg(array).arg(index);
}

QString SiteMenuItem::actionName() const {
    return index ? QStringLiteral("%1(%2)").arg(array).arg(index) : array;
}

QString SiteMenu::hostConfigName() const {
    if (array.isEmpty() || rule == AddressRule::Full)
        return QString();
    return QStringLiteral("MenuHost.") + array;
}
