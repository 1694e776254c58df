#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

/// How often and when last the user opened each quick-open entry, kept in "quickopen.json" in
/// the program folder: {"entries": {"<key>": {"count": 3, "last": <ms since 1970 UTC>}}}. The
/// file is replaced whole at each save. One that is not of that form is copied aside before
/// anything rewrites it and is otherwise ignored.
class QuickOpenUsage {
public:
    struct Use {
        int count = 0;
        qint64 last = 0;
    };

    /// The usage in the program folder's file.
    static QString defaultPath();
    /// Reads `path`; a missing file is no usage yet. A damaged one is copied aside, named for
    /// `now`.
    static QuickOpenUsage load(const QString &path, const QDateTime &now);

    /// The use of `key`; none when it was never opened.
    Use use(const QString &key) const { return uses_.value(key); }
    const QHash<QString, Use> &uses() const { return uses_; }
    /// One more opening of `key`, at `when`.
    void record(const QString &key, const QDateTime &when);
    /// Writes the file at once, whole; false when it cannot be written.
    bool save() const;

    /// The file could not be read as it should.
    bool wasDamaged() const { return damaged_; }
    /// Where its copy was kept; empty when none could be made.
    QString damagedCopy() const { return damagedCopy_; }

private:
    static bool read(const QByteArray &bytes, QHash<QString, Use> *uses);

    QString path_;
    QHash<QString, Use> uses_;
    bool damaged_ = false;
    QString damagedCopy_;
};
