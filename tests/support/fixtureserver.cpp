#include "fixtureserver.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

FixtureServer::FixtureServer(QObject *parent)
    : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &FixtureServer::onNewConnection);
}

FixtureServer::~FixtureServer() {
    // Connections still open (a page the browser keeps alive) must not call back into members
    // that are already gone while the server's children are deleted.
    for (QTcpSocket *socket : server_.findChildren<QTcpSocket *>()) {
        socket->disconnect(this);
        socket->abort();
    }
    buffers_.clear();
    server_.close();
}

FixtureServer::Page FixtureServer::statusPage(int status, const QByteArray &location) {
    Page page;
    page.status = status;
    page.location = location;
    page.body = "<html><body>status " + QByteArray::number(status) + "</body></html>";
    return page;
}

quint16 FixtureServer::closedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool FixtureServer::start() {
    return server_.listen(QHostAddress::LocalHost, 0);
}

quint16 FixtureServer::port() const {
    return server_.serverPort();
}

QString FixtureServer::base() const {
    return "http://" + hostPort();
}

QString FixtureServer::hostPort() const {
    return "127.0.0.1:" + QString::number(port());
}

void FixtureServer::setPage(const QString &path, const Page &page) {
    pages_.insert(path, page);
}

void FixtureServer::setPage(const QString &path, const QByteArray &body) {
    Page page;
    page.body = body;
    setPage(path, page);
}

void FixtureServer::removePage(const QString &path) {
    pages_.remove(path);
}

QList<FixtureServer::Request> FixtureServer::requestsFor(const QString &path) const {
    QList<Request> matching;
    for (const Request &request : requests_)
        if (request.path == path)
            matching.append(request);
    return matching;
}

bool FixtureServer::waitForRequest(const QString &path, int timeoutMs) {
    if (!requestsFor(path).isEmpty())
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    auto connection =
        connect(this, &FixtureServer::requestReceived, &loop, [&](const Request &request) {
            if (request.path == path)
                loop.quit();
        });
    loop.exec();
    disconnect(connection);
    return !requestsFor(path).isEmpty();
}

void FixtureServer::onNewConnection() {
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            while (unanswered_.contains(socket))
                settle(socket);
            socket->deleteLater();
        });
    }
}

void FixtureServer::onReadyRead(QTcpSocket *socket) {
    QByteArray &buffer = buffers_[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    buffer.remove(0, headerEnd + 4);
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = QString::fromLatin1(requestLine.value(0));
    request.target = QString::fromLatin1(requestLine.value(1));
    const int question = request.target.indexOf('?');
    request.path = question < 0 ? request.target : request.target.left(question);
    request.query = question < 0 ? QString() : request.target.mid(question + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(QString::fromLatin1(line.left(colon)).toLower(),
                                   QString::fromLatin1(line.mid(colon + 1).trimmed()));
    }
    requests_.append(request);
    ++unanswered_[socket];
    peak_ = qMax(peak_, ++active_);
    emit activeRequestsChanged(active_);
    emit requestReceived(request);
    answer(socket, request);
}

void FixtureServer::answer(QTcpSocket *socket, const Request &request) {
    Page page;
    if (pages_.contains(request.path)) {
        page = pages_.value(request.path);
    } else {
        page.status = 404;
        page.body = "<html><body>Not Found</body></html>";
    }
    if (page.noAnswer)
        return;
    QPointer<QTcpSocket> guarded(socket);
    auto send = [this, guarded, page] {
        if (!guarded)
            return;
        settle(guarded);
        const qint64 length = page.generatedBytes > 0 ? page.generatedBytes : page.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(page.status) + " Fixture\r\n";
        head += "Content-Type: " + page.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        if (!page.location.isEmpty())
            head += "Location: " + page.location + "\r\n";
        if (!page.disposition.isEmpty())
            head += "Content-Disposition: " + page.disposition + "\r\n";
        head += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
        guarded->write(head);
        if (page.generatedBytes > 0) {
            connect(guarded, &QTcpSocket::bytesWritten, this, [this, socket = guarded.data()] {
                const qint64 left = socket->property("generatedLeft").toLongLong();
                if (left > 0)
                    sendGenerated(socket, left);
            });
            sendGenerated(guarded, page.generatedBytes);
            return;
        }
        sendChunks(guarded, page.body, qMax(1, page.chunks), page.chunkIntervalMs);
    };
    if (page.delayMs > 0)
        QTimer::singleShot(page.delayMs, this, send);
    else
        send();
}

void FixtureServer::sendChunks(QTcpSocket *socket, QByteArray body, int chunks, int intervalMs) {
    QPointer<QTcpSocket> guarded(socket);
    const int size = (body.size() + chunks - 1) / chunks;
    guarded->write(body.left(size));
    body.remove(0, size);
    if (body.isEmpty() || chunks <= 1) {
        guarded->write(body);
        guarded->disconnectFromHost();
        return;
    }
    QTimer::singleShot(intervalMs, this, [this, guarded, body, chunks, intervalMs] {
        if (guarded)
            sendChunks(guarded, body, chunks - 1, intervalMs);
    });
}

void FixtureServer::sendGenerated(QTcpSocket *socket, qint64 remaining) {
    // Only a little is ever queued: the rest is made once the peer has taken it.
    constexpr qint64 Piece = 64 * 1024;
    static const QByteArray filler(Piece, 'x');
    while (remaining > 0 && socket->bytesToWrite() < 4 * Piece &&
           socket->state() == QAbstractSocket::ConnectedState) {
        const qint64 size = qMin(Piece, remaining);
        socket->write(filler.constData(), size);
        remaining -= size;
        generatedSent_ += size;
    }
    socket->setProperty("generatedLeft", remaining);
    if (remaining == 0)
        socket->disconnectFromHost();
}

void FixtureServer::settle(QTcpSocket *socket) {
    auto found = unanswered_.find(socket);
    if (found == unanswered_.end())
        return;
    if (--found.value() <= 0)
        unanswered_.erase(found);
    --active_;
    emit activeRequestsChanged(active_);
}
