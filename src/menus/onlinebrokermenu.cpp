#include "menus/onlinebrokermenu.h"

#include "base/settingsstore.h"
#include "links/linkdispatchhost.h"
#include "menus/brokerlist.h"
#include "web/browser.h"
#include "web/navigationhook.h"

#include <QCursor>
#include <QMenu>

OnlineBrokerMenu::OnlineBrokerMenu(LinkDispatchHost &host, QWidget *window)
    : host(host)
    , mnuOLBrokers(new QMenu(BrokerList::instance().caption(), window)) {
    const BrokerList &list = BrokerList::instance();
    mnuOLBrokers->setObjectName(list.menuName());
    for (const BrokerEntry &entry : list.entries()) {
        if (entry.kind == BrokerEntry::Kind::Separator) {
            mnuOLBrokers->addSeparator();
            continue;
        }
        QAction *action = mnuOLBrokers->addAction(entry.caption);
        action->setObjectName(QStringLiteral("%1(%2)").arg(list.array()).arg(entry.index));
        const int index = entry.index;
        connect(action, &QAction::triggered, this, [this, index] { mnuOLBs_Click(index); });
    }
}

void OnlineBrokerMenu::popUp(int slot) {
    BrokerSlot = slot;
    mnuOLBrokers->exec(QCursor::pos());
}

void OnlineBrokerMenu::chooseForItself(int index) {
    BrokerSlot = 0;
    mnuOLBs_Click(index);
}

void OnlineBrokerMenu::mnuOLBs_Click(int index) {
    const BrokerEntry *entry = BrokerList::instance().entry(index);
    if (!entry || entry->kind == BrokerEntry::Kind::Separator)
        return;
    if (entry->kind == BrokerEntry::Kind::Suggestion) {
        // The desktop's mail program takes it; the slot still waits for its broker.
        if (Browser *web = host.currentBrowser())
            web->navigate(entry->address());
        return;
    }

    const QString address = entry->address();
    const QString label = entry->labelText();
    // The broker browser's navigation consumes the flag, so it is read once, here.
    const bool newWindow = host.navigationHook().OpenInNewWindow();
    if (BrokerSlot > 0) {
        settings().setText(Setting::LBroker(BrokerSlot), address);
        settings().setText(Setting::TBroker(BrokerSlot), label);
        emit slotCaptionChanged(BrokerSlot, label);
        BrokerSlot = 0;
    }
    if (!newWindow) {
        host.showBroker(label, address);
        return;
    }
    if (Browser *broker = host.brokerBrowser())
        broker->navigate(address);
}
