#include "links/multilinkcollection.h"

#include "links/customlink.h"
#include "links/linkcatalogue.h"

#include <QStringList>

namespace MultiLinkCollection {

bool linkEnabled(int index) {
    if (LinkCatalogue::isCustomSlot(index))
        return CustomLink::load(index).opensInTab();
    static const QList<int> Disabled = {0, 19, 20, 27, 28};
    static const QList<int> Enabled = {30, 59, 190, LinkCatalogue::MultiLink, 218};
    static const QStringList Groups = {"MB", "CQ", "NR", "TLB", "RTS"};
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    if (!entry || Disabled.contains(index))
        return false;
    return Enabled.contains(index) || Groups.contains(entry->tag);
}

} // namespace MultiLinkCollection
