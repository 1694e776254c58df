#pragma once

#include "menus/sitemenu.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <deque>

/// The 28 site menus of the link panel and their submenus, as bundled data
/// (":/menus/sitemenus.json"): the tree, the captions in display order, each item array's
/// address rule, and the default address pieces of every site. Menus are found by name at any
/// level, since some links pop up a submenu of another menu on its own.
class SiteMenuCatalogue {
public:
    static const SiteMenuCatalogue &instance();
    /// A catalogue read from `table`; items it cannot read are left out (the bundled-table test
    /// checks the shipped one).
    explicit SiteMenuCatalogue(const QJsonObject &table);

    SiteMenuCatalogue(const SiteMenuCatalogue &) = delete;
    SiteMenuCatalogue &operator=(const SiteMenuCatalogue &) = delete;

    /// The top-level menus in form order.
    QList<const SiteMenu *> topLevelMenus() const { return topLevel_; }
    /// Every menu, top-level and submenus, parents before their submenus.
    QList<const SiteMenu *> allMenus() const;
    /// The menu of that name, at any level; nullptr when none has it.
    const SiteMenu *menu(const QString &name) const;

    /// The rule named in the table ("full", "prefixed", "composite"); false for another name.
    static bool ruleFromName(const QString &name, AddressRule *rule);

private:
    const SiteMenu *read(const QJsonObject &object, const QString &caption, int link);

    std::deque<SiteMenu> menus_; ///< stable addresses: items point at their submenus
    QList<const SiteMenu *> topLevel_;
    QHash<QString, const SiteMenu *> byName_;
};
