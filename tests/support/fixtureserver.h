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
    };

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

signals:
    void requestReceived(const FixtureServer::Request &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void sendChunks(QTcpSocket *socket, QByteArray body, int chunks, int intervalMs);

    QTcpServer server_;
    QHash<QString, Page> pages_;
    QList<Request> requests_;
    QHash<QTcpSocket *, QByteArray> buffers_;
};
