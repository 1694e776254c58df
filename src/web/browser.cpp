#include "web/browser.h"

#include "web/address.h"
#include "web/browserpage.h"
#include "web/navigationpolicy.h"
#include "web/navigationrule.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {
/// Marks the frames' reports of their links; pages never see it.
const QString &sessionToken() {
    static const QString token = QUuid::createUuid().toString(QUuid::Id128);
    return token;
}

QString frameLinksScript() {
    static const QString source = [] {
        QFile file(":/web/framelinks.js");
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).replace("@TOKEN@", sessionToken());
    }();
    return source;
}

/// How long a gathering waits for the next frame's report.
constexpr int FrameWaitMs = 1500;
} // namespace

Browser::Browser(QWidget *parent)
    : QWebEngineView(parent)
    , page_(new BrowserPage(this))
    , frameReports_(sessionToken()) {
    setPage(page_);

    // Inserted now, applied by the page when it comes to life.
    QWebEngineScript links;
    links.setName("tallyglass-frame-links");
    links.setSourceCode(frameLinksScript());
    links.setInjectionPoint(QWebEngineScript::DocumentCreation);
    links.setWorldId(QWebEngineScript::ApplicationWorld);
    links.setRunsOnSubFrames(true);
    page_->scripts().insert(links);

    connect(page_, &QWebEnginePage::linkHovered, this, &Browser::statusTextChanged);
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        ++loadsStarted_;
        wake();
        busy_ = true;
        encrypted_ = false;
        emit progressChanged(0, 100);
    });
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int progress) {
        if (busy_)
            emit progressChanged(progress, 100);
    });
    connect(page_, &QWebEnginePage::loadFinished, this, &Browser::onLoadFinished);
}

Browser::~Browser() {
    // The page must go before the profile it uses, which outlives every browser.
    delete page_;
}

void Browser::wake() {
    if (awake_)
        return;
    awake_ = true;
    page_->setVisible(isVisible());
}

void Browser::onLoadFinished(bool ok) {
    // The end of a load that a newer one replaced is not the end of the browser's load.
    if (page_->isLoading())
        return;
    busy_ = false;
    everLoaded_ = true;
    encrypted_ = ok && page_->url().scheme() == "https";
    emit progressChanged(0, 0);
    emit loadEnded(ok);
}

void Browser::endCancelledLoad() {
    // A navigation refused before it started reports no end of its own.
    if (busy_ && !page_->isLoading())
        onLoadFinished(false);
}

bool Browser::admitNavigation(const QUrl &url) {
    const NavigationRule::Verdict verdict = NavigationRule::forProgram().verdict(url);
    bool load = false;
    if (verdict == NavigationRule::Refuse) {
        emit statusTextChanged(QString("Not opened: %1: address").arg(url.scheme()));
    } else if (!policy_ || policy_->allowNavigation(*this, url.toString())) {
        emit navigationAccepted(url.toString());
        load = verdict == NavigationRule::Show;
        if (!load)
            QDesktopServices::openUrl(url);
    }
    if (!load)
        QTimer::singleShot(0, this, &Browser::endCancelledLoad);
    return load;
}

void Browser::navigate(const QString &address) {
    const QUrl url = AddressToUrl(address);
    if (url.isValid())
        open(url);
}

void Browser::open(const QUrl &url) {
    // Addresses that are not shown are settled without waking the page; loaded, a javascript:
    // address would run in the page without a navigation to refuse.
    if (NavigationRule::forProgram().verdict(url) != NavigationRule::Show) {
        admitNavigation(url);
        return;
    }
    wake();
    busy_ = true;
    page_->load(url);
}

void Browser::goBack() {
    if (awake_ && history()->canGoBack())
        back();
}

void Browser::goForward() {
    if (awake_ && history()->canGoForward())
        forward();
}

void Browser::refresh() {
    if (!awake_ || page_->url().isEmpty())
        return;
    busy_ = true;
    reload();
}

void Browser::stopLoading() {
    if (awake_)
        stop();
    busy_ = false;
}

Browser::ReadyState Browser::readyState() const {
    if (busy_)
        return Loading;
    return everLoaded_ ? Complete : Uninitialized;
}

QString Browser::currentAddress() const {
    return awake_ ? page_->url().toString() : QString();
}

bool Browser::waitUntilComplete(int timeoutMs) {
    if (!busy_)
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    connect(this, &Browser::loadEnded, &loop, &QEventLoop::quit);
    // A page may take long to load: the window keeps answering the user meanwhile.
    loop.exec();
    return !busy_;
}

