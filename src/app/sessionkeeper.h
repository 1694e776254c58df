#pragma once

#include "web/sessionfile.h"

#include <QObject>
#include <QVector>

class Browser;
class WatchWizards;
class WebTabs;

/// Keeps the pages and Watch Wizards open in "session.json" and brings them back at start: after
/// a run that did not end cleanly when the user agrees, at every start when "RestoreSession" is
/// on. What comes back passes the navigation rule again; anything else opens as without a
/// session. The file is written once a browser's page settles, the front changes or a wizard
/// changes, and marked ended at a clean close.
class SessionKeeper : public QObject {
    Q_OBJECT
public:
    static inline const QString Question =
        QStringLiteral("Ferncastle did not close properly last time. Reopen the pages you had "
                       "open?");

    SessionKeeper(WebTabs &tabs, WatchWizards &wizards, bool firstRun, QObject *parent = nullptr);
    /// A run that goes without a crash ends cleanly.
    ~SessionKeeper() override;

    /// The load's first pages: the session's when it is to come back without a question, none
    /// yet when the user is to be asked, else the default ones.
    void openFirstPages();
    /// Once the window is up: the broker and the wizards of a session that came back, and the
    /// question or the damaged file's notice as soon as the splash is gone.
    void finishStart();
    /// Marks the file ended with what is open now.
    void end();

private:
    enum class Plan { Default, Restore, Ask };

    void askAfterSplash();
    void tellOfDamagedFile();
    void restore();
    void startRecording();
    void settled(int browser);
    void record();
    SessionState current() const;

    WebTabs &tabs_;
    WatchWizards &wizards_;
    bool firstRun_;
    SessionFile file_;
    SessionFile::Found found_;
    Plan plan_ = Plan::Default;
    bool recording_ = false;
    /// The last settled page of each tab browser, then of the broker browser.
    QVector<QString> addresses_;
};
