#include "menus/sitemenupopup.h"

#include "links/linkdispatchhost.h"
#include "menus/sitemenuaddress.h"
#include "menus/sitemenucatalogue.h"
#include "web/browser.h"

#include <QCursor>
#include <QMenu>
#include <utility>

SiteMenuPopup::SiteMenuPopup(LinkDispatchHost &host, QWidget *window)
    : host(host)
    , window_(window) {}

QMenu *SiteMenuPopup::menu(const QString &name) {
    if (QMenu *built = menus_.value(name))
        return built;
    const SiteMenu *found = SiteMenuCatalogue::instance().menu(name);
    if (!found)
        return nullptr;
    QMenu *popup = build(*found, window_);
    menus_.insert(name, popup);
    return popup;
}

void SiteMenuPopup::popUp(const QString &name, bool storingMultiLink) {
    storingMultiLink_ = storingMultiLink;
    QMenu *popup = menu(name);
    const QString chosen = std::exchange(chooseNext_, QString());
    if (!popup)
        return;
    if (chosen.isEmpty()) {
        popup->exec(QCursor::pos());
        return;
    }
    if (QAction *action = popup->findChild<QAction *>(chosen))
        action->trigger();
}

void SiteMenuPopup::chooseNext(const QString &action) {
    chooseNext_ = action;
}

QMenu *SiteMenuPopup::build(const SiteMenu &siteMenu, QWidget *parent) {
    auto *popup = new QMenu(siteMenu.caption, parent);
    popup->setObjectName(siteMenu.name.isEmpty() ? siteMenu.array : siteMenu.name);
    for (const SiteMenuItem &item : siteMenu.items) {
        switch (item.kind) {
        case SiteMenuItem::Kind::Separator:
            popup->addSeparator();
            break;
        case SiteMenuItem::Kind::Submenu:
            popup->addMenu(build(*item.submenu, popup));
            break;
        case SiteMenuItem::Kind::Site: {
            QAction *action = popup->addAction(item.caption);
            action->setObjectName(item.actionName());
            connect(action, &QAction::triggered, this,
                    [this, &siteMenu, &item] { itemChosen(siteMenu, item); });
            break;
        }
        }
    }
    return popup;
}

void SiteMenuPopup::itemChosen(const SiteMenu &menu, const SiteMenuItem &item) {
    const int row = host.selectedRow();
    const MenuTickerSource ticker{row >= 0 ? host.listRows().value(row) : QString(),
                                  storingMultiLink_};
    if (Browser *web = host.currentBrowser())
        web->navigate(SiteMenuAddress(menu, item, ticker));
}
