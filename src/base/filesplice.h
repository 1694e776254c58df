#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

/// A new version of a file made of the old one with some byte ranges left out and bytes added at
/// its end, written through a synced side file that then replaces the file. The kept ranges are
/// copied by the kernel from the old file into the side file, so a small edit of a large file
/// never passes the file through the program's memory.
class FileSplice {
public:
    /// Leaves out the old file's bytes [from, to); ranges are given in file order and do not
    /// overlap.
    void leaveOut(qsizetype from, qsizetype to);
    void append(const QByteArray &bytes) { appended_ += bytes; }


    /// Writes the new file over `path` from `source`, the old file of `oldSize` bytes open for
    /// reading. `sourceUnchanged` is asked once everything is copied: when it says no, the side
    /// file is dropped and the file left as it was. True when the new file is in place.
    bool write(const QString &path, int source, qsizetype oldSize,
               const std::function<bool()> &sourceUnchanged) const;

private:
    QList<std::pair<qsizetype, qsizetype>> leftOut_;
    QByteArray appended_;
};
