#include "base/recordindex.h"

#include "base/filesplice.h"
#include "base/recordindexwatch.h"
#include "base/textcodec.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray KeyMark = QByteArrayLiteral("||");
const QByteArray ValueEnd = QByteArrayLiteral("|||||");
const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray DoubledLineEnd = QByteArrayLiteral("\r\n\r\n");
/// The file's last bytes kept: with the bytes appended they show a doubled line end the
/// append makes.
constexpr qsizetype TailSize = 3;

/// The first `part` in `bytes` at or after `from`, or -1: the C library's search, which is
/// many times faster on a large file than a hashed search for a few bytes.
qsizetype find(QByteArrayView bytes, QByteArrayView part, qsizetype from) {
    // An empty view may hold no address at all, which memmem must not be given.
    if (from < 0 || part.size() > bytes.size() - from)
        return -1;
    const void *hit = ::memmem(bytes.data() + from, size_t(bytes.size() - from), part.data(),
                               size_t(part.size()));
    return hit ? static_cast<const char *>(hit) - bytes.data() : -1;
}

/// Moves each of the place's offsets `by` bytes back; one that is not there (-1) stays so.
void shift(RecordIndex::Place &place, qsizetype by) {
    for (qsizetype *at : {&place.start, &place.keyAt, &place.valueAt, &place.valueEnd,
                          &place.recordEnd, &place.linesEnd})
        if (*at >= 0)
            *at -= by;
}

/// Every offset of `bytes` where two line ends stand in a row (runs of three or more overlap),
/// each at `base` plus its offset.
void addDoubled(QByteArrayView bytes, qsizetype base, QList<qsizetype> &doubled) {
    for (qsizetype at = find(bytes, DoubledLineEnd, 0); at >= 0;
         at = find(bytes, DoubledLineEnd, at + 1))
        doubled.append(base + at);
}

/// How long after a change the file's times may still read the same after another change: a
/// file system with whole-second times (no nanoseconds) keeps them for up to two seconds.
qint64 clockResolutionNs(qint64 modifiedNs) {
    return modifiedNs % 1000000000 == 0 ? 2000000000LL : 50000000LL;
}

qint64 nowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/// A run of five or more bars: [start, end).
struct BarRun {
    qsizetype start;
    qsizetype end;
};

QList<BarRun> barRuns(QByteArrayView bytes) {
    QList<BarRun> runs;
    for (qsizetype at = find(bytes, ValueEnd, 0); at >= 0;) {
        qsizetype end = at + ValueEnd.size();
        while (end < bytes.size() && bytes.at(end) == '|')
            ++end;
        runs.append({at, end});
        at = find(bytes, ValueEnd, end);
    }
    return runs;
}

qsizetype lineEnd(QByteArrayView bytes, qsizetype from) {
    const qsizetype feed = bytes.indexOf('\n', from);
    return feed < 0 ? bytes.size() : feed + 1;
}

/// The key of the record line at `lineStart` whose key bytes are [keyAt, keyEnd): decoded as
/// its line is decoded, so a line that is not UTF-8 gives its Latin-1 characters.
QString decodedKey(QByteArrayView bytes, qsizetype lineStart, qsizetype keyAt, qsizetype keyEnd) {
    const QByteArrayView raw = bytes.sliced(keyAt, keyEnd - keyAt);
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(raw);
    const QString lines =
        TextCodec::decode(bytes.sliced(lineStart, lineEnd(bytes, keyEnd) - lineStart).toByteArray());
    const qsizetype from = lines.indexOf(QLatin1String("||")) + 2;
    return lines.mid(from, lines.indexOf(QLatin1Char('|'), from) - from);
}

