#include "base/recordfile.h"

#include "base/apppaths.h"
#include "base/backgroundclose.h"
#include "base/filesplice.h"
#include "base/recordindex.h"
#include "base/textcodec.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <map>
#include <unistd.h>

namespace {

const QString KeyMark = QStringLiteral("||");
const QString ValueEnd = QStringLiteral("|||||");
const QString LineEnd = QStringLiteral("\r\n");

/// Appends `bytes` and syncs them.
bool appendToFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) &&
           file.write(bytes) == bytes.size() && file.flush() && ::fdatasync(file.handle()) == 0;
}

/// Every run of line ends in a row folded into one, in one pass: what replacing each doubled
/// CR LF by one until none is left gives.
template <typename Text> Text foldedLineEnds(const Text &text) {
    Text folded;
    folded.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size;) {
        const qsizetype pair = text.indexOf("\r\n\r\n", at);
        if (pair < 0) {
            folded.append(text.sliced(at));
            break;
        }
        folded.append(text.sliced(at, pair + 2 - at));
        at = pair + 2;
        while (at + 1 < size && text.at(at) == '\r' && text.at(at + 1) == '\n')
            at += 2;
    }
    return folded;
}

/// Where the first record for `key` begins, or -1. A record begins at the start of the text or
/// right after a line end; "||" key "||" elsewhere is part of a value (a note naming another
/// ticker) and must not be taken for that ticker's record.
qsizetype findKey(const QString &text, const QString &key) {
    const QString mark = KeyMark + key + KeyMark;
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1))
        if (at == 0 || text.at(at - 1) == QLatin1Char('\n'))
            return at;
    return -1;
}

struct Found {
    qsizetype start = -1;     // the record's leading "||"
    qsizetype valueAt = -1;   // first character of the value
    qsizetype valueEnd = -1;  // its "|||||"
    qsizetype recordEnd = -1; // just past the record's line end
};

qsizetype lineEndLength(const QString &text, qsizetype at) {
    if (QStringView(text).mid(at, LineEnd.size()) == LineEnd)
        return LineEnd.size();
    return at < text.size() && text.at(at) == QLatin1Char('\n') ? 1 : 0;
}

/// The record of `key` that begins at `start`; none when its value never ends.
Found recordAt(const QString &text, qsizetype start, const QString &key) {
    const qsizetype valueAt = start + 2 * KeyMark.size() + key.size();
    const qsizetype bars = text.indexOf(ValueEnd, valueAt);
    if (bars < 0)
        return {};
    // A value holds no five bars in a row but may end in bars of its own ("buy <20|"): the
    // record's five are the last of the run.
    qsizetype runEnd = bars + ValueEnd.size();
    while (runEnd < text.size() && text.at(runEnd) == QLatin1Char('|'))
        ++runEnd;
    return {start, valueAt, runEnd - ValueEnd.size(), runEnd + lineEndLength(text, runEnd)};
}

Found findRecord(const QString &text, const QString &key) {
    const qsizetype start = findKey(text, key);
    return start < 0 ? Found{} : recordAt(text, start, key);
}

QString valueOf(const QString &text, const Found &found) {
    return found.start < 0 ? QString() : text.mid(found.valueAt, found.valueEnd - found.valueAt);
}

/// SET writes nothing for an empty key or value; clearing is REMOVE's work.
bool recordable(const QString &key, const QString &value) {
    return !key.isEmpty() && !value.isEmpty();
}

/// A record as SET writes it, or nothing when SET would write nothing. It goes on a line of
/// its own, so that it begins a line.
QString recordText(const QString &key, const QString &value) {
    return recordable(key, value) ? KeyMark + key + KeyMark + value + ValueEnd + LineEnd
                                  : QString();
}

/// The text a REMOVE leaves after the record `found` is cut: doubled line ends folded, one
/// more line end after.
QString withoutRecord(QString text, const Found &found) {
    text.remove(found.start, found.recordEnd - found.start);
    return foldedLineEnds(text) + LineEnd;
}

