/*
 * Sums the memory of a process tree from Linux's /proc: one pass over the process folders maps
 * parents to children, and a walk from the root then adds up each process it reaches.
 */
#include "processmemory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

namespace {

QHash<qint64, QList<qint64>> childrenByParent() {
    QHash<qint64, QList<qint64>> children;
    const QStringList pids = QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat("/proc/" + pid + "/stat");
        // A process may end between the listing and this open; it is left out.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name may hold blanks and parentheses; the fields after it do not.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // Counted after the name, field 0 is the state and field 1 the parent: "12 (a b) S 7"
        // files 12 under 7.
        if (fields.size() > 1)
            children[fields.at(1).toLongLong()] << pid.toLongLong();
    }
    return children;
}

qint64 fieldKb(const QString &file, const QByteArray &field) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : in.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

qint64 processKb(qint64 pid) {
    const QString base = "/proc/" + QString::number(pid);
    const qint64 pss = fieldKb(base + "/smaps_rollup", "Pss:");
    // A process whose files give neither figure counts as 0, so the -1 never lowers the total.
    return pss >= 0 ? pss : qMax<qint64>(0, fieldKb(base + "/status", "VmRSS:"));
}

} // namespace

qint64 ProcessMemory::treeKb(qint64 root) {
    const auto children = childrenByParent();
    qint64 total = 0;
    QList<qint64> pending{root};
    while (!pending.isEmpty()) {
        const qint64 pid = pending.takeFirst();
        total += processKb(pid);
        pending << children.value(pid);
    }
    return total;
}
