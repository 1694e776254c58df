/*
 * Runs a list of addresses through a queue of jobs, with few requests at a time. check() queues a
 * job for each address and pump() reports those whose result is known and starts the others as
 * places come free. A request ends in headersIn(), ended() or timedOut(), which release its
 * places, report or requeue the job, and call pump() again. running_ and perHost_ must change
 * together, in start() and release(), since the limits are read from them. Everything is driven by
 * signals and timers of the event loop.
 */
#include "tools/linkchecker.h"

#include "web/address.h"
#include "web/navigationrule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

QString tr(const char *text) {
    return QCoreApplication::translate("LinkChecker", text);
}

/// Keeps no cookie: a check must leave no trace of the sites it asked.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
};

/// Enough for the status line and the headers; the body is never read.
constexpr qint64 ReadBufferBytes = 16 * 1024;

qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

bool isWeb(const QUrl &url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// A cancelled operation is worded like a timeout, and timedOut() passes TimeoutError itself, as
// the reply has no error yet when the timer ends it. With TimeoutMs at 10000 the text says 10 s.
LinkResult noAnswerReason(QNetworkReply::NetworkError error, const QString &text) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return {LinkVerdict::NoAnswer, tr("Name not found")};
    case QNetworkReply::ConnectionRefusedError:
        return {LinkVerdict::NoAnswer, tr("Connection refused")};
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return {LinkVerdict::NoAnswer, tr("No answer within %1 s").arg(LinkChecker::TimeoutMs / 1000)};
    default:
        return {LinkVerdict::NoAnswer, text};
    }
}

} // namespace

LinkChecker::LinkChecker(QObject *parent)
    : QObject(parent) {
    // The manager takes ownership of the jar.
    network_.setCookieJar(new NoCookies(&network_));
    // Redirects must come back as plain 3xx answers, because headersIn() judges the target and
    // counts the step before it is asked.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // With strict transport security on, the manager could turn an http address into https by
    // itself, and the result would be that of another address.
    network_.setStrictTransportSecurityEnabled(false);
}

LinkChecker::~LinkChecker() {
    // cancel() emits finished() when a run is under way; blocked signals keep that from reaching
    // listeners during destruction.
    blockSignals(true);
    cancel();
}

QByteArray LinkChecker::userAgent() {
    QString agent = QCoreApplication::applicationName();
    if (!QCoreApplication::applicationVersion().isEmpty())
        agent += '/' + QCoreApplication::applicationVersion();
    return (agent + QStringLiteral(" (link check)")).toUtf8();
}

void LinkChecker::check(const QStringList &addresses) {
    // The index is the position in the caller's list, so an empty address still gets a job and a
    // result. An empty list queues nothing, yet pump() still runs and emits finished().
    for (int index = 0; index < addresses.size(); ++index) {
        const QString address = addresses[index].trimmed();
        const QUrl url = address.isEmpty() ? QUrl() : AddressToUrl(address);
        const LinkResult known = without(url, address);
        Job job;
        job.index = index;
        job.url = url;
        job.firstHost = hostKey(url);
        // An empty NotChecked is the mark for "a request is needed". NotChecked with a detail,
        // such as "No address", is already final.
        job.known = known.verdict != LinkVerdict::NotChecked || !known.detail.isEmpty();
        job.result = known;
        queue_.append(job);
    }
    // Results known without a request come in list order, after the caller has connected.
    QTimer::singleShot(0, this, &LinkChecker::pump);
}

LinkResult LinkChecker::without(const QUrl &url, const QString &address) {
    if (address.isEmpty())
        return {LinkVerdict::NotChecked, tr("No address")};
    if (url.scheme() == QLatin1String("mailto"))
        return {LinkVerdict::NotChecked, tr("A mail address")};
    // Local files are settled from the disk alone, so they take up no request place.
    if (url.isLocalFile()) {
        // A missing file opens nothing wherever it would be; one that exists must be the
        // program's own.
        if (!QFileInfo(url.toLocalFile()).isFile())
            return {LinkVerdict::Gone, tr("No such file")};
        if (NavigationRule::forProgram().verdict(url) != NavigationRule::Show)
            return {LinkVerdict::Refused, tr("Not a page of the program")};
        return {LinkVerdict::Works, tr("File found")};
    }
    if (!isWeb(url) || url.host().isEmpty())
        return {LinkVerdict::Refused, tr("Not an http or https address")};
    return {};
}

QString LinkChecker::hostKey(const QUrl &url) {
    return url.host().toLower() + ':' +
           QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
}

void LinkChecker::pump() {
    // i moves on only past a job that has to wait; after removeAt() the next job already stands at
    // i. The queue's size is read anew each round, since a slot called by report() may change the
    // queue.
    for (int i = 0; i < queue_.size() && running_.size() < MostAtOnce;) {
        const Job job = queue_[i];
        if (job.known) {
            queue_.removeAt(i);
            report(job.index, job.result);
            continue;
        }
        // With two requests running for a host, its third job keeps its place in the queue and
        // jobs for other hosts behind it may start.
        if (perHost_.value(hostKey(job.url)) >= MostPerHost) {
            ++i;
            continue;
        }
        queue_.removeAt(i);
        start(job);
    }
    finishIfDone();
}

