#pragma once

#include <QString>

struct SiteMenu;
struct SiteMenuItem;

/// The ticker a ticker menu works with: the selected stock-list entry (empty with none), and
/// whether a Multi Link is being stored, when the menu's placeholder stands in for it.
struct MenuTickerSource {
    QString selectedEntry;
    bool multiLinkStoring = false;
};

/// The address that choosing site item `item` of `menu` opens, empty for a separator or a
/// submenu head. The configuration value "MenuItem.<array>.<index>" replaces the whole address,
/// with the selected entry put in for its placeholders UCASETICK, LCASETICK and LEFTONE (kept
/// as they are while a Multi Link is being stored); "MenuHost.<array>" replaces the host of every item of a composite or prefixed array (a
/// prefixed array then gets no "www." in front). Then the ticker, the item's code and
/// configuration values are put in, unescaped.
QString SiteMenuAddress(const SiteMenu &menu, const SiteMenuItem &item,
                        const MenuTickerSource &ticker);
