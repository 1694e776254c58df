#include "web/firstrequestwatch.h"

#include "web/browser.h"

FirstRequestWatch::FirstRequestWatch(Browser *browser)
    : QWebEngineUrlRequestInterceptor(browser)
    , browser_(browser) {
    browser->page()->setUrlRequestInterceptor(this);
    connect(browser, &Browser::loadEnded, this, &FirstRequestWatch::tell);
}

void FirstRequestWatch::interceptRequest(QWebEngineUrlRequestInfo &) {
    // Told once the request has gone on its way, not while it waits on this call.
    QMetaObject::invokeMethod(this, &FirstRequestWatch::tell, Qt::QueuedConnection);
}

void FirstRequestWatch::tell() {
    if (told_)
        return;
    told_ = true;
    browser_->page()->setUrlRequestInterceptor(nullptr);
    emit requestSent();
    deleteLater();
}
