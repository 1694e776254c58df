#include "base/filesplice.h"

#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

bool writeAll(int to, const char *data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(to, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

/// Copies through the program where the file system cannot copy between the two files itself.
bool copyThrough(int from, off_t at, qsizetype size, int to) {
    QByteArray buffer(qsizetype(std::min<qsizetype>(size, 1 << 20)), Qt::Uninitialized);
    while (size > 0) {
        const ssize_t read = ::pread(from, buffer.data(), size_t(std::min(size, buffer.size())), at);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0 || !writeAll(to, buffer.constData(), read))
            return false;
        at += read;
        size -= read;
    }
    return true;
}

bool copyRange(int from, off_t at, qsizetype size, int to) {
    while (size > 0) {
        const ssize_t copied = ::copy_file_range(from, &at, to, nullptr, size_t(size), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                           errno == EOPNOTSUPP || errno == EBADF))
            return copyThrough(from, at, size, to);
        if (copied <= 0)
            return false; // an error, or the old file ended early
        size -= copied;
    }
    return true;
}

} // namespace

void FileSplice::leaveOut(qsizetype from, qsizetype to) {
    if (to <= from)
        return;
    if (!leftOut_.isEmpty() && leftOut_.last().second == from)
        leftOut_.last().second = to;
    else
        leftOut_.append({from, to});
}

bool FileSplice::write(const QString &path, int source, qsizetype oldSize,
                       const std::function<bool()> &sourceUnchanged) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const int to = file.handle();
    bool written = true;
    qsizetype at = 0;
    for (const auto &[from, end] : leftOut_) {
        written = written && copyRange(source, at, from - at, to);
        at = end;
    }
    written = written && copyRange(source, at, oldSize - at, to) &&
              writeAll(to, appended_.constData(), appended_.size()) && sourceUnchanged();
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