/// Adds the records of `bytes` from `from` on, each at `base` plus its offset. `firstKeyAt` is
/// where the first line's key mark would stand (after a dropped byte order mark). True when a
/// record's value never ends.
bool addPlaces(QByteArrayView bytes, qsizetype from, qsizetype firstKeyAt, qsizetype base,
               QHash<QString, QList<RecordIndex::Place>> &places) {
    const QList<BarRun> runs = barRuns(bytes);
    bool openValue = false;
    for (qsizetype start = from; start < bytes.size(); start = lineEnd(bytes, start)) {
        const qsizetype keyAt = start == 0 ? firstKeyAt : start;
        if (!bytes.sliced(keyAt).startsWith(KeyMark))
            continue;
        // A key holds no bar, so the first bar after the leading two ends it.
        const qsizetype keyStart = keyAt + KeyMark.size();
        const qsizetype keyEnd = bytes.indexOf('|', keyStart);
        if (keyEnd < 0 || !bytes.sliced(keyEnd).startsWith(KeyMark))
            continue;
        RecordIndex::Place place;
        place.start = base + start;
        place.keyAt = base + keyAt;
        place.valueAt = base + keyEnd + KeyMark.size();
        // The value ends in the first run whose last five bars begin at or after its start.
        const qsizetype valueAt = keyEnd + KeyMark.size();
        const auto run = std::lower_bound(runs.begin(), runs.end(), valueAt,
                                          [](const BarRun &r, qsizetype at) {
                                              return r.end - ValueEnd.size() < at;
                                          });
        if (run == runs.end()) {
            openValue = true;
        } else {
            place.valueEnd = base + run->end - ValueEnd.size();
            qsizetype end = run->end;
            if (bytes.sliced(end).startsWith("\r\n"))
                end += 2;
            else if (end < bytes.size() && bytes.at(end) == '\n')
                end += 1;
            place.recordEnd = base + end;
            place.linesEnd = base + lineEnd(bytes, run->end);
        }
        places[decodedKey(bytes, start, keyStart, keyEnd)].append(place);
    }
    return openValue;
}

} // namespace

