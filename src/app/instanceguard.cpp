#include "app/instanceguard.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

Q_LOGGING_CATEGORY(instanceLog, "tallyglass.instance", QtWarningMsg)

namespace {
const QByteArray WakeRequest = QByteArrayLiteral("raise\n");
const QByteArray WakeAnswer = QByteArrayLiteral("raised\n");
/// The holder takes the lock a moment before it listens: a later start retries at this pace.
constexpr int RetryPauseMs = 50;

QString serverPath(const QString &key) {
    // The user's own runtime folder, so no other user can take the name first.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/tallyglass-" + key;
}
} // namespace

InstanceGuard::InstanceGuard(const QString &folder, const QString &key, QObject *parent)
    : QObject(parent)
    , lock_(folder + '/' + LockFileName)
    , serverName_(serverPath(key)) {
    // Only a dead holder makes the lock stale, never its age: the program runs for days.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_.nextPendingConnection())
            answer(socket);
    });
}

InstanceGuard::~InstanceGuard() {
    server_.close();
}

InstanceGuard::Claim InstanceGuard::claim() {
    if (!lock_.tryLock(0)) {
        const bool held = lock_.error() == QLockFile::LockFailedError;
        qCInfo(instanceLog, "Lock %s: %s", held ? "held elsewhere" : "unavailable",
               qPrintable(serverName_));
        return held ? Claim::HeldElsewhere : Claim::Unavailable;
    }
    // A killed holder leaves its socket behind; the lock says it is no one's now.
    QLocalServer::removeServer(serverName_);
    if (server_.listen(serverName_))
        qCInfo(instanceLog, "Serving %s", qPrintable(serverName_));
    else
        qCWarning(instanceLog, "A later start cannot reach this window: %s",
                  qPrintable(server_.errorString()));
    return Claim::Taken;
}

bool InstanceGuard::wakeHolder(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(WakeRequest);
            while (socket.bytesAvailable() < WakeAnswer.size() &&
                   socket.waitForReadyRead(int(deadline.remainingTime())))
                ;
            if (socket.read(WakeAnswer.size()) == WakeAnswer)
                return true;
        }
        QThread::msleep(RetryPauseMs);
    }
    return false;
}

void InstanceGuard::answer(QLocalSocket *socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (socket->bytesAvailable() < WakeRequest.size())
            return;
        if (socket->read(WakeRequest.size()) == WakeRequest) {
            emit wakeRequested();
            socket->write(WakeAnswer);
            socket->flush();
        }
        socket->disconnectFromServer();
    });
}
