#include "wizard/watchwizards.h"

#include "web/restorableaddress.h"
#include "wizard/frmwiz.h"

WatchWizards::~WatchWizards() {
    const QList<QPointer<frmWiz>> open = std::exchange(open_, {});
    for (const QPointer<frmWiz> &wizard : open)
        delete wizard.data();
}

frmWiz *WatchWizards::add() {
    auto *wizard = new frmWiz;
    open_.append(wizard);
    connect(wizard, &frmWiz::changed, this, &WatchWizards::changed);
    // Gone from the list before it is told, as the window is half destroyed by then.
    connect(wizard, &QObject::destroyed, this, [this, wizard] {
        open_.removeIf([wizard](const QPointer<frmWiz> &open) { return open.isNull() || open == wizard; });
        emit changed();
    });
    return wizard;
}

frmWiz *WatchWizards::CreateWiz(const QString &target) {
    frmWiz *wizard = add();
    wizard->Form_Load(target);
    return wizard;
}

void WatchWizards::reopen(const QList<WizardSession> &sessions, const NavigationRule &rule) {
    for (WizardSession session : sessions) {
        session.address = RestorableAddress(session.address, rule);
        if (!session.address.isEmpty())
            add()->reopen(session);
    }
}

QList<WizardSession> WatchWizards::sessions() const {
    QList<WizardSession> kept;
    for (const QPointer<frmWiz> &wizard : open_)
        if (wizard)
            kept << wizard->session();
    return kept;
}
