/*
 * Turns the link catalogue into quick-open entries in one pass, in catalogue order; the kind of a
 * link decides where its caption, path and tip come from. Custom slots are loaded anew at each
 * call, so a list built earlier does not follow later changes to them.
 */
#include "links/quickopenlinks.h"

#include "colours/colourgroups.h"
#include "links/customlink.h"
#include "links/linkcatalogue.h"

namespace {

// The last part of `path` becomes the caption, so the list must not be empty: {"Tools", "Daily
// Reminders"} gives the caption "Daily Reminders" under the path "Tools › Daily Reminders".
QuickOpenEntry linkEntry(int index, const QStringList &path, const QString &tip) {
    QuickOpenEntry entry;
    entry.key = QStringLiteral("link:%1").arg(index);
    entry.caption = path.last();
    entry.path = QuickOpenEntry::joinPath(path);
    entry.tip = tip;
    entry.link = index;
    entry.newWindowAllowed = QuickOpenLinks::opensInNewWindow(index);
    return entry;
}

} // namespace

QString QuickOpenLinks::section(const LinkEntry &link) {
    const QString caption = ColourGroups::byCode(link.tag).caption;
    return caption.isEmpty() ? QStringLiteral("Links") : caption;
}

bool QuickOpenLinks::opensInNewWindow(int index) {
    return !LinkCatalogue::isCustomSlot(index) && !LinkCatalogue::isBrokerSlot(index) &&
           !LinkCatalogue::has(index, LinkTrait::IgnoresRightButton);
}

QList<QuickOpenEntry> QuickOpenLinks::entries() {
    QList<QuickOpenEntry> list;
    for (const LinkEntry *link : LinkCatalogue::instance().entries()) {
        switch (link->kind) {
        case LinkKind::TickerPage:
        case LinkKind::FixedPage:
        case LinkKind::ChartPage:
        case LinkKind::MenuOpener:
        case LinkKind::Special:
            // A broker slot opens whichever broker it holds; the brokers are entries of their own.
            if (!LinkCatalogue::isBrokerSlot(link->index))
                list << linkEntry(link->index, {section(*link), link->caption}, link->tip);
            break;
        case LinkKind::Dialog:
        case LinkKind::Command: {
            // A tool is known by what it does; its short label still finds it.
            const QString name = link->tip.isEmpty() ? link->roleName : link->tip;
            // The short label is passed as the tip, where a search still reaches it; a tool with
            // neither tip nor role name gets no entry.
            if (!name.isEmpty())
                list << linkEntry(link->index, {QStringLiteral("Tools"), name}, link->caption);
            break;
        }
        case LinkKind::CustomSlot: {
            const CustomLink custom = CustomLink::load(link->index);
            // The title becomes the caption and the end of the path, so a defined slot without one
            // is left out too.
            if (!custom.isEmpty() && !custom.title.isEmpty())
                list << linkEntry(link->index, {QStringLiteral("Custom"), custom.title},
                                  custom.address);
            break;
        }
        }
    }
    return list;
}
