#pragma once

#include "web/framelinkreports.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QWebEngineView>

class BrowserPage;
class NavigationPolicy;

/// The embedded browser: a web view with the operations and events the program needs of it.
/// It keeps its own busy flag from a load's start to its end, since the view still reports the
/// old page right after a load is asked for. Every wait on the page has a time limit.
///
/// A browser that has never been asked to show a page starts no renderer process, even when
/// shown: its page is only brought to life by the first navigation, so blank tabs cost nothing.
class Browser : public QWebEngineView {
    Q_OBJECT
public:
    enum ReadyState { Uninitialized = 0, Loading = 1, Complete = 4 };

    explicit Browser(QWidget *parent = nullptr);
    ~Browser() override;

    /// Loads an address as the program builds it (no scheme means http; a path is a file).
    /// The browser's address rule and its navigation policy decide on it like on any other
    /// navigation: "mailto:" goes to the desktop, a refused address leaves a line in the status
    /// text and nothing else.
    void navigate(const QString &address);
    void goBack();
    void goForward();
    /// Reloads the current page; the browser is busy until the reload ends.
    void refresh();
    void stopLoading();

    ReadyState readyState() const;
    bool busy() const { return busy_; }
    /// The address of the current page; empty while the browser has shown nothing.
    QString currentAddress() const;
    /// The body element's markup as the browser renders it; empty on failure or time-out.
    /// Reads of the page wait without taking user input, which comes after them.
    QString bodyOuterHtml(int timeoutMs = DefaultWaitMs);
    QString bodyInnerHtml(int timeoutMs = DefaultWaitMs);
    /// Every link of the page, with its frames' links (any origin) spliced in at their places.
    /// What a frame of another origin holds never reaches a script of the page.
    QStringList links(int timeoutMs = DefaultWaitMs);
    /// True when the current page came over an encrypted connection: loaded over https without
    /// a certificate error (the program never overrides one, so such a load fails).
    bool isEncrypted() const;

    /// Takes the user's last click or Enter on the page when it came moments ago and nothing
    /// took it before: a download goes ahead only on one.
    bool takeUserAction();
    /// Puts `text` on the status line, as the page's own status texts go there.
    void showStatus(const QString &text) { emit statusTextChanged(text); }

    /// How long a user's action on the page lets a download it started come.
    static constexpr int UserActionMs = 10000;

    /// Lets pages that open a named or new window show it in this browser.
    void setTopLevel(bool topLevel);

    /// Asked before every navigation of this browser, the program's own included; unset, every
    /// navigation goes ahead.
    void setNavigationPolicy(NavigationPolicy *policy);

    /// Waits (processing events, user input included) until the current load ends; false on
    /// time-out.
    bool waitUntilComplete(int timeoutMs = DefaultWaitMs);

    /// The user's own browser, opened on an address and left to the user; only addresses the
    /// address rule lets a browser show (or hand to the desktop) are opened.
    static void openStandaloneWindow(const QString &address);

    static constexpr int DefaultWaitMs = 30000;

signals:
    void statusTextChanged(const QString &text);
    /// Progress as (done, maximum); a maximum of 0 means the load has ended.
    void progressChanged(int progress, int maximum);
    /// A navigation the policy let through is going ahead (in this browser, or to the desktop).
    void navigationAccepted(const QString &address);
    void focusGained();
    /// The browser's load ended (ok is false for errors and cancelled navigations). A load
    /// replaced by a newer one does not end the browser's load.
    void loadEnded(bool ok);
    /// A frame reported its links to a gathering under way.
    void frameLinksReported(QPrivateSignal);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class BrowserPage;
    /// Whether the page may go to `url`, by the address rule and the policy; hands the
    /// desktop's addresses on.
    bool admitNavigation(const QUrl &url);
    void open(const QUrl &url);
    /// Keeps a frame's report of its links; false when the console message is none.
    bool takeFrameReport(const QString &message);
    /// Runs events, user input left out, until a frame reports, a load starts or the time is
    /// up; true for a report.
    bool waitForFrameReport(int timeoutMs);
    /// Brings the page to life: from now on it follows the view's visibility.
    void wake();
    void onLoadFinished(bool ok);
    void endCancelledLoad();
    QVariant runScript(const QString &script, int timeoutMs);
    void watchFocusProxy();
    static bool isUserAction(const QEvent *event);

    BrowserPage *page_;
    QPointer<NavigationPolicy> policy_;
    FrameLinkReports frameReports_;
    int gatherings_ = 0;
    int loadsStarted_ = 0;
    bool awake_ = false;
    bool busy_ = false;
    bool everLoaded_ = false;
    bool encrypted_ = false;
    QObject *watchedProxy_ = nullptr;
    /// Since the user's last click or Enter on the page; invalid once taken.
    QElapsedTimer userAction_;
};
