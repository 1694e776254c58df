#pragma once

#include <QList>
#include <QMap>
#include <QString>

enum class LinkKind {
    TickerPage,
    FixedPage,
    MenuOpener,
    Dialog,
    ChartPage,
    Special,
    Command,
    CustomSlot
};

/// One label of the link panel as built into the program.
struct LinkEntry {
    int index = -1;
    /// Text as the user sees it: "S&P" is shown with one ampersand.
    QString caption;
    QString tip;
    /// Colour group code ("MB", "CQ", ...); empty for labels that keep their own colours.
    QString tag;
    LinkKind kind = LinkKind::Special;
    QString site;
    /// Host, optionally with a scheme, or a configuration value name in braces
    /// ("{ClickTrackBase}"). LinkHost() resolves it.
    QString defaultHost;
    /// Path and query after the host, with placeholders in braces. Empty for kinds that open
    /// no outside page of their own.
    QString pathTemplate;
    /// Popup menu of a menu opener ("mnuBigchart").
    QString menu;
    /// Accessible name of a caption-less command label.
    QString roleName;
};

/// The fixed table behind the link panel: for every index of `lbllink` that has a label, its
/// caption, tip, colour group, kind and address template. The table is bundled data
/// (":/links/linkcatalogue.json"), read once; indices without a label (8, 183, 224) have no
/// entry. The behaviour lists that depend on the index alone (which clicks need a ticker, which
/// keep the normal pointer) are static helpers, so the dispatch code needs no table for them.
class LinkCatalogue {
public:
    static constexpr int FirstCustomSlot = 101;
    static constexpr int LastCustomSlot = 170;
    /// The highest index a label of the panel can have.
    static constexpr int HighestIndex = 225;

    static const LinkCatalogue &instance();

    /// The entry of `index`, or nullptr when that index has no label.
    const LinkEntry *entry(int index) const;
    /// Every entry in ascending index order.
    QList<const LinkEntry *> entries() const;

    /// A click on `index` needs a ticker: ticker pages, chart pages, the company-site link and
    /// the menu openers whose menus hold ticker pages.
    static bool isTickerLink(int index);
    /// A click on `index` keeps the normal pointer (menu openers and most dialogs).
    static bool showsNormalPointer(int index);
    static bool isCustomSlot(int index);

    /// The kind named in the table ("ticker", "fixed", ...); false for an unknown name.
    static bool kindFromName(const QString &name, LinkKind *kind);

private:
    LinkCatalogue();

    QMap<int, LinkEntry> entries_;
};
