#include "links/linkcatalogue.h"

#include "base/jsonresource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <iterator>

namespace {

// Sorted, so a binary search answers.
constexpr int TickerLinks[] = {1,   2,   3,   4,   6,   11,  12,  13,  14,  15,  16,  21,  26,  28,
                               29,  30,  32,  33,  34,  35,  37,  38,  39,  42,  47,  55,  56,  57,
                               58,  59,  60,  62,  64,  67,  68,  70,  71,  74,  75,  76,  77,  79,
                               82,  86,  91,  94,  95,  96,  98,  99,  172, 173, 174, 175, 176, 177,
                               178, 179, 181, 182, 185, 188, 190, 191, 192, 194, 195, 196, 197, 198,
                               207, 210, 212, 214, 215, 216, 218, 219, 220, 221, 223, 225};

constexpr int NormalPointerLinks[] = {4,  5,  9,  14, 17, 22,  23,  24,  25,  27,  31, 36,
                                      39, 40, 45, 49, 51, 54,  61,  62,  65,  66,  69, 72,
                                      73, 78, 81, 92, 97, 171, 180, 186, 189, 193, 221};

template <std::size_t N> bool contains(const int (&list)[N], int index) {
    return std::binary_search(std::begin(list), std::end(list), index);
}

const struct {
    const char *name;
    LinkKind kind;
} KindNames[] = {{"ticker", LinkKind::TickerPage}, {"fixed", LinkKind::FixedPage},
                 {"menu", LinkKind::MenuOpener},   {"dialog", LinkKind::Dialog},
                 {"chart", LinkKind::ChartPage},   {"special", LinkKind::Special},
                 {"command", LinkKind::Command},   {"custom", LinkKind::CustomSlot}};

} // namespace

bool LinkCatalogue::kindFromName(const QString &name, LinkKind *kind) {
    for (const auto &known : KindNames) {
        if (name == QLatin1String(known.name)) {
            *kind = known.kind;
            return true;
        }
    }
    return false;
}

LinkCatalogue::LinkCatalogue() {
    const QJsonObject table = loadJsonResource(":/links/linkcatalogue.json");
    for (const QJsonValue &value : table["links"].toArray()) {
        const QJsonObject object = value.toObject();
        LinkEntry entry;
        entry.index = object["index"].toInt(-1);
        if (entry.index < 0 || !kindFromName(object["kind"].toString(), &entry.kind))
            continue;
        entry.caption = object["caption"].toString();
        entry.tip = object["tip"].toString();
        entry.tag = object["tag"].toString();
        entry.site = object["site"].toString();
        entry.defaultHost = object["host"].toString();
        entry.pathTemplate = object["path"].toString();
        entry.menu = object["menu"].toString();
        entry.roleName = object["role"].toString();
        entries_.insert(entry.index, entry);
    }

    const QJsonObject slotRange = table["customSlots"].toObject();
    LinkEntry slot;
    slot.kind = LinkKind::CustomSlot;
    slot.caption = slotRange["caption"].toString();
    for (int index = slotRange["first"].toInt(); index <= slotRange["last"].toInt(-1); ++index) {
        slot.index = index;
        entries_.insert(index, slot);
    }
}

const LinkCatalogue &LinkCatalogue::instance() {
    static const LinkCatalogue catalogue;
    return catalogue;
}

const LinkEntry *LinkCatalogue::entry(int index) const {
    const auto found = entries_.constFind(index);
    return found == entries_.constEnd() ? nullptr : &found.value();
}

QList<const LinkEntry *> LinkCatalogue::entries() const {
    QList<const LinkEntry *> list;
    list.reserve(entries_.size());
    for (const LinkEntry &entry : entries_)
        list.append(&entry);
    return list;
}

bool LinkCatalogue::isTickerLink(int index) {
    return contains(TickerLinks, index);
}

bool LinkCatalogue::showsNormalPointer(int index) {
    return contains(NormalPointerLinks, index);
}

bool LinkCatalogue::isCustomSlot(int index) {
    return index >= FirstCustomSlot && index <= LastCustomSlot;
}
