#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <sys/types.h>

/// Where the records of one record file lie, so that finding a key reads and decodes only that
/// record's lines instead of the whole file. The file is read once and indexed by the bytes;
/// before each use its size, modification and change times and inode are compared with those
/// it was indexed at, and the kernel's queue of the file's events (RecordIndexWatch) is read, so
/// a change by another program (written in place or replaced) is seen and read again, even one
/// that leaves the times as they were: a second change within the clock's tick, or one whose
/// times were put back. After the program's own write the index is the file as written when the
/// queue holds that write's events and nothing else. Where the kernel cannot watch the file, the
/// times alone tell, and a file changed within the clock's resolution of its indexing is read
/// again once more.
///
/// The rules are those of the record file: a record begins a line with "||" key "||" (a key
/// holds no bar), its value runs to the first "|||||" at or after its start, and the record's
/// five bars are the last of their run. One index per file path serves the whole program, from
/// the thread that runs the program's window.
class RecordIndex {
public:
    /// One record, by its bytes in the file.
    struct Place {
        qsizetype start = -1;     // its line's first byte
        qsizetype keyAt = -1;     // the leading "||" (after a byte order mark on the first line)
        qsizetype valueAt = -1;   // the value's first byte
        qsizetype valueEnd = -1;  // the record's "|||||"; -1 when the value never ends
        qsizetype recordEnd = -1; // just past the record's line end
        qsizetype linesEnd = -1;  // just past the last line the record touches
    };

    /// The index of the file at `path`.
    static RecordIndex &of(const QString &path);

    /// Brings the index up to date, reading the file only when it changed; a missing file is
    /// created empty. False when the file cannot be read (the index is then empty).
    bool refresh();
    /// The whole file as it is now, indexed; nothing when it cannot be read.
    std::optional<QByteArray> contents();
    /// After the program itself wrote `bytes` as the whole file.
    void adopt(const QByteArray &bytes);
    /// After the program appended `bytes` to the file it had as indexed.
    void appended(const QByteArray &bytes);
    /// A new version of the file made of the one indexed: byte ranges [from, to) left out, in
    /// file order, and bytes added after the rest.
    struct Edit {
        QList<std::pair<qsizetype, qsizetype>> leftOut;
        QByteArray appended;
    };
    /// After the program wrote the file it had as indexed as `edit` made it. Records that the
    /// edit leaves whole, or with blank lines folded out of their values, move with the bytes;
    /// where the edit reaches into a record otherwise, the file is read again.
    void edited(const Edit &edit);
    /// How many times the file was read whole: a lookup the index answers adds none.
    int wholeReads() const { return wholeReads_; }
    /// Whether the open file `descriptor` is the file as indexed.
    bool describes(int descriptor) const;
    /// The file is gone or will be read again.
    void forget();

    /// The records of `key`, in file order.
    QList<Place> places(const QString &key) const { return places_.value(key); }
    bool holds(const QString &key) const { return places_.contains(key); }
    QStringList keys() const { return places_.keys(); }
    /// Holds "||" but no "|||||": the old format, which is no longer read.
    bool oldFormat() const { return oldFormat_; }
    /// Reads back as the same bytes when decoded and encoded again, so it may be edited as bytes.
    bool plainUtf8() const { return plainUtf8_; }
    /// Its text is empty or ends a line, so an appended record begins a line.
    bool endsLine() const { return endsLine_; }
    qsizetype size() const { return size_; }
    /// Where the file holds two line ends (CR LF) in a row, by the first one's offset, in order.
    const QList<qsizetype> &doubledLineEnds() const { return doubled_; }

    /// The bytes of the lines that `place` touches, read from the file; a byte order mark that
    /// begins the file is included, as the file's text drops it.
    QByteArray linesOf(const Place &place) const;
    /// The same for several places, the file opened once; in the order given.
    QList<QByteArray> linesOf(const QList<Place> &places) const;

    /// What identifies one state of the file.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Stamp &other) const;
    };

private:
    explicit RecordIndex(QString path);

    static std::optional<Stamp> stampOf(int descriptor);
    static std::optional<Stamp> stampOf(const QString &path);
    std::optional<QByteArray> readWhole();
    void index(const QByteArray &bytes, const std::optional<Stamp> &stamp, bool watched);
    bool racy(const Stamp &stamp) const;
    /// The file's events since last asked: any of them means the index may no longer be it.
    void takeEvents();
    /// Whether the index is the file that now shows `now`, as far as telling goes unread.
    bool vouchedFor(const Stamp &now) const;
    /// After the program's own write: events other than the write's own (`own`) mean that
    /// another process changed the file too, and it is read again.
    void checkOwnWrite(bool (*own)(const QList<quint32> &masks));
    static bool putInPlace(const QList<quint32> &masks);
    /// Takes the file's new stamp and end after the program appended to it; `end` is the bytes
    /// that now end the file, of which the last are kept to find doubled line ends an append makes.
    void changed(qsizetype endAt, QByteArrayView end);

    QString path_;
    std::optional<Stamp> stamp_;
    bool racy_ = true;
    bool current_ = false; // no event of the file since it was indexed
    bool watched_ = false; // the queue has watched the file since it was indexed
    int wholeReads_ = 0;
    bool oldFormat_ = false;
    bool plainUtf8_ = true;
    bool endsLine_ = true;
    bool byteOrderMark_ = false;
    bool openValue_ = false; // a record whose value never ends: an append can end it
    qsizetype size_ = 0;
    QByteArray tail_; // the file's last bytes
    QList<qsizetype> doubled_;
    QHash<QString, QList<Place>> places_;
};
