#include "menus/quickopencatalogue.h"

#include "links/linkcatalogue.h"
#include "links/quickopenlinks.h"
#include "menus/brokerlist.h"
#include "menus/sitemenucatalogue.h"

#include <QSet>

namespace {

void addMenuItems(const SiteMenu &menu, const QStringList &path, const LinkEntry &link,
                  QSet<QString> &taken, QList<QuickOpenEntry> &list) {
    for (const SiteMenuItem &item : menu.items) {
        if (item.kind == SiteMenuItem::Kind::Submenu) {
            addMenuItems(*item.submenu,
                         path + QStringList{QuickOpenCatalogue::shownCaption(item.caption)}, link,
                         taken, list);
            continue;
        }
        if (item.kind != SiteMenuItem::Kind::Site)
            continue;
        QuickOpenEntry entry;
        entry.kind = QuickOpenEntry::Kind::MenuItem;
        entry.item = item.actionName();
        entry.key = QStringLiteral("menu:") + entry.item;
        if (taken.contains(entry.key))
            continue;
        taken.insert(entry.key);
        entry.caption = QuickOpenCatalogue::shownCaption(item.caption);
        entry.path = QuickOpenEntry::joinPath(path + QStringList{entry.caption});
        entry.tip = link.tip;
        entry.link = link.index;
        entry.newWindowAllowed = QuickOpenLinks::opensInNewWindow(link.index);
        list << entry;
    }
}

} // namespace

QString QuickOpenCatalogue::shownCaption(const QString &stored) {
    QString shown;
    for (int at = 0; at < stored.size(); ++at) {
        if (stored.at(at) == QLatin1Char('&') && at + 1 < stored.size())
            ++at;
        shown += stored.at(at);
    }
    return shown;
}

QList<QuickOpenEntry> QuickOpenCatalogue::entries() {
    QList<QuickOpenEntry> list = QuickOpenLinks::entries();

    QSet<QString> taken;
    const SiteMenuCatalogue &menus = SiteMenuCatalogue::instance();
    for (const LinkEntry *link : LinkCatalogue::instance().entries()) {
        const SiteMenu *menu =
            link->kind == LinkKind::MenuOpener ? menus.menu(link->menu) : nullptr;
        if (menu)
            addMenuItems(*menu, {QuickOpenLinks::section(*link), link->caption}, *link, taken,
                         list);
    }

    for (const BrokerEntry &broker : BrokerList::instance().entries()) {
        if (broker.kind != BrokerEntry::Kind::Broker)
            continue;
        QuickOpenEntry entry;
        entry.kind = QuickOpenEntry::Kind::Broker;
        entry.key = QStringLiteral("broker:%1").arg(broker.index);
        entry.caption = shownCaption(broker.caption);
        entry.path = QuickOpenEntry::joinPath({QStringLiteral("Brokers"), entry.caption});
        entry.tip = broker.labelText();
        entry.broker = broker.index;
        list << entry;
    }
    return list;
}
