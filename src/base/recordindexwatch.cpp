#include "base/recordindexwatch.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
/// What changes a file in the folder or the folder itself; opening and reading do not.
constexpr quint32 Changes = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                            IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

/// File systems that other machines may write to (NFS, SMB and CIFS, FUSE, Ceph, AFS, 9P,
/// Coda, OCFS2, GFS2), by their statfs magic numbers: the kernel hears nothing of those writes.
constexpr unsigned long SharedFileSystems[] = {0x6969,     0x517B,     0xFF534D42, 0xFE534D42,
                                               0x65735546, 0x00C36400, 0x5346414F, 0x01021997,
                                               0x73757245, 0x7461636F, 0x01161970};

bool writableFromElsewhere(const QByteArray &folder) {
    struct statfs about {};
    if (::statfs(folder.constData(), &about) != 0)
        return true;
    return std::find(std::begin(SharedFileSystems), std::end(SharedFileSystems),
                     static_cast<unsigned long>(about.f_type)) != std::end(SharedFileSystems);
}
} // namespace

RecordIndexWatch::RecordIndexWatch()
    : queue_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

RecordIndexWatch &RecordIndexWatch::instance() {
    static RecordIndexWatch watch;
    return watch;
}

bool RecordIndexWatch::watch(const QString &path) {
    if (queue_ < 0)
        return false;
    readQueue();
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    int descriptor = folders_.value(folder, -1);
    if (descriptor < 0) {
        // There the file's times are the only word on a change, and the times rule stays.
        const QByteArray name = QFile::encodeName(folder);
        if (writableFromElsewhere(name))
            return false;
        descriptor = ::inotify_add_watch(queue_, name.constData(), Changes);
        if (descriptor < 0)
            return false;
        folders_.insert(folder, descriptor);
    }
    watched_[descriptor].insert(file.fileName(), path);
    return true;
}

RecordIndexWatch::Events RecordIndexWatch::take(const QString &path) {
    readQueue();
    return events_.take(path);
}

void RecordIndexWatch::readQueue() {
    if (queue_ < 0)
        return;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t size = ::read(queue_, buffer, sizeof buffer);
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0)
            return;
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                for (const QHash<QString, QString> &names : std::as_const(watched_))
                    for (const QString &path : names)
                        events_[path].lost = true;
                continue;
            }
            if (event->len == 0) {
                // The folder itself: gone, moved or no longer watched, its files with it.
                if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))
                    loseFolder(event->wd);
                continue;
            }
            const QString path =
                watched_.value(event->wd).value(QFile::decodeName(event->name));
            if (!path.isEmpty())
                events_[path].masks.append(event->mask);
        }
    }
}

void RecordIndexWatch::loseFolder(int descriptor) {
    const auto watched = watched_.constFind(descriptor);
    if (watched == watched_.constEnd())
        return;
    for (const QString &path : *watched)
        events_[path].lost = true;
    watched_.erase(watched);
    folders_.removeIf([descriptor](const auto &folder) { return folder.value() == descriptor; });
    // A moved folder is still watched where it went: it is watched again by its path.
    ::inotify_rm_watch(queue_, descriptor);
}
