#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

/// A local HTTP server for tests: serves given pages, records every request it gets and can
/// answer slowly, with an error status, or not at all. Listens on 127.0.0.1 only.
class FixtureServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString method;
        QString path;                    ///< without the query, as sent (escapes kept)
        QString query;                   ///< after "?", as sent
        QString target;                  ///< path and query as sent
        QHash<QString, QString> headers; ///< names in lower case
    };

    struct Page {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        int status = 200;
        int delayMs = 0;         ///< wait before answering
        int chunks = 1;          ///< send the body in this many parts...
        int chunkIntervalMs = 0; ///< ...this far apart
        bool noAnswer = false;   ///< keep the connection open and never answer
        QByteArray location;     ///< Location header (for redirects)
        QByteArray disposition;  ///< Content-Disposition header ("attachment; filename=...")
        /// Above 0: the body is this many filler bytes, made while the peer reads them, so a
        /// huge body costs the server no memory (`body` is then not sent).
        qint64 generatedBytes = 0;
    };

    /// A page answering `status`, with `location` as its Location header when given.
    static Page statusPage(int status, const QByteArray &location = QByteArray());
    /// A port of this machine on which nothing listens: a connection to it is refused.
    static quint16 closedPort();

    explicit FixtureServer(QObject *parent = nullptr);
    ~FixtureServer() override;

    bool start();
    quint16 port() const;
    /// "http://127.0.0.1:<port>"
    QString base() const;
    /// "127.0.0.1:<port>", an address without scheme as the program builds them.
    QString hostPort() const;

    /// Serves `page` for `path` (the path alone, any query).
    void setPage(const QString &path, const Page &page);
    void setPage(const QString &path, const QByteArray &body);
    void removePage(const QString &path);

    QList<Request> requests() const { return requests_; }
    /// The requests whose path is `path` (favicon and other paths left out).
    QList<Request> requestsFor(const QString &path) const;
    void clearRequests() { requests_.clear(); }
    /// Waits (processing events) until a request for `path` arrives; false on time-out.
    bool waitForRequest(const QString &path, int timeoutMs = 15000);

    /// Requests received whose answer has not begun yet and whose peer is still connected.
    int activeRequests() const { return active_; }
    /// The most activeRequests() has been since the start or the last resetPeak().
    int peakActiveRequests() const { return peak_; }
    void resetPeak() { peak_ = active_; }
    /// Generated body bytes handed to peers so far.
    qint64 generatedBytesSent() const { return generatedSent_; }

signals:
    void requestReceived(const FixtureServer::Request &request);
    void activeRequestsChanged(int active);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void sendChunks(QTcpSocket *socket, QByteArray body, int chunks, int intervalMs);
    void sendGenerated(QTcpSocket *socket, qint64 remaining);
    /// The socket's request is answered, or its peer has gone.
    void settle(QTcpSocket *socket);

    QTcpServer server_;
    QHash<QString, Page> pages_;
    QList<Request> requests_;
    QHash<QTcpSocket *, QByteArray> buffers_;
    QHash<QTcpSocket *, int> unanswered_;
    int active_ = 0;
    int peak_ = 0;
    qint64 generatedSent_ = 0;
};
