#pragma once

#include "web/sessionstate.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

/// The file "session.json" in the program folder, which keeps what a run has open so the next
/// start can reopen it. Writes replace the file in one piece (a side file renamed into place),
/// so a kill at any moment leaves the last state written or the one being written. They are
/// coalesced: at most one a second, the latest state winning. A clean end writes at once, with
/// the ended mark; nothing is written after it.
class SessionFile : public QObject {
    Q_OBJECT
public:
    static inline const QString FileName = QStringLiteral("session.json");
    static constexpr int CoalesceMs = 1000;

    /// What a start finds in the file.
    struct Found {
        enum class Status {
            /// No file: a first start, or one before sessions were kept.
            Missing,
            /// The file could not be read as a session; a copy of it was kept.
            Damaged,
            Read,
        };
        Status status = Status::Missing;
        SessionState state;
        /// For Damaged: the copy's path, empty when none could be made.
        QString damagedCopy;
    };

    /// Reads the file at `path`; a damaged one is copied aside, named after `now`.
    static Found read(const QString &path, const QDateTime &now);

    /// Writes to `path`, at most once every `coalesceMs`.
    explicit SessionFile(const QString &path, int coalesceMs = CoalesceMs,
                         QObject *parent = nullptr);

    /// Keeps `state` (its ended mark aside) for the next write: at once when the last write is
    /// long enough ago, else when it is.
    void record(const SessionState &state);
    /// Writes `state` at once, marked ended; later records are dropped.
    void end(SessionState state);
    bool hasEnded() const { return ended_; }

signals:
    /// `state` is in the file.
    void written(const SessionState &state);

private:
    void writePending();
    bool write(const SessionState &state);

    QString path_;
    int coalesceMs_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
    SessionState pending_;
    bool ended_ = false;
};
