#pragma once

#include <QFlags>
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

/// What a click on a label, or the right button on it, does apart from the common course. A
/// label without traits needs no ticker, shows the hourglass, stops a loading tab, takes its
/// caption as the window title, sends the broker browser behind the tabs, and opens its page in
/// the desktop's browser after the right button.
enum class LinkTrait {
    NeedsTicker = 0x1,
    KeepsNormalPointer = 0x2,
    /// A busy tab is not stopped before the action.
    KeepsPageLoading = 0x4,
    KeepsTitle = 0x8,
    KeepsBrokerInFront = 0x10,
    IgnoresRightButton = 0x20
};
Q_DECLARE_FLAGS(LinkTraits, LinkTrait)
Q_DECLARE_OPERATORS_FOR_FLAGS(LinkTraits)

/// One label of the link panel as built into the program.
struct LinkEntry {
    int index = -1;
    /// Text as the user sees it: "S&P" is shown with one ampersand.
    QString caption;
    QString tip;
    /// Colour group code ("MB", "CQ", ...); empty for labels that keep their own colours.
    QString tag;
    LinkKind kind = LinkKind::Special;
    LinkTraits traits;
    QString site;
    /// Host, optionally with a scheme, or a configuration value name in braces
    /// ("{ClickTrackBase}"). LinkHost() resolves it.
    QString defaultHost;
    /// Path and query after the host, with placeholders in braces. Empty for kinds that open
    /// no outside page of their own.
    QString pathTemplate;
    /// Popup menu of a menu opener ("mnuBigchart").
    QString menu;
    /// The name of what a dialog or special link does ("reminders", "queryPortfolio", ...), by
    /// which its handler is registered.
    QString action;
    /// The first-use notice of a realtime service's link ("realtimeQuotes", ...).
    QString notice;
    /// Accessible name of a caption-less command label.
    QString roleName;
};

/// The fixed table behind the link panel: for every index of `lbllink` that has a label, its
/// caption, tip, colour group, kind and address template. The table is bundled data
/// (":/links/linkcatalogue.json"), read once; indices without a label (8, 183, 224) have no
/// entry. Each row also carries the traits the click and the mouse handling go by, so a new
/// link is one row of the table; only the indices the code acts on by name are constants here.
class LinkCatalogue {
public:
    static constexpr int Navigate = 80;
    static constexpr int BrokerSlots[] = {87, 90};
    static constexpr int FirstCustomSlot = 101;
    static constexpr int LastCustomSlot = 170;
    static constexpr int MultiLink = 211;
    /// The highest index a label of the panel can have.
    static constexpr int HighestIndex = 225;

    static const LinkCatalogue &instance();

    /// The entry of `index`, or nullptr when that index has no label.
    const LinkEntry *entry(int index) const;
    /// Every entry in ascending index order.
    QList<const LinkEntry *> entries() const;

    /// Whether the label of `index` has `trait`; an index without a label has none.
    static bool has(int index, LinkTrait trait);
    /// A click on `index` needs a ticker: ticker pages, chart pages, the company-site link and
    /// the menu openers whose menus hold ticker pages.
    static bool isTickerLink(int index);
    static bool isCustomSlot(int index);
    static bool isBrokerSlot(int index);

    /// The kind named in the table ("ticker", "fixed", ...); false for an unknown name.
    static bool kindFromName(const QString &name, LinkKind *kind);
    /// The trait named in the table ("needsTicker", ...); false for an unknown name.
    static bool traitFromName(const QString &name, LinkTrait *trait);

private:
    LinkCatalogue();

    QMap<int, LinkEntry> entries_;
};
