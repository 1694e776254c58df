#include "menus/brokerlist.h"

#include "base/jsonresource.h"
#include "base/siteconfig.h"

#include <QJsonArray>

QString BrokerEntry::labelText() const {
    QString text = label;
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

QString BrokerEntry::address() const {
    const SiteConfig &config = SiteConfig::instance();
    if (kind == Kind::Suggestion)
        return QStringLiteral("mailto:") + config.value(mailboxName);
    if (kind == Kind::Separator)
        return QString();
    return config.value(QStringLiteral("Broker.%1").arg(index), defaultAddress);
}

const BrokerList &BrokerList::instance() {
    static const BrokerList list(loadJsonResource(":/menus/brokers.json"));
    return list;
}

BrokerList::BrokerList(const QJsonObject &table)
    : menuName_(table["name"].toString())
    , caption_(table["caption"].toString())
    , array_(table["array"].toString()) {
    for (const QJsonValue &value : table["items"].toArray()) {
        const QJsonObject object = value.toObject();
        BrokerEntry entry;
        entry.index = entries_.size() + 1;
        entry.caption = object["caption"].toString();
        entry.label = object["label"].toString();
        entry.defaultAddress = object["address"].toString();
        entry.mailboxName = object["mailbox"].toString();
        if (entry.caption == QLatin1String("-"))
            entry.kind = BrokerEntry::Kind::Separator;
        else if (!entry.mailboxName.isEmpty())
            entry.kind = BrokerEntry::Kind::Suggestion;
        entries_.append(entry);
    }
}

const BrokerEntry *BrokerList::entry(int index) const {
    if (index < 1 || index > entries_.size())
        return nullptr;
    return &entries_[index - 1];
}
