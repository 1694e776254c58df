#include "web/browser.h"

#include "web/address.h"
#include "web/browserpage.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {
QString frameLinksScript()
{
    QFile file(":/web/framelinks.js");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
} // namespace

Browser::Browser(QWidget *parent)
    : QWebEngineView(parent)
    , page_(new BrowserPage(this))
{
    setPage(page_);

    QWebEngineScript links;
    links.setName("tallyglass-frame-links");
    links.setSourceCode(frameLinksScript());
    links.setInjectionPoint(QWebEngineScript::DocumentReady);
    links.setWorldId(QWebEngineScript::ApplicationWorld);
    links.setRunsOnSubFrames(true);
    page_->scripts().insert(links);

    connect(page_, &BrowserPage::navigationRequested, this, [this](const QUrl &url, bool *cancel) {
        emit beforeNavigate(url.toString(), cancel);
        if (*cancel)
            return;
        if (!IsWebScheme(url)) {
            QDesktopServices::openUrl(url);
            *cancel = true;
        }
    });
    connect(page_, &QWebEnginePage::linkHovered, this, &Browser::statusTextChanged);
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        busy_ = true;
        emit progressChanged(0, 100);
    });
    connect(page_, &QWebEnginePage::loadProgress, this,
            [this](int progress) { emit progressChanged(progress, 100); });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        busy_ = false;
        everLoaded_ = true;
        emit progressChanged(0, 0);
        emit loadEnded(ok);
    });
}

Browser::~Browser()
{
    // The page must go before the profile it uses, which outlives every browser.
    delete page_;
}

void Browser::navigate(const QString &address)
{
    const QUrl url = AddressToUrl(address);
    if (!url.isValid())
        return;
    busy_ = true;
    load(url);
}

void Browser::goBack()
{
    if (history()->canGoBack())
        back();
}

void Browser::goForward()
{
    if (history()->canGoForward())
        forward();
}

void Browser::refresh()
{
    if (!url().isEmpty())
        reload();
}

void Browser::stopLoading()
{
    stop();
    busy_ = false;
}

Browser::ReadyState Browser::readyState() const
{
    if (busy_)
        return Loading;
    return everLoaded_ ? Complete : Uninitialized;
}

QString Browser::currentAddress() const { return url().toString(); }

bool Browser::waitUntilComplete(int timeoutMs)
{
    if (!busy_)
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    connect(this, &Browser::loadEnded, &loop, &QEventLoop::quit);
    loop.exec();
    return !busy_;
}

QVariant Browser::runScript(const QString &script, int timeoutMs)
{
    QEventLoop loop;
    QVariant result;
    bool done = false;
    QPointer<QEventLoop> guard(&loop);
    page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                         [&result, &done, guard](const QVariant &value) {
                             if (!guard)
                                 return; // the wait timed out and its variables are gone
                             result = value;
                             done = true;
                             guard->quit();
                         });
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result;
}

QString Browser::bodyOuterHtml(int timeoutMs)
{
    return runScript("document.body ? document.body.outerHTML : ''", timeoutMs).toString();
}

QString Browser::bodyInnerHtml(int timeoutMs)
{
    return runScript("document.body ? document.body.innerHTML : ''", timeoutMs).toString();
}

QStringList Browser::links(int timeoutMs)
{
    return runScript("window.__tallyglassLinks ? window.__tallyglassLinks() : "
                     "Array.from(document.links, function (a) { return a.href; })",
                     timeoutMs)
        .toStringList();
}

bool Browser::isEncrypted() const { return url().scheme() == "https"; }

void Browser::setTopLevel(bool topLevel) { page_->setTopLevel(topLevel); }

void Browser::openStandaloneWindow(const QString &address)
{
    QDesktopServices::openUrl(AddressToUrl(address));
}

bool Browser::event(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
        watchFocusProxy();
    return QWebEngineView::event(event);
}

void Browser::watchFocusProxy()
{
    QWidget *proxy = focusProxy();
    if (!proxy || proxy == watchedProxy_)
        return;
    proxy->installEventFilter(this);
    watchedProxy_ = proxy;
}

bool Browser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watchedProxy_ && event->type() == QEvent::FocusIn)
        emit focusGained();
    return QWebEngineView::eventFilter(watched, event);
}