QVariant Browser::runScript(const QString &script, int timeoutMs) {
    if (!awake_)
        return QVariant(); // a page never shown has nothing to read
    QEventLoop loop;
    QVariant result;
    QPointer<QEventLoop> guard(&loop);
    page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                         [&result, guard](const QVariant &value) {
                             if (!guard)
                                 return; // the wait timed out and its variables are gone
                             result = value;
                             guard->exit(1);
                         });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A short read: a click must not run inside the one that asked for it.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

QString Browser::bodyOuterHtml(int timeoutMs) {
    return runScript("document.body ? document.body.outerHTML : ''", timeoutMs).toString();
}

QString Browser::bodyInnerHtml(int timeoutMs) {
    return runScript("document.body ? document.body.innerHTML : ''", timeoutMs).toString();
}

QStringList Browser::links(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const int loads = loadsStarted_;
    ++gatherings_;
    const QVariantList links =
        runScript("window.__tallyglassGather ? window.__tallyglassGather() : "
                  "Array.from(document.links, function (a) { return a.href; })",
                  timeoutMs)
            .toList();
    // Frames of other origins report some time after they are asked; each has a while to.
    QDeadlineTimer quiet(FrameWaitMs);
    while (!frameReports_.complete(links) && loadsStarted_ == loads && !deadline.hasExpired() &&
           !quiet.hasExpired()) {
        if (waitForFrameReport(int(qMin(deadline.remainingTime(), quiet.remainingTime()))))
            quiet.setRemainingTime(FrameWaitMs);
    }
    // A page that went away meanwhile ends the wait with nothing.
    const QStringList gathered =
        loadsStarted_ == loads ? frameReports_.splice(links) : QStringList();
    if (--gatherings_ == 0)
        frameReports_.clear();
    return gathered;
}

bool Browser::takeFrameReport(const QString &message) {
    if (!frameReports_.isReport(message))
        return false;
    // Reports nobody waits for are dropped, so a page cannot pile them up.
    if (gatherings_ > 0) {
        frameReports_.take(message);
        emit frameLinksReported(QPrivateSignal());
    }
    return true;
}

bool Browser::waitForFrameReport(int timeoutMs) {
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    connect(this, &Browser::frameLinksReported, &loop, [&loop] { loop.exit(1); });
    connect(page_, &QWebEnginePage::loadStarted, &loop, &QEventLoop::quit);
    return loop.exec(QEventLoop::ExcludeUserInputEvents) == 1;
}

bool Browser::isEncrypted() const {
    return encrypted_ && page_->url().scheme() == "https";
}

void Browser::setTopLevel(bool topLevel) {
    page_->setTopLevel(topLevel);
}

void Browser::setNavigationPolicy(NavigationPolicy *policy) {
    policy_ = policy;
}

void Browser::openStandaloneWindow(const QString &address) {
    const QUrl url = AddressToUrl(address);
    if (NavigationRule::forProgram().verdict(url) != NavigationRule::Refuse)
        QDesktopServices::openUrl(url);
}

void Browser::showEvent(QShowEvent *event) {
    // The view would bring the page to life (and start a renderer) as soon as it is shown.
    if (awake_)
        QWebEngineView::showEvent(event);
    else
        QWidget::showEvent(event);
}

void Browser::closeEvent(QCloseEvent *event) {
    if (awake_)
        QWebEngineView::closeEvent(event);
    else
        QWidget::closeEvent(event);
}

bool Browser::event(QEvent *event) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
        watchFocusProxy();
    return QWebEngineView::event(event);
}

void Browser::watchFocusProxy() {
    QWidget *proxy = focusProxy();
    if (!proxy || proxy == watchedProxy_)
        return;
    proxy->installEventFilter(this);
    watchedProxy_ = proxy;
}

bool Browser::eventFilter(QObject *watched, QEvent *event) {
    if (watched == watchedProxy_) {
        if (event->type() == QEvent::FocusIn)
            emit focusGained();
        if (isUserAction(event))
            userAction_.start();
    }
    return QWebEngineView::eventFilter(watched, event);
}

bool Browser::isUserAction(const QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool Browser::takeUserAction() {
    const bool recent = userAction_.isValid() && !userAction_.hasExpired(UserActionMs);
    userAction_.invalidate();
    return recent;
}

void Browser::focusInEvent(QFocusEvent *event) {
    // Only a page that has come to life has a focus proxy; until then the view takes focus.
    QWebEngineView::focusInEvent(event);
    if (!focusProxy())
        emit focusGained();
}
