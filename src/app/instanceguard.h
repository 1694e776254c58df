#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

/// What the guard did, for QT_LOGGING_RULES="tallyglass.instance.info=true".
Q_DECLARE_LOGGING_CATEGORY(instanceLog)

/// One running program for each program folder, so two windows never overwrite each other's
/// portfolio edits. The running one holds a lock file in the folder and listens on a local
/// server named after the folder; a later start on the same folder finds the lock taken, asks
/// that program to bring its window to the front and ends. A lock left by a killed program is
/// taken over.
class InstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        /// This process now holds the folder.
        Taken,
        /// A running program holds it.
        HeldElsewhere,
        /// The folder cannot hold a lock (missing, read-only): the program runs unguarded.
        Unavailable,
    };

    /// Guards `folder`; the server's name is made from `key`, the folder's short name.
    InstanceGuard(const QString &folder, const QString &key, QObject *parent = nullptr);
    ~InstanceGuard() override;

    Claim claim();
    /// Asks the program holding the folder to show its window; true once it has answered,
    /// false when none answered within `timeoutMs`.
    bool wakeHolder(int timeoutMs);

    /// The lock file's name inside the folder.
    static constexpr char LockFileName[] = "Tallyglass.lock";

signals:
    /// A later start asked for the window.
    void wakeRequested();

private:
    void answer(QLocalSocket *socket);

    QLockFile lock_;
    QLocalServer server_;
    QString serverName_;
};
