#include "base/recordindexwatch.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
/// What changes a file in the folder or the folder itself; opening and reading do not.
constexpr quint32 Changes = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                            IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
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
        descriptor = ::inotify_add_watch(queue_, QFile::encodeName(folder).constData(), Changes);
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
