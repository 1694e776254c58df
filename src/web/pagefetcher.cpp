#include "web/pagefetcher.h"

#include "base/textcodec.h"
#include "web/address.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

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

QString FetchPageHtml(const QString &address, int timeoutMs) {
    const QUrl url = AddressToUrl(address);
    if (!url.isValid() || !QCoreApplication::instance())
        return QString();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QPointer<QNetworkReply> reply = networkManager().get(request);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(); // returns at once when the application is quitting

    QString text;
    if (reply && reply->isFinished() && reply->error() == QNetworkReply::NoError)
        text = BodyPart(TextCodec::decode(reply->readAll()));
    if (reply) {
        reply->abort();
        reply->deleteLater();
    }
    return text;
}
