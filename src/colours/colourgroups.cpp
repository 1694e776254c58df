#include "colours/colourgroups.h"

#include "base/jsonresource.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ColourGroups {

const QList<Group> &all() {
    static const QList<Group> groups = [] {
        QList<Group> list;
        const QJsonArray array =
            loadJsonResource(":/colours/colourgroups.json")["groups"].toArray();
        for (const QJsonValue &value : array) {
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

} // namespace ColourGroups
