#include "web/pagefetcher.h"

#include "base/textcodec.h"
#include "web/address.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
QNetworkAccessManager &networkManager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}
} // namespace

QString BodyPart(const QString &markup) {
    const int start = markup.indexOf("<body", 0, Qt::CaseInsensitive);
    if (start < 0)
        return markup;
    const QString close = "</body>";
    const int end = markup.lastIndexOf(close, -1, Qt::CaseInsensitive);
    if (end < start)
        return markup.mid(start);
    return markup.mid(start, end - start + close.size());
}

PageFetcher::PageFetcher(QObject *parent)
    : QObject(parent) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &PageFetcher::finish);
}

PageFetcher::~PageFetcher() {
    abort();
}

void PageFetcher::fetch(const QString &address, int timeoutMs) {
    abort();
    const QUrl url = AddressToUrl(address);
    if (url.isValid()) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        reply_ = networkManager().get(request);
        connect(reply_, &QNetworkReply::finished, this, &PageFetcher::finish);
    }
    // An address that cannot be fetched fails the same way, only at once.
    deadline_.start(url.isValid() ? timeoutMs : 0);
}

void PageFetcher::abort() {
    deadline_.stop();
    if (!reply_)
        return;
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
}

void PageFetcher::finish() {
    FetchedPage page;
    if (reply_ && reply_->isFinished() && reply_->error() == QNetworkReply::NoError) {
        page.url = reply_->url();
        page.body = BodyPart(TextCodec::decode(reply_->readAll()));
    }
    abort();
    emit fetched(page);
}

QString FetchPageHtml(const QString &address, int timeoutMs) {
    if (!QCoreApplication::instance())
        return QString();
    PageFetcher fetcher;
    QEventLoop loop;
    QString body;
    QObject::connect(&fetcher, &PageFetcher::fetched, &loop, [&](const FetchedPage &page) {
        body = page.body;
        loop.quit();
    });
    fetcher.fetch(address, timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents); // returns at once when the program is quitting
    return body;
}
