#pragma once

#include <QHash>
#include <QList>
#include <QString>

/// The kernel's word on changes to the indexed record files, through one inotify queue for the
/// program that is read without waiting. A local process's write, replacement or removal of a
/// file is queued before the call that made it returns, so reading the queue tells at once
/// whether a file changed since it was last asked about, however close together the changes
/// came and whatever they did to its times. Each file is watched through its folder, which also
/// reports the file being replaced by another one. The kernel knows only of changes made on this
/// machine, so a file on a network share or a user-space file system is never watched: there the
/// file's times alone tell.
class RecordIndexWatch {
public:
    /// What happened to one file since it was last asked about.
    struct Events {
        /// Events were dropped (the queue overflowed, the folder went): anything may have
        /// happened.
        bool lost = false;
        /// The inotify masks of the file's events, in order; the kernel folds an event into
        /// the one before it when they are the same.
        QList<quint32> masks;
    };

    static RecordIndexWatch &instance();

    /// Watches the file at `path` from now on, if it is not watched already; false when the
    /// kernel cannot watch it.
    bool watch(const QString &path);
    /// The events on `path` since it was last asked about.
    Events take(const QString &path);

private:
    RecordIndexWatch();
    void readQueue();
    void loseFolder(int descriptor);

    int queue_ = -1;
    QHash<QString, int> folders_;                 // a folder's watch descriptor
    QHash<int, QHash<QString, QString>> watched_; // per folder, each file's path by its name
    QHash<QString, Events> events_;               // by file path
};