/// The keys the index answers for: a key with a bar could match across a record's marks, so
/// only the whole text tells.
bool indexable(const QString &key) {
    return !key.contains(QLatin1Char('|'));
}

/// Text made of ranges of an open file and bytes of its own, joined, of which only the few
/// bytes at each joint are read: enough to find the doubled line ends the joining makes.
class JoinedText {
public:
    /// A line end that folding drops: its offset in the file, or -1 for one of the own bytes.
    struct Dropped {
        qsizetype oldAt;
    };

    void addOld(int descriptor, qsizetype from, qsizetype to) {
        if (to <= from)
            return;
        const qsizetype edge = std::min(Edge, to - from);
        pieces_.append({size_, from, to - from, readAt(descriptor, from, edge),
                        readAt(descriptor, to - edge, edge)});
        size_ += to - from;
    }

    void addOwn(const QByteArray &bytes) {
        if (bytes.isEmpty())
            return;
        pieces_.append({size_, -1, bytes.size(), bytes, bytes});
        size_ += bytes.size();
    }

    /// The second line end of every doubled pair in the joined text, which folding drops, in
    /// order; `doubled` are the file's own pairs (RecordIndex offsets). Nothing when the file
    /// could not be read or a dropped line end would straddle a joint.
    std::optional<QList<Dropped>> foldings(const QList<qsizetype> &doubled) const {
        if (!readable_)
            return std::nullopt;
        QList<qsizetype> pairs;
        for (qsizetype old : doubled)
            if (const Piece *piece = oldPieceHolding(old, DoubledLineEnd.size()))
                pairs.append(piece->at + old - piece->oldAt);
        for (const Piece &piece : pieces_) {
            for (qsizetype at = std::max<qsizetype>(0, piece.at - DoubledLineEnd.size() + 1);
                 at < piece.at; ++at)
                if (doubledAt(at))
                    pairs.append(at);
            if (piece.oldAt < 0)
                for (qsizetype at = piece.at; at < piece.at + piece.size; ++at)
                    if (doubledAt(at))
                        pairs.append(at);
        }
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        QList<Dropped> drops;
        for (qsizetype pair : std::as_const(pairs)) {
            const qsizetype second = pair + LineEnd.size();
            const Piece &piece = pieceAt(second);
            if (second + LineEnd.size() > piece.at + piece.size)
                return std::nullopt;
            drops.append(Dropped{piece.oldAt < 0 ? -1 : piece.oldAt + second - piece.at});
        }
        return drops;
    }

private:
    static constexpr qsizetype Edge = 3; // enough for any pair that touches a joint
    const QByteArray DoubledLineEnd = QByteArrayLiteral("\r\n\r\n");

    struct Piece {
        qsizetype at;    // in the joined text
        qsizetype oldAt; // in the file, or -1 for own bytes
        qsizetype size;
        QByteArray head; // the first bytes, all of them for own bytes
        QByteArray tail; // the last bytes
    };

    QByteArray readAt(int descriptor, qsizetype at, qsizetype count) {
        QByteArray bytes(count, Qt::Uninitialized);
        if (::pread(descriptor, bytes.data(), size_t(count), at) != count)
            readable_ = false;
        return bytes;
    }