void LinkChecker::start(const Job &given) {
    Job job = given;
    // The deadline is set at the first request and kept through redirects. If the first answer
    // took 7 s, the redirected request has 3 s left, less any wait in the queue.
    if (job.deadline == 0)
        job.deadline = now() + TimeoutMs;
    QNetworkRequest request(job.url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = network_.get(request);
    // Once the buffer is full, Qt stops reading from the connection, so a large body is not pulled
    // in before the reply is deleted.
    reply->setReadBufferSize(ReadBufferBytes);
    running_.insert(reply, job);
    // Counted under the job's present URL; release() works out the same key from the copy in
    // running_, so that copy's URL must stay unchanged.
    ++perHost_[hostKey(job.url)];
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { headersIn(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { ended(reply); });
    // As a child of the reply, the timer goes when the reply is deleted.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, reply] { timedOut(reply); });
    // A deadline already past gives 0, not a negative interval, and the timer fires from the event
    // loop.
    timer->start(int(qMax<qint64>(0, job.deadline - now())));
}

void LinkChecker::headersIn(QNetworkReply *reply) {
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Both metaDataChanged and ended() lead here. A reply that is no longer in running_ has been
    // dealt with, and without a status there is nothing to judge yet.
    if (!running_.contains(reply) || !statusValue.isValid())
        return;
    // Job, status and Location are copied out first, because release() removes the job and gives
    // the reply up for deletion.
    Job job = running_.value(reply);
    const int status = statusValue.toInt();
    const QByteArray location = reply->rawHeader("Location");
    release(reply);

    // A 3xx without a Location, such as 304, leads nowhere and falls through to Gone.
    if (status >= 300 && status < 400 && !location.isEmpty()) {
        const QString target = QString::fromUtf8(location).trimmed();
        const QUrl next = FollowableUrl(target, job.url);
        if (next.isEmpty() || NavigationRule::forProgram().verdict(next) != NavigationRule::Show) {
            report(job.index, {LinkVerdict::Refused, tr("Redirect to %1").arg(target)});
        } else if (job.redirects >= MostRedirects) {
            report(job.index,
                   {LinkVerdict::NoAnswer, tr("More than %1 redirects").arg(MostRedirects)});
        } else {
            job.url = next;
            ++job.redirects;
            // Put at the front because its deadline is already running, while jobs not yet started
            // have none.
            queue_.prepend(job);
        }
    } else if (status >= 200 && status < 300) {
        // Compared with the host first asked, not the one before, so a detour that returns to the
        // first host is Works. A new path on the same host is Works too.
        if (hostKey(job.url) != job.firstHost)
            report(job.index, {LinkVerdict::Moved, job.url.toString()});
        else
            report(job.index, {LinkVerdict::Works, QString::number(status)});
    } else {
        // What remains is Gone with its number as the detail, 404 and 500 alike.
        report(job.index, {LinkVerdict::Gone, QString::number(status)});
    }
    pump();
}

void LinkChecker::ended(QNetworkReply *reply) {
    if (!running_.contains(reply))
        return;
    // The reply may finish with a status that has not been handled yet. The server did answer
    // then, so the status decides and not the network error.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        headersIn(reply);
        return;
    }
    const int index = running_.value(reply).index;
    const QNetworkReply::NetworkError error = reply->error();
    const QString text = reply->errorString();
    release(reply);
    report(index, noAnswerReason(error, text));
    pump();
}

void LinkChecker::timedOut(QNetworkReply *reply) {
    if (!running_.contains(reply))
        return;
    const int index = running_.value(reply).index;
    release(reply);
    report(index, noAnswerReason(QNetworkReply::TimeoutError, QString()));
    pump();
}

// The reply must still be in running_, which the callers check or take from its keys; otherwise a
// count would be lowered for a request that was not there.
void LinkChecker::release(QNetworkReply *reply) {
    const Job job = running_.take(reply);
    const QString key = hostKey(job.url);
    // Removing a count that reaches zero keeps perHost_ to hosts with a request under way.
    if (--perHost_[key] <= 0)
        perHost_.remove(key);
    // Deletion comes later, from the event loop; until then the reply's signals must not reach
    // this object.
    reply->disconnect(this);
    // Deleting a reply that is still running drops its connection, so the body is never
    // downloaded. No abort(): Qt may still report an error status it has read after the
    // headers, and would take an abort before it for a second error.
    reply->deleteLater();
}

void LinkChecker::report(int index, const LinkResult &result) {
    emit checked(index, result);
}

void LinkChecker::finishIfDone() {
    // reporting_ stays set while the slots of finished() run, so a pump() reached from inside one
    // does not emit it again.
    if (!isRunning() && !reporting_) {
        reporting_ = true;
        emit finished();
        reporting_ = false;
    }
}

void LinkChecker::cancel() {
    // Read before the queue is emptied, so that finished() is emitted just when something was
    // stopped.
    const bool wasRunning = isRunning();
    queue_.clear();
    // A copy of the keys, because release() takes entries out of running_ during the loop.
    const QList<QNetworkReply *> replies = running_.keys();
    for (QNetworkReply *reply : replies)
        release(reply);
    if (wasRunning)
        emit finished();
}
