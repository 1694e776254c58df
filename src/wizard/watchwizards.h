#pragma once

#include "web/sessionstate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class NavigationRule;
class frmWiz;

/// The open Watch Wizards. Each is a window of its own, owned by no other, so it can be moved,
/// minimised and closed apart from the main window; those still open when the main window goes
/// go with it, before the web profile their pages use.
class WatchWizards : public QObject {
    Q_OBJECT
public:
    WatchWizards() = default;
    ~WatchWizards() override;

    /// Opens a new wizard on `target`: the ticker, "|" and the address of its page.
    frmWiz *CreateWiz(const QString &target);
    /// Opens the wizards of a session again, those whose page `rule` still shows.
    void reopen(const QList<WizardSession> &sessions, const NavigationRule &rule);

    /// The open wizards as a session keeps them, in the order they were opened.
    QList<WizardSession> sessions() const;

signals:
    /// A wizard opened, closed or changed what a session keeps of it.
    void changed();

private:
    frmWiz *add();

    QList<QPointer<frmWiz>> open_;
};