    const Piece &pieceAt(qsizetype at) const {
        const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), at,
                                            [](qsizetype position, const Piece &piece) {
                                                return position < piece.at;
                                            });
        return *(after - 1);
    }

    const Piece *oldPieceHolding(qsizetype old, qsizetype length) const {
        // Own bytes come after the file's.
        const auto oldEnd = std::find_if(pieces_.begin(), pieces_.end(),
                                         [](const Piece &piece) { return piece.oldAt < 0; });
        const auto after = std::upper_bound(pieces_.begin(), oldEnd, old,
                                            [](qsizetype position, const Piece &piece) {
                                                return position < piece.oldAt;
                                            });
        if (after == pieces_.begin())
            return nullptr;
        const Piece &piece = *(after - 1);
        return old + length <= piece.oldAt + piece.size ? &piece : nullptr;
    }

    std::optional<char> byteAt(qsizetype at) const {
        if (at < 0 || at >= size_)
            return std::nullopt;
        const Piece &piece = pieceAt(at);
        const qsizetype offset = at - piece.at;
        if (offset < piece.head.size())
            return piece.head.at(offset);
        const qsizetype fromEnd = piece.size - offset;
        if (fromEnd <= piece.tail.size())
            return piece.tail.at(piece.tail.size() - fromEnd);
        return std::nullopt;
    }

    bool doubledAt(qsizetype at) const {
        for (qsizetype i = 0; i < DoubledLineEnd.size(); ++i) {
            const std::optional<char> byte = byteAt(at + i);
            if (!byte || *byte != DoubledLineEnd.at(i))
                return false;
        }
        return true;
    }

    QList<Piece> pieces_;
    qsizetype size_ = 0;
    bool readable_ = true;
};

/// One record file, read through its index.
class Records {
public:
    explicit Records(const QString &path)
        : path_(path)
        , index_(RecordIndex::of(path)) {}

    QString get(const QString &key) {
        if (!indexable(key))
            return getFromText(key);
        if (!index_.refresh() || deletedAsOld())
            return QString();
        const QList<RecordIndex::Place> places = index_.places(key);
        if (places.isEmpty() || places.first().valueEnd < 0)
            return QString();
        const std::optional<QString> value = valueIn(index_.linesOf(places.first()), key);
        return value ? *value : getFromText(key);
    }

    QHash<QString, QString> values(const QStringList &keys) {
        QHash<QString, QString> values;
        if (!index_.refresh() || deletedAsOld())
            return values;
        QStringList found;
        QList<RecordIndex::Place> places;
        for (const QString &key : keys) {
            // Most keys of a long list have no record: the index is asked first.
            const QList<RecordIndex::Place> of = index_.places(key);
            if (!of.isEmpty() && indexable(key) && !values.contains(key)) {
                values.insert(key, QString());
                found.append(key);
                places.append(of.first());
            }
        }
        const QList<QByteArray> lines = index_.linesOf(places);
        for (qsizetype i = 0; i < found.size(); ++i)
            if (places.at(i).valueEnd >= 0)
                values[found.at(i)] = valueIn(lines.at(i), found.at(i)).value_or(QString());
        return values;
    }

    QStringList keys() {
        return index_.refresh() ? index_.keys() : QStringList();
    }

    bool holds(const QString &key) {
        if (!indexable(key))
            return findKey(ReadWholeFile(path_), key) >= 0;
        return index_.refresh() && index_.holds(key);
    }

    /// `records` ("||" key "||" value "|||||" CR LF each) after the file, as that many SETs
    /// would add them, written once.
    void add(const QString &records) {
        if (records.isEmpty())
            return;
        const bool readable = index_.refresh();
        const QString record = (readable && !index_.endsLine() ? LineEnd : QString()) + records;
        // An old Latin-1 file is rewritten in UTF-8 rather than mixed with it.
        if (readable && !index_.plainUtf8()) {
            const std::optional<QByteArray> bytes = index_.contents();
            if (bytes)
                write(TextCodec::encode(TextCodec::decode(*bytes) + record));
            return;
        }
        const QByteArray appended = TextCodec::encode(record);
        if (appendToFile(path_, appended) && readable)
            index_.appended(appended);
        else
            index_.forget();
    }

    /// The first record of each key removed, in order, as that many REMOVEs would, written once.
    void remove(const QStringList &keys) {
        if (spliced(keys, QByteArray()))
            return;
        const std::optional<QByteArray> bytes = index_.contents();
        if (!bytes)
            return;
        std::optional<QByteArray> edited = removedAsBytes(*bytes, keys);
        if (!edited)
            edited = removedAsText(*bytes, keys);
        if (!edited->isNull())
            write(*edited);
    }

