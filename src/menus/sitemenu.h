#pragma once

#include <QList>
#include <QString>

struct SiteMenu;

/// How the items of one item array build their addresses.
enum class AddressRule {
    /// The stored address is loaded as it is.
    Full,
    /// The stored address lacks its leading "www.", which is put in front.
    Prefixed,
    /// A host, then a path assembled from fixed pieces, the item's code and, for ticker menus,
    /// the ticker.
    Composite
};

/// Which ticker a ticker menu puts into its addresses.
enum class MenuTicker {
    None,
    /// The selected stock-list entry in lower case, or the menu's placeholder while a Multi
    /// Link is being stored.
    Lower,
    /// The selected stock-list entry as listed, always.
    Listed
};

/// One entry of a site menu: a site, a separator or the head of a submenu.
struct SiteMenuItem {
    enum class Kind { Site, Separator, Submenu };

    Kind kind = Kind::Site;
    /// The item array it belongs to ("mnuBChart"); for one of the single entries that form no
    /// array, its own name ("mnu10kw").
    QString array;
    /// 1-based index in its array; 0 for a single entry or a submenu head outside an array.
    int index = 0;
    /// As stored: "&&" shows as one "&", a single "&" marks the access key.
    QString caption;
    /// For a site listed by its trade name alone, that name ("TheStreet"); the caption then is
    /// the name with its domain ending ("TheStreet.com").
    QString tradeName;
    /// Site items: host and path templates ("{ticker}", "{code}", configuration names in
    /// braces), from the item itself, its stored address or its array.
    QString host;
    QString path;
    /// The code that the array's template takes from this item (a chart period, a page).
    QString code;
    /// Submenu heads: the menu that opens.
    const SiteMenu *submenu = nullptr;

    /// The configuration name that replaces this item's whole address:
    /// "MenuItem.<array>.<index>", or "MenuItem.<name>" for a single entry.
    QString itemConfigName() const;
    /// The name of its action in the popup: "<array>(<index>)", or its own for a single entry.
    QString actionName() const;
};

/// A popup menu of fixed outside sites: a top-level menu that a link of the panel pops up, or a
/// submenu. Its items form one item array with one address rule, except where they are
/// submenus or single entries.
struct SiteMenu {
    /// "mnuBigchart", "mnuBonds"; empty for a submenu known only by its array (mnuBankin).
    QString name;
    QString caption;
    /// Index of the link that pops the menu up; 0 for a submenu.
    int link = 0;
    /// The item array its items form; empty when they form none.
    QString array;
    AddressRule rule = AddressRule::Full;
    MenuTicker ticker = MenuTicker::None;
    /// What stands for the ticker while a Multi Link is being stored ("LCASETICK").
    QString placeholder;
    QList<SiteMenuItem> items;

    /// The configuration name that replaces the host of every item: "MenuHost.<array>", for
    /// composite and prefixed arrays only; empty for others.
    QString hostConfigName() const;
};
