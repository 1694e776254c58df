#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// One entry of the online-broker menu: a broker, the separator, or the entry that suggests a
/// broker to the program's makers.
struct BrokerEntry {
    enum class Kind { Broker, Separator, Suggestion };

    Kind kind = Kind::Broker;
    int index = 0; ///< 1-based, in menu order
    /// Menu caption as stored ("Brown && Company").
    QString caption;
    /// Brokers: the short label a broker slot takes, as stored ("Q&&R Online").
    QString label;
    /// Brokers: the site's address unless "Broker.<index>" configures another.
    QString defaultAddress;
    /// The suggestion: the configuration name of its mailbox.
    QString mailboxName;

    /// The label as the slot's link shows it: "&&" becomes "&".
    QString labelText() const;
    /// Brokers: the configured address ("Broker.<index>"), else the default. The suggestion:
    /// the "mailto:" address of its mailbox.
    QString address() const;
};

/// The online-broker menu `mnuOLBrokers` as bundled data (":/menus/brokers.json"): the brokers
/// with their captions, labels and addresses, a separator and the suggestion entry.
class BrokerList {
public:
    static const BrokerList &instance();
    explicit BrokerList(const QJsonObject &table);

    QString menuName() const { return menuName_; }
    QString caption() const { return caption_; }
    /// The array its entries form ("mnuOLBs").
    QString array() const { return array_; }
    const QList<BrokerEntry> &entries() const { return entries_; }
    /// The entry of that 1-based index; nullptr when there is none.
    const BrokerEntry *entry(int index) const;

private:
    QString menuName_;
    QString caption_;
    QString array_;
    QList<BrokerEntry> entries_;
};
