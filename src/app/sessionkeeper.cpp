#include "app/sessionkeeper.h"

#include "base/apppaths.h"
#include "base/promptservice.h"
#include "base/settingsstore.h"
#include "web/browser.h"
#include "web/navigationrule.h"
#include "web/restorableaddress.h"
#include "web/webkeys.h"
#include "web/webtabs.h"
#include "wizard/watchwizards.h"

#include <QTimer>

SessionKeeper::SessionKeeper(WebTabs &tabs, WatchWizards &wizards, bool firstRun, QObject *parent)
    : QObject(parent)
    , tabs_(tabs)
    , wizards_(wizards)
    , firstRun_(firstRun)
    , file_(AppPaths::programFile(SessionFile::FileName))
    , addresses_(WebTabs::Count + 1) {}

SessionKeeper::~SessionKeeper() {
    end();
}

void SessionKeeper::openFirstPages() {
    found_ = SessionFile::read(AppPaths::programFile(SessionFile::FileName),
                               QDateTime::currentDateTime());
    if (!firstRun_ && found_.status == SessionFile::Found::Status::Read) {
        if (settings().flag(Setting::RestoreSession()))
            plan_ = Plan::Restore;
        else if (!found_.state.ended)
            plan_ = Plan::Ask;
    }
    switch (plan_) {
    case Plan::Default:
        tabs_.openFirstPages(firstRun_);
        break;
    case Plan::Restore:
        tabs_.openSessionPages(found_.state, NavigationRule::forProgram());
        break;
    case Plan::Ask:
        break;
    }
}

void SessionKeeper::finishStart() {
    switch (plan_) {
    case Plan::Default:
        startRecording();
        if (found_.status == SessionFile::Found::Status::Damaged)
            QTimer::singleShot(0, this, &SessionKeeper::tellOfDamagedFile);
        break;
    case Plan::Restore:
        restore();
        break;
    case Plan::Ask:
        // The splash closes once the load is over; the question comes after it.
        QTimer::singleShot(0, this, &SessionKeeper::askAfterSplash);
        break;
    }
}

void SessionKeeper::askAfterSplash() {
    if (prompts().askYesNo(Question, PromptService::DefaultTitle, PromptService::Icon::Question,
                           PromptService::Default::Yes)) {
        tabs_.openSessionPages(found_.state, NavigationRule::forProgram());
        restore();
    } else {
        tabs_.openFirstPages(firstRun_);
        startRecording();
    }
}

void SessionKeeper::tellOfDamagedFile() {
    const QString path = AppPaths::programFile(SessionFile::FileName);
    const QString kept = found_.damagedCopy.isEmpty()
                             ? QString("No copy of it could be kept.")
                             : QString("A copy of it was kept as %1.").arg(found_.damagedCopy);
    prompts().message(QString("The list of pages open last time, %1, could not be read as it "
                              "should.\n%2\nThe default pages are open.")
                          .arg(path, kept),
                      PromptService::Icon::Warning);
}

void SessionKeeper::restore() {
    const NavigationRule rule = NavigationRule::forProgram();
    const SessionState &session = found_.state;
    for (int tab = 0; tab < WebTabs::Count; ++tab)
        addresses_[tab] = RestorableAddress(session.tabs.value(tab).address, rule);
    addresses_[WebTabs::Count] = RestorableAddress(session.broker.address, rule);
    if (session.broker.front && !addresses_[WebTabs::Count].isEmpty())
        tabs_.bringBrokerToFront();
    wizards_.reopen(session.wizards, rule);
    startRecording();
}

void SessionKeeper::startRecording() {
    recording_ = true;
    const QVector<Browser *> &browsers = tabs_.browsers();
    // Pages that settled while the window was still loading.
    for (int tab = 0; tab < browsers.size(); ++tab)
        if (const QString address = browsers[tab]->currentAddress(); !address.isEmpty())
            addresses_[tab] = address;
    for (int tab = 0; tab < browsers.size(); ++tab)
        connect(browsers[tab], &Browser::loadEnded, this, [this, tab] { settled(tab); });
    connect(tabs_.broker(), &Browser::loadEnded, this, [this] { settled(WebTabs::Count); });
    connect(&tabs_, &WebTabs::frontChanged, this, &SessionKeeper::record);
    connect(&wizards_, &WatchWizards::changed, this, &SessionKeeper::record);
}

void SessionKeeper::settled(int browser) {
    const Browser *shown =
        browser < WebTabs::Count ? tabs_.browser(browser) : tabs_.broker();
    // A cancelled or failed load leaves the page that was there, or the one asked for.
    if (const QString address = shown->currentAddress(); !address.isEmpty())
        addresses_[browser] = address;
    record();
}

void SessionKeeper::record() {
    file_.record(current());
}

void SessionKeeper::end() {
    // Asked nothing yet, the last run's pages stay for the next start.
    if (recording_)
        file_.end(current());
}

SessionState SessionKeeper::current() const {
    SessionState state;
    for (int tab = 0; tab < WebTabs::Count; ++tab)
        // The current tab, even under the broker browser, which says for itself that it is in
        // front.
        state.tabs[tab] = {addresses_[tab], tab == tabs_.currentIndex()};
    state.broker = {addresses_[WebTabs::Count], tabs_.brokerInFront()};
    state.wizards = wizards_.sessions();
    return state;
}
