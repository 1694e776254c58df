#include "web/sessionfile.h"

#include "base/damagedcopy.h"
#include "base/recordfile.h"

#include <QFile>

SessionFile::Found SessionFile::read(const QString &path, const QDateTime &now) {
    Found found;
    QFile file(path);
    if (!file.exists())
        return found;
    std::optional<SessionState> state;
    if (file.open(QIODevice::ReadOnly))
        state = SessionState::fromJson(file.readAll());
    if (!state) {
        found.status = Found::Status::Damaged;
        found.damagedCopy = KeepDamagedCopy(path, now);
        return found;
    }
    found.status = Found::Status::Read;
    found.state = *state;
    return found;
}

SessionFile::SessionFile(const QString &path, int coalesceMs, QObject *parent)
    : QObject(parent)
    , path_(path)
    , coalesceMs_(coalesceMs) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SessionFile::writePending);
}

void SessionFile::record(const SessionState &state) {
    if (ended_)
        return;
    pending_ = state;
    pending_.ended = false;
    if (timer_.isActive())
        return;
    const qint64 since = sinceWrite_.isValid() ? sinceWrite_.elapsed() : coalesceMs_;
    if (since >= coalesceMs_)
        writePending();
    else
        timer_.start(int(coalesceMs_ - since));
}

void SessionFile::end(SessionState state) {
    if (ended_)
        return;
    timer_.stop();
    ended_ = true;
    state.ended = true;
    write(state);
}

void SessionFile::writePending() {
    write(pending_);
}

bool SessionFile::write(const SessionState &state) {
    sinceWrite_.start();
    if (!ReplaceWholeFile(path_, state.toJson()))
        return false;
    emit written(state);
    return true;
}
