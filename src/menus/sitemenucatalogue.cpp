#include "menus/sitemenucatalogue.h"

#include "base/jsonresource.h"

#include <QJsonArray>

namespace {

// The stored address splits where its path or query begins, after any scheme.
void splitAddress(const QString &address, QString *host, QString *path) {
    const int scheme = address.indexOf(QLatin1String("://"));
    const int from = scheme < 0 ? 0 : scheme + 3;
    int end = address.size();
    for (QChar mark : {QLatin1Char('/'), QLatin1Char('?')}) {
        const int at = address.indexOf(mark, from);
        if (at >= 0)
            end = qMin(end, at);
    }
    *host = address.left(end);
    *path = address.mid(end);
}

MenuTicker tickerFromName(const QString &name) {
    if (name == QLatin1String("lower"))
        return MenuTicker::Lower;
    if (name == QLatin1String("listed"))
        return MenuTicker::Listed;
    return MenuTicker::None;
}

} // namespace

bool SiteMenuCatalogue::ruleFromName(const QString &name, AddressRule *rule) {
    static const QHash<QString, AddressRule> Rules = {{"full", AddressRule::Full},
                                                      {"prefixed", AddressRule::Prefixed},
                                                      {"composite", AddressRule::Composite}};
    const auto found = Rules.constFind(name);
    if (found == Rules.constEnd())
        return false;
    *rule = found.value();
    return true;
}

const SiteMenuCatalogue &SiteMenuCatalogue::instance() {
    static const SiteMenuCatalogue catalogue(loadJsonResource(":/menus/sitemenus.json"));
    return catalogue;
}

SiteMenuCatalogue::SiteMenuCatalogue(const QJsonObject &table) {
    for (const QJsonValue &value : table["menus"].toArray()) {
        const QJsonObject object = value.toObject();
        topLevel_.append(read(object, object["caption"].toString(), object["link"].toInt()));
    }
}

const SiteMenu *SiteMenuCatalogue::read(const QJsonObject &object, const QString &caption,
                                        int link) {
    menus_.emplace_back();
    SiteMenu &menu = menus_.back();
    menu.name = object["name"].toString();
    menu.caption = caption;
    menu.link = link;
    menu.array = object["array"].toString();
    ruleFromName(object["rule"].toString(), &menu.rule);
    menu.ticker = tickerFromName(object["ticker"].toString());
    menu.placeholder = object["placeholder"].toString();
    const QString host = object["host"].toString();
    const QString path = object["path"].toString();

    int index = 0;
    for (const QJsonValue &value : object["items"].toArray()) {
        const QJsonObject entry = value.toObject();
        SiteMenuItem item;
        item.caption = entry["caption"].toString();
        if (menu.array.isEmpty()) {
            item.array = entry["name"].toString();
        } else {
            item.array = menu.array;
            index = entry["index"].toInt(index + 1);
            item.index = index;
        }
        if (entry.contains("submenu")) {
            item.kind = SiteMenuItem::Kind::Submenu;
            item.submenu = read(entry["submenu"].toObject(), item.caption, 0);
        } else if (item.caption == QLatin1String("-")) {
            item.kind = SiteMenuItem::Kind::Separator;
        } else {
            item.tradeName = entry["tradeName"].toString();
            item.code = entry["code"].toString();
            if (entry.contains("address")) {
                splitAddress(entry["address"].toString(), &item.host, &item.path);
            } else {
                item.host = entry["host"].toString(host);
                item.path = entry["path"].toString(path);
            }
        }
        menu.items.append(item);
    }

    if (!menu.name.isEmpty())
        byName_.insert(menu.name, &menu);
    return &menu;
}

QList<const SiteMenu *> SiteMenuCatalogue::allMenus() const {
    QList<const SiteMenu *> list;
    for (const SiteMenu &menu : menus_)
        list.append(&menu);
    return list;
}

const SiteMenu *SiteMenuCatalogue::menu(const QString &name) const {
    return byName_.value(name);
}