bool RecordIndex::Stamp::operator==(const Stamp &other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

RecordIndex::RecordIndex(QString path)
    : path_(std::move(path)) {}

RecordIndex &RecordIndex::of(const QString &path) {
    static QHash<QString, std::shared_ptr<RecordIndex>> indexes;
    std::shared_ptr<RecordIndex> &index = indexes[path];
    if (!index)
        index.reset(new RecordIndex(path));
    return *index;
}

namespace {
std::optional<RecordIndex::Stamp> stampFrom(int result, const struct stat &status) {
    if (result != 0)
        return std::nullopt;
    return RecordIndex::Stamp{
        status.st_dev, status.st_ino, status.st_size,
        qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
        qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
}
} // namespace

std::optional<RecordIndex::Stamp> RecordIndex::stampOf(int descriptor) {
    struct stat status {};
    return stampFrom(::fstat(descriptor, &status), status);
}

std::optional<RecordIndex::Stamp> RecordIndex::stampOf(const QString &path) {
    struct stat status {};
    return stampFrom(::stat(QFile::encodeName(path).constData(), &status), status);
}

bool RecordIndex::racy(const Stamp &stamp) const {
    const qint64 latest = std::max(stamp.modifiedNs, stamp.changedNs);
    return nowNs() - latest < clockResolutionNs(stamp.modifiedNs);
}

void RecordIndex::takeEvents() {
    const RecordIndexWatch::Events events = RecordIndexWatch::instance().take(path_);
    if (events.lost || !events.masks.isEmpty())
        current_ = false;
}

bool RecordIndex::vouchedFor(const Stamp &now) const {
    // Watched, the queue has told of every change; else the times tell once they are old enough.
    return stamp_ && current_ && (watched_ || !racy_) && now == *stamp_;
}

bool RecordIndex::refresh() {
    takeEvents();
    const std::optional<Stamp> now = stampOf(path_);
    if (now && vouchedFor(*now))
        return true;
    return readWhole().has_value();
}

std::optional<QByteArray> RecordIndex::contents() {
    return readWhole();
}

std::optional<QByteArray> RecordIndex::readWhole() {
    // Watched before it is read, so that the queue holds every change the read may miss.
    const bool watching = RecordIndexWatch::instance().watch(path_);
    takeEvents();
    QFile file(path_);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    else
        file.open(QIODevice::ReadOnly);
    if (!file.isOpen()) {
        forget();
        return std::nullopt;
    }
    const std::optional<Stamp> before = stampOf(file.handle());
    const QByteArray bytes = file.isReadable() ? file.readAll() : QByteArray();
    ++wholeReads_;
    const std::optional<Stamp> after = stampOf(file.handle());
    const bool steady = before && after && *before == *after;
    // The same file as indexed need not be indexed again.
    if (!(steady && vouchedFor(*after)))
        index(bytes, steady ? after : std::nullopt, watching);
    return bytes;
}

void RecordIndex::index(const QByteArray &bytes, const std::optional<Stamp> &stamp,
                        bool watched) {
    places_.clear();
    size_ = bytes.size();
    oldFormat_ = !bytes.contains(ValueEnd) && bytes.contains(KeyMark);
    // The text drops a byte order mark that begins a first line read as UTF-8.
    byteOrderMark_ = bytes.startsWith(ByteOrderMark) &&
                     !TextCodec::decode(bytes.left(lineEnd(bytes, 0))).startsWith(QChar(0xEF));
    plainUtf8_ = TextCodec::roundTrips(bytes);
    endsLine_ = bytes.isEmpty() || bytes.endsWith('\n') ||
                (byteOrderMark_ && bytes.size() == ByteOrderMark.size());
    openValue_ = addPlaces(bytes, 0, byteOrderMark_ ? ByteOrderMark.size() : 0, 0, places_);
    doubled_.clear();
    addDoubled(bytes, 0, doubled_);
    tail_ = bytes.right(TailSize);
    stamp_ = stamp;
    racy_ = !stamp || racy(*stamp);
    current_ = true;
    watched_ = watched;
}

/// The events of a whole write through a side file: the one of the file put in place.
bool RecordIndex::putInPlace(const QList<quint32> &masks) {
    return masks.size() == 1 && (masks.first() & (IN_MOVED_TO | IN_CREATE));
}

void RecordIndex::adopt(const QByteArray &bytes) {
    index(bytes, stampOf(path_), RecordIndexWatch::instance().watch(path_));
    checkOwnWrite(&RecordIndex::putInPlace);
}

void RecordIndex::edited(const Edit &edit) {
    // Where no record is left open and no byte order mark stands before the first key, each
    // record is found again by its own line alone.
    if (!stamp_ || openValue_ || byteOrderMark_) {
        forget();
        return;
    }
    QList<qsizetype> ends;
    QList<qsizetype> removedBy; // the bytes left out up to each range's end
    qsizetype removed = 0;
    for (const auto &[from, to] : edit.leftOut) {
        removed += to - from;
        ends.append(to);
        removedBy.append(removed);
    }
    const auto moved = [&](qsizetype at) {
        const qsizetype before = std::upper_bound(ends.begin(), ends.end(), at) - ends.begin();
        return at - (before == 0 ? 0 : removedBy.at(before - 1));
    };
    // The ranges that reach into [from, to).
    const auto reaching = [&](qsizetype from, qsizetype to) {
        QList<std::pair<qsizetype, qsizetype>> ranges;
        for (auto range = std::upper_bound(ends.begin(), ends.end(), from);
             range != ends.end() && edit.leftOut.at(range - ends.begin()).first < to; ++range)
            ranges.append(edit.leftOut.at(range - ends.begin()));
        return ranges;
    };
    // Moved where they lie, so that a large index is not built anew.
    for (auto key = places_.begin(); key != places_.end();) {
        QList<Place> &places = key.value();
        for (auto place = places.begin(); place != places.end();) {
            // Most records are not reached by any range: they move whole, by what was left out
            // before them.
            const qsizetype after = std::upper_bound(ends.cbegin(), ends.cend(), place->start) -
                                    ends.cbegin();
            if (after == ends.size() || edit.leftOut.at(after).first >= place->linesEnd) {
                if (after > 0)
                    shift(*place, removedBy.at(after - 1));
                ++place;
                continue;
            }
            const QList<std::pair<qsizetype, qsizetype>> ranges =
                reaching(place->start, place->linesEnd);
            // A record cut whole, from its line's start to the next line's.
            if (ranges.size() == 1 && ranges.first().first == place->keyAt &&
                ranges.first().second == place->recordEnd && place->recordEnd == place->linesEnd) {
                place = places.erase(place);
                continue;
            }
            // Else only blank lines folded out of its value.
            for (const auto &[from, to] : ranges)
                if (from < place->valueAt || to > place->valueEnd || to - from != 2) {
                    forget();
                    return;
                }
            *place = {moved(place->start),    moved(place->keyAt),     moved(place->valueAt),
                      moved(place->valueEnd), moved(place->recordEnd), moved(place->linesEnd)};
            ++place;
        }
        key = places.isEmpty() ? places_.erase(key) : std::next(key);
    }
    // The kept bytes end a line, which the added ones follow; read back with them from the file.
    const qsizetype kept = size_ - removed;
    const qsizetype lastKept = std::min<qsizetype>(kept, TailSize);
    QByteArray end(lastKept + edit.appended.size(), Qt::Uninitialized);
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        ::pread(file.handle(), end.data(), size_t(end.size()), off_t(kept - lastKept)) !=
            end.size() ||
        !end.endsWith(edit.appended) || (lastKept > 0 && end.at(lastKept - 1) != '\n')) {
        forget();
        return;
    }
    doubled_.clear(); // the removal folded every doubled line end of the kept bytes
    openValue_ = addPlaces(edit.appended, 0, 0, kept, places_);
    plainUtf8_ = plainUtf8_ && TextCodec::roundTrips(edit.appended);
    // A file of no ended record might read as the old format: it is read again to tell.
    if (std::none_of(places_.cbegin(), places_.cend(), [](const QList<Place> &of) {
            return std::any_of(of.begin(), of.end(),
                               [](const Place &place) { return place.valueEnd >= 0; });
        })) {
        forget();
        return;
    }
    changed(kept + edit.appended.size(), end);
    checkOwnWrite(&RecordIndex::putInPlace);
}

void RecordIndex::checkOwnWrite(bool (*own)(const QList<quint32> &masks)) {
    const RecordIndexWatch::Events events = RecordIndexWatch::instance().take(path_);
    if (watched_ && (events.lost || !own(events.masks)))
        current_ = false;
}

void RecordIndex::appended(const QByteArray &bytes) {
    // A last line left open is ended by the append, which changes the end of its record.
    if (!stamp_ || openValue_ || !endsLine_) {
        forget();
        return;
    }
    openValue_ = addPlaces(bytes, 0, 0, size_, places_);
    oldFormat_ = oldFormat_ && !bytes.contains(ValueEnd);
    plainUtf8_ = plainUtf8_ && TextCodec::roundTrips(bytes);
    changed(size_ + bytes.size(), tail_ + bytes);
    // An append is written and the file closed: the writes' events (folded into one when
    // nothing came between them), then the close. Only a process writing to the file at the
    // very moment the program appends, and closing it just after, folds into those two events:
    // two writers at once spoil a record file whatever the index makes of it.
    checkOwnWrite([](const QList<quint32> &masks) {
        return !masks.isEmpty() && masks.last() == IN_CLOSE_WRITE &&
               std::all_of(masks.begin(), masks.end() - 1,
                           [](quint32 mask) { return mask == IN_MODIFY; });
    });
}

void RecordIndex::changed(qsizetype endAt, QByteArrayView end) {
    addDoubled(end, endAt - end.size(), doubled_);
    size_ = endAt;
    tail_ = end.sliced(std::max<qsizetype>(0, end.size() - TailSize)).toByteArray();
    endsLine_ = size_ == 0 || end.endsWith('\n');
    stamp_ = stampOf(path_);
    racy_ = !stamp_ || racy(*stamp_);
}

bool RecordIndex::describes(int descriptor) const {
    const std::optional<Stamp> now = stampOf(descriptor);
    return stamp_ && now && *now == *stamp_;
}

void RecordIndex::forget() {
    stamp_.reset();
    racy_ = true;
    current_ = false;
    places_.clear();
    doubled_.clear();
    tail_.clear();
    size_ = 0;
}

QByteArray RecordIndex::linesOf(const Place &place) const {
    return linesOf(QList<Place>{place}).value(0);
}

QList<QByteArray> RecordIndex::linesOf(const QList<Place> &places) const {
    QList<QByteArray> lines;
    lines.reserve(places.size());
    QFile file(path_);
    // Each record read as its own bytes, not a buffer's worth: the report reads thousands.
    const bool open = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    for (const Place &place : places) {
        QByteArray bytes;
        if (open && place.linesEnd > place.start) {
            bytes.resize(place.linesEnd - place.start);
            const ssize_t read =
                ::pread(file.handle(), bytes.data(), size_t(bytes.size()), off_t(place.start));
            bytes.resize(std::max<qsizetype>(0, read));
        }
        lines.append(bytes);
    }
    return lines;
}