    void replace(const QString &key, const QString &value) {
        const bool readable = index_.refresh();
        bool held = readable && hasEndingRecord(key);
        if (!indexable(key)) {
            const std::optional<QByteArray> bytes = index_.contents();
            held = bytes && findRecord(TextCodec::decode(*bytes), key).start >= 0;
        }
        if (!held) {
            add(recordText(key, value));
            return;
        }
        const QByteArray record = TextCodec::encode(recordText(key, value));
        if (spliced({key}, record))
            return;
        const std::optional<QByteArray> bytes = index_.contents();
        if (!bytes)
            return;
        std::optional<QByteArray> edited = removedAsBytes(*bytes, {key});
        if (!edited)
            edited = removedAsText(*bytes, {key});
        if (edited->isNull())
            edited = *bytes;
        write(*edited + record);
    }

    void kill() {
        QFile::remove(path_);
        index_.forget();
    }

private:
    /// GET on the whole text, for keys the index cannot answer.
    QString getFromText(const QString &key) {
        const std::optional<QByteArray> bytes = index_.contents();
        if (!bytes || deletedAsOld())
            return QString();
        const QString text = TextCodec::decode(*bytes);
        return valueOf(text, findRecord(text, key));
    }

    /// A file in the old format (records never ended by "|||||") is deleted by GET.
    bool deletedAsOld() {
        if (!index_.oldFormat())
            return false;
        kill();
        return true;
    }

    bool hasEndingRecord(const QString &key) const {
        const QList<RecordIndex::Place> places = index_.places(key);
        return !places.isEmpty() && places.first().valueEnd >= 0;
    }

    /// The value of `key` from its record's lines; nothing when they no longer hold its record
    /// (the file changed under the lookup).
    static std::optional<QString> valueIn(const QByteArray &lines, const QString &key) {
        const QString text = TextCodec::decode(lines);
        if (findKey(text, key) != 0)
            return std::nullopt;
        return valueOf(text, recordAt(text, 0, key));
    }

    /// The records that REMOVEs of `keys` one after another take out, and the line ends they add
    /// after the text.
    struct Cuts {
        QList<RecordIndex::Place> records; // in file order
        qsizetype addedLineEnds = 0;
    };

    /// The cuts for `keys`, from the index; nothing when one record lies inside another's value
    /// and the text must decide.
    std::optional<Cuts> cutsFor(const QStringList &keys) const {
        QHash<QString, qsizetype> taken;
        Cuts cuts;
        for (const QString &key : keys) {
            const QList<RecordIndex::Place> places = index_.places(key);
            qsizetype &next = taken[key];
            // A REMOVE that meets a record that never ends stops there, as do the ones after it.
            if (next < places.size() && places.at(next).valueEnd >= 0)
                cuts.records.append(cuts.records.isEmpty() ? places.at(next++)
                                                           : withFoldedRun(places.at(next++)));
            else
                next = places.size();
        }
        // Each REMOVE adds a line end after the text; the next one folds it into the text's own
        // line end, except where a removed last record had none and took the added one with it.
        cuts.addedLineEnds = std::max<qsizetype>(0, cuts.records.size() - 1);
        for (qsizetype i = 1; i < cuts.records.size(); ++i)
            if (cuts.records.at(i).recordEnd == index_.size() && !index_.endsLine())
                --cuts.addedLineEnds;
        std::sort(cuts.records.begin(), cuts.records.end(),
                  [](const RecordIndex::Place &a, const RecordIndex::Place &b) {
                      return a.keyAt < b.keyAt;
                  });
        for (qsizetype i = 1; i < cuts.records.size(); ++i)
            if (cuts.records.at(i).keyAt < cuts.records.at(i - 1).recordEnd)
                return std::nullopt;
        return cuts;
    }

