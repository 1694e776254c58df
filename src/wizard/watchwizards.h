#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class frmWiz;

/// The open Watch Wizards. Each is a window of its own, owned by no other, so it can be moved,
/// minimised and closed apart from the main window; those still open when the main window goes
/// go with it, before the web profile their pages use.
class WatchWizards {
public:
    WatchWizards() = default;
    WatchWizards(const WatchWizards &) = delete;
    WatchWizards &operator=(const WatchWizards &) = delete;
    ~WatchWizards();

    /// Opens a new wizard on `target`: the ticker, "|" and the address of its page.
    frmWiz *CreateWiz(const QString &target);

private:
    QList<QPointer<frmWiz>> open_;
};
