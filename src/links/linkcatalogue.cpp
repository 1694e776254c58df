#include "links/linkcatalogue.h"

#include "base/jsonresource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <iterator>

namespace {

template <typename Value> struct Named {
    const char *name;
    Value value;
};

const Named<LinkKind> KindNames[] = {
    {"ticker", LinkKind::TickerPage}, {"fixed", LinkKind::FixedPage},
    {"menu", LinkKind::MenuOpener},   {"dialog", LinkKind::Dialog},
    {"chart", LinkKind::ChartPage},   {"special", LinkKind::Special},
    {"command", LinkKind::Command},   {"custom", LinkKind::CustomSlot}};

const Named<LinkTrait> TraitNames[] = {{"needsTicker", LinkTrait::NeedsTicker},
                                       {"keepsNormalPointer", LinkTrait::KeepsNormalPointer},
                                       {"keepsPageLoading", LinkTrait::KeepsPageLoading},
                                       {"keepsTitle", LinkTrait::KeepsTitle},
                                       {"keepsBrokerInFront", LinkTrait::KeepsBrokerInFront},
                                       {"ignoresRightButton", LinkTrait::IgnoresRightButton}};

template <typename Value, std::size_t N>
bool fromName(const Named<Value> (&names)[N], const QString &name, Value *value) {
    for (const Named<Value> &known : names) {
        if (name == QLatin1String(known.name)) {
            *value = known.value;
            return true;
        }
    }
    return false;
}

// A name the program does not know is left out; the bundled-table test reports it.
LinkTraits readTraits(const QJsonArray &names) {
    LinkTraits traits;
    LinkTrait trait;
    for (const QJsonValue &name : names)
        if (fromName(TraitNames, name.toString(), &trait))
            traits |= trait;
    return traits;
}

} // namespace

bool LinkCatalogue::kindFromName(const QString &name, LinkKind *kind) {
    return fromName(KindNames, name, kind);
}

bool LinkCatalogue::traitFromName(const QString &name, LinkTrait *trait) {
    return fromName(TraitNames, name, trait);
}

LinkCatalogue::LinkCatalogue() {
    const QJsonObject table = loadJsonResource(":/links/linkcatalogue.json");
    for (const QJsonValue &value : table["links"].toArray()) {
        const QJsonObject object = value.toObject();
        LinkEntry entry;
        entry.index = object["index"].toInt(-1);
        if (entry.index < 0 || !kindFromName(object["kind"].toString(), &entry.kind))
            continue;
        entry.traits = readTraits(object["traits"].toArray());
        entry.caption = object["caption"].toString();
        entry.tip = object["tip"].toString();
        entry.tag = object["tag"].toString();
        entry.site = object["site"].toString();
        entry.defaultHost = object["host"].toString();
        entry.pathTemplate = object["path"].toString();
        entry.menu = object["menu"].toString();
        entry.action = object["action"].toString();
        entry.notice = object["notice"].toString();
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

bool LinkCatalogue::has(int index, LinkTrait trait) {
    const LinkEntry *found = instance().entry(index);
    return found && found->traits.testFlag(trait);
}

bool LinkCatalogue::isTickerLink(int index) {
    return has(index, LinkTrait::NeedsTicker);
}

bool LinkCatalogue::isCustomSlot(int index) {
    return index >= FirstCustomSlot && index <= LastCustomSlot;
}

bool LinkCatalogue::isBrokerSlot(int index) {
    return std::find(std::begin(BrokerSlots), std::end(BrokerSlots), index) !=
           std::end(BrokerSlots);
}
