#include "colours/colourgroups.h"

#include "base/jsonresource.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ColourGroups {

namespace {
const QJsonObject &table() {
    static const QJsonObject object = loadJsonResource(":/colours/colourgroups.json");
    return object;
}
} // namespace

const QList<Group> &all() {
    static const QList<Group> groups = [] {
        QList<Group> list;
        for (const QJsonValue &value : table()["groups"].toArray()) {
            const QJsonObject object = value.toObject();
            list.append({object["code"].toString(), object["caption"].toString(),
                         qint32(object["fore"].toInteger()), qint32(object["back"].toInteger())});
        }
        return list;
    }();
    return groups;
}

Group byCode(const QString &code) {
    for (const Group &group : all())
        if (group.code == code)
            return group;
    return {};
}

QString linkGroup(const QString &tag, bool customSlot, bool emptySlot) {
    static const QList<QString> linkTags = [] {
        QList<QString> tags;
        for (const QJsonValue &value : table()["linkTags"].toArray())
            tags.append(value.toString());
        return tags;
    }();
    if (customSlot)
        return emptySlot ? QStringLiteral("CUST") : QString();
    return linkTags.contains(tag) ? tag : QString();
}

} // namespace ColourGroups