    /// A record as a REMOVE after the first finds it: the one before has folded the line ends
    /// that follow its own into it, so they go with it.
    RecordIndex::Place withFoldedRun(RecordIndex::Place record) const {
        const qsizetype ownLineEnd = record.recordEnd - 2;
        if (record.recordEnd - record.valueEnd - ValueEnd.size() != LineEnd.size())
            return record;
        const QList<qsizetype> &doubled = index_.doubledLineEnds();
        for (auto pair = std::lower_bound(doubled.begin(), doubled.end(), ownLineEnd);
             pair != doubled.end() && *pair == record.recordEnd - 2; ++pair)
            record.recordEnd += 2;
        return record;
    }

    /// Whether the bytes alone can carry out the removals of `keys`: the file reads back as its
    /// bytes and the index knows every key.
    bool editableAsBytes(const QStringList &keys) const {
        return index_.plainUtf8() &&
               std::all_of(keys.begin(), keys.end(),
                           [](const QString &key) { return indexable(key); });
    }

    /// The removals cut from the bytes, for a file that may be edited as bytes and records that
    /// do not reach into one another; a null array when no key had a record. Nothing when the
    /// text must decide.
    std::optional<QByteArray> removedAsBytes(const QByteArray &bytes, const QStringList &keys) {
        if (!editableAsBytes(keys))
            return std::nullopt;
        const std::optional<Cuts> cuts = cutsFor(keys);
        if (!cuts)
            return std::nullopt;
        if (cuts->records.isEmpty())
            return QByteArray();
        QByteArray kept;
        kept.reserve(bytes.size());
        qsizetype copied = 0;
        for (const RecordIndex::Place &cut : cuts->records) {
            kept.append(QByteArrayView(bytes).sliced(copied, cut.keyAt - copied));
            copied = cut.recordEnd;
        }
        kept.append(QByteArrayView(bytes).sliced(copied));
        for (qsizetype i = 0; i < cuts->addedLineEnds; ++i)
            kept.append("\r\n");
        return foldedLineEnds(kept) + "\r\n";
    }

    /// The removals of `keys`, then `added`, written as an edit of the file on disk: the bytes
    /// between the cut records are copied as they are, only where the cuts and the folding of
    /// doubled line ends touch is read. False when the text must decide; nothing is written then.
    bool spliced(const QStringList &keys, const QByteArray &added) {
        if (!index_.refresh() || !editableAsBytes(keys))
            return false;
        const std::optional<Cuts> cuts = cutsFor(keys);
        if (!cuts)
            return false;
        if (cuts->records.isEmpty())
            return added.isEmpty();
        QFile old(path_);
        if (!old.open(QIODevice::ReadOnly) || !index_.describes(old.handle()))
            return false;
        const std::optional<RecordIndex::Edit> edit = foldedRemoval(old.handle(), *cuts, added);
        if (!edit)
            return false;
        FileSplice splice;
        for (const auto &[from, to] : edit->leftOut)
            splice.leaveOut(from, to);
        splice.append(edit->appended);
        bool sourceChanged = false;
        const bool written = splice.write(path_, old.handle(), index_.size(), [&] {
            sourceChanged = !index_.describes(old.handle());
            return !sourceChanged;
        });
        if (!written) {
            index_.forget();
            return !sourceChanged;
        }
        // The replaced file lives on until its last descriptor closes; that close frees it.
        const int replaced = ::dup(old.handle());
        old.close();
        if (replaced >= 0)
            CloseInBackground(replaced);
        index_.edited(*edit);
        return true;
    }

