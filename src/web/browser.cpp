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
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {
/// The frame-links script with this session's token, which pages never see.
QString frameLinksScript() {
    static const QString source = [] {
        QFile file(":/web/framelinks.js");
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll())
            .replace("@TOKEN@", QUuid::createUuid().toString(QUuid::Id128));
    }();
    return source;
}

constexpr int GatherPollMs = 20;
} // namespace

Browser::Browser(QWidget *parent)
    : QWebEngineView(parent)
    , page_(new BrowserPage(this)) {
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
    loop.exec();
    return result;
}

QString Browser::bodyOuterHtml(int timeoutMs) {
    return runScript("document.body ? document.body.outerHTML : ''", timeoutMs).toString();
}

QString Browser::bodyInnerHtml(int timeoutMs) {
    return runScript("document.body ? document.body.innerHTML : ''", timeoutMs).toString();
}

QStringList Browser::links(int timeoutMs) {
    // Frames of other origins answer by message, so the result may come some time after the
    // gathering starts; it is collected until the time limit.
    const QDeadlineTimer deadline(timeoutMs);
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    QVariant gathered =
        runScript(QString("window.__tallyglassGather ? window.__tallyglassGather('%1') : "
                          "Array.from(document.links, function (a) { return a.href; })")
                      .arg(id),
                  timeoutMs);
    // A page that went away meanwhile ends the wait with nothing.
    const QString poll =
        QString("window.__tallyglassGathered ? window.__tallyglassGathered['%1'] || null : []")
            .arg(id);
    while (gathered.isNull() && awake_ && !deadline.hasExpired()) {
        QEventLoop pause;
        QTimer::singleShot(GatherPollMs, &pause, &QEventLoop::quit);
        pause.exec();
        gathered = runScript(poll, int(deadline.remainingTime()));
    }
    return gathered.toStringList();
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
    QDesktopServices::openUrl(AddressToUrl(address));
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
    if (watched == watchedProxy_ && event->type() == QEvent::FocusIn)
        emit focusGained();
    return QWebEngineView::eventFilter(watched, event);
}

void Browser::focusInEvent(QFocusEvent *event) {
    // Only a page that has come to life has a focus proxy; until then the view takes focus.
    QWebEngineView::focusInEvent(event);
    if (!focusProxy())
        emit focusGained();
}
