#include "wizard/watchwizards.h"

#include "wizard/frmwiz.h"

WatchWizards::~WatchWizards() {
    for (const QPointer<frmWiz> &wizard : std::as_const(open_))
        delete wizard.data();
}

frmWiz *WatchWizards::CreateWiz(const QString &target) {
    open_.removeIf([](const QPointer<frmWiz> &wizard) { return wizard.isNull(); });
    auto *wizard = new frmWiz;
    open_.append(wizard);
    wizard->Form_Load(target);
    return wizard;
}
