#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

/// A local https server for tests: answers every request with one page, over TLS with a
/// self-signed certificate for 127.0.0.1. The browser takes such a page as encrypted only when
/// Chromium is told to accept the certificate (AcceptAnyCertificate, before the first browser).
class HttpsPageServer {
public:
    /// Appends the Chromium switch that accepts the test certificate; call before any browser
    /// exists, as the web engine reads its switches once.
    static void AcceptAnyCertificate() {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --ignore-certificate-errors");
    }

    bool start(const QByteArray &page) {
        page_ = page;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(Certificate));
        tls.setPrivateKey(QSslKey(Key, QSsl::Ec));
        server_.setSslConfiguration(tls);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_,
                         [this] { serveWaiting(); });
        return server_.listen(QHostAddress::LocalHost);
    }
    /// "https://127.0.0.1:<port>"
    QString base() const { return "https://127.0.0.1:" + QString::number(server_.serverPort()); }

private:
    void serveWaiting() {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request_[socket] += socket->readAll();
                if (!request_[socket].contains("\r\n\r\n"))
                    return;
                request_.remove(socket);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(page_.size()) + "\r\nConnection: close\r\n\r\n" +
                              page_);
                socket->disconnectFromHost();
            });
        }
    }

    static inline const QByteArray Certificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUIEOwvPbVzwqUpqXMBn4riId32wgwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxODE3NDA1MFoYDzIxMjYxMTI0
MTc0MDUwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASkcuJmsox6jxNgSnki90c0eU7ekmC0qRhjMHVol//ZqCbXStqM9L7A
2fRq3V9C9F5/ZlrRTVMpt105RUsB88Bro2QwYjAdBgNVHQ4EFgQUruU7Q1MXETUX
QXdDN4WY3DSQd5EwHwYDVR0jBBgwFoAUruU7Q1MXETUXQXdDN4WY3DSQd5EwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQDJD/DALvNlCz5RVsyblc7/aQVJY01hect0eKWg7rUvDgIhAOcmuVqu4lgIm/db
8P4t++PVtr9nA/KOYFsLQA+cYZkp
-----END CERTIFICATE-----
)";
    static inline const QByteArray Key = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgzcVy2szUAVAVCgWD
OihhjQvyU2oi5CacRa59kRoGBaqhRANCAASkcuJmsox6jxNgSnki90c0eU7ekmC0
qRhjMHVol//ZqCbXStqM9L7A2fRq3V9C9F5/ZlrRTVMpt105RUsB88Br
-----END PRIVATE KEY-----
)";

    QSslServer server_;
    QByteArray page_;
    QHash<QTcpSocket *, QByteArray> request_;
};
