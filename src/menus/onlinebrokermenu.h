#pragma once

#include <QObject>
#include <QString>

class LinkDispatchHost;
class QMenu;
class QWidget;

/// The online-broker menu `mnuOLBrokers` that fills broker slot 87 or 90 (`BrokerSlot`, until a
/// choice fills it):
/// choosing a broker stores its address and label for the slot, renames the slot's link and
/// opens the site in the broker browser in front of the tabs; the last entry mails a
/// suggestion to the program's makers.
class OnlineBrokerMenu : public QObject {
    Q_OBJECT
public:
    OnlineBrokerMenu(LinkDispatchHost &host, QWidget *window);

    /// Pops the menu up at the pointer for broker slot `slot` and waits for the choice.
    void popUp(int slot);
    /// The slot the next broker choice fills; 0 once filled.
    int brokerSlot() const { return BrokerSlot; }

    /// The choice of entry `index` (1-based).
    void mnuOLBs_Click(int index);
    /// The choice of entry `index` made for itself, not to fill a slot that a menu closed
    /// without a choice left waiting: that slot waits no longer.
    void chooseForItself(int index);

signals:
    /// The link of broker slot `slot` is to show `caption`.
    void slotCaptionChanged(int slot, const QString &caption);

private:
    LinkDispatchHost &host;
    QMenu *mnuOLBrokers;
    int BrokerSlot = 0;
};