    /// What removedAsBytes writes, as an edit of the file open at `descriptor`, `added` after
    /// it. Nothing when a fold would reach across a cut.
    std::optional<RecordIndex::Edit> foldedRemoval(int descriptor, const Cuts &cuts,
                                                   const QByteArray &added) const {
        JoinedText joined;
        qsizetype copied = 0;
        for (const RecordIndex::Place &cut : cuts.records) {
            joined.addOld(descriptor, copied, cut.keyAt);
            copied = cut.recordEnd;
        }
        joined.addOld(descriptor, copied, index_.size());
        joined.addOwn(QByteArrayLiteral("\r\n").repeated(cuts.addedLineEnds));
        const std::optional<QList<JoinedText::Dropped>> drops =
            joined.foldings(index_.doubledLineEnds());
        if (!drops)
            return std::nullopt;
        // The cuts and the old bytes the folding drops, in file order.
        std::map<qsizetype, qsizetype> leftOut;
        for (const RecordIndex::Place &cut : cuts.records)
            leftOut[cut.keyAt] = cut.recordEnd;
        qsizetype ownLineEnds = cuts.addedLineEnds;
        for (const JoinedText::Dropped &drop : *drops) {
            if (drop.oldAt < 0)
                --ownLineEnds;
            else
                leftOut[drop.oldAt] = drop.oldAt + 2;
        }
        RecordIndex::Edit edit;
        for (const auto &[from, to] : leftOut)
            edit.leftOut.append({from, to});
        edit.appended = QByteArrayLiteral("\r\n").repeated(ownLineEnds + 1) + added;
        return edit;
    }

    /// The removals one after another on the whole text; a null array when no key had a record.
    static QByteArray removedAsText(const QByteArray &bytes, const QStringList &keys) {
        QString text = TextCodec::decode(bytes);
        bool changed = false;
        for (const QString &key : keys) {
            const Found found = findRecord(text, key);
            if (found.start >= 0) {
                text = withoutRecord(text, found);
                changed = true;
            }
        }
        return changed ? TextCodec::encode(text) : QByteArray();
    }

    void write(const QByteArray &bytes) {
        if (ReplaceWholeFile(path_, bytes))
            index_.adopt(bytes);
        else
            index_.forget();
    }

    QString path_;
    RecordIndex &index_;
};

} // namespace

QString RecordFile(const QString &fileName, const QString &operation, const QString &key,
                   const QString &value) {
    Records records(AppPaths::programFile(fileName));
    if (operation == QLatin1String("GET"))
        return records.get(key);
    if (operation == QLatin1String("SET"))
        records.add(recordText(key, value));
    else if (operation == QLatin1String("REMOVE"))
        records.remove({key});
    else if (operation == QLatin1String("KILL"))
        records.kill();
    return QString();
}

QHash<QString, QString> RecordValues(const QString &fileName) {
    Records records(AppPaths::programFile(fileName));
    return records.values(records.keys());
}

QHash<QString, QString> RecordValues(const QString &fileName, const QStringList &keys) {
    return Records(AppPaths::programFile(fileName)).values(keys);
}

void RemoveRecords(const QString &fileName, const QStringList &keys) {
    Records(AppPaths::programFile(fileName)).remove(keys);
}

void AddRecords(const QString &fileName, const QList<std::pair<QString, QString>> &records) {
    QString added;
    for (const auto &[key, value] : records)
        added += recordText(key, value);
    Records(AppPaths::programFile(fileName)).add(added);
}

bool HasRecord(const QString &fileName, const QString &key) {
    return Records(AppPaths::programFile(fileName)).holds(key);
}

void ReplaceRecord(const QString &fileName, const QString &key, const QString &value) {
    Records(AppPaths::programFile(fileName)).replace(key, value);
}

bool ReplaceWholeFile(const QString &path, const QByteArray &bytes, QString *problem) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (problem)
        *problem = file.errorString();
    return false;
}

QString ReadWholeFile(const QString &path) {
    QFile file(path);
    if (!file.exists()) {
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        return QString();
    }
    return file.open(QIODevice::ReadOnly) ? TextCodec::decode(file.readAll()) : QString();
}

int CountOccurrences(const QString &text, const QString &part) {
    if (part.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++count;
    return count;
}

bool StorableValue(const QString &value) {
    return !value.contains(QStringLiteral("||"));
}
