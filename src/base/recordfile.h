#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>

/// The keyed record file that holds ticker notes ("\TickNotes.txt") and reminders
/// ("\remind.txt") in the program folder. A record is "||" key "||" value "|||||" and CR LF,
/// and it begins a line: "||" key "||" inside a value (a note that names another ticker) is
/// never taken for a record. A value may end in bars of its own; the record's five bars are the
/// last of the run. Several records may share a key; the first one in the file is the one
/// found and removed.
///
/// `operation` is one of:
/// - "GET": the value of the first record for `key`, or empty text. A file holding "||" but no
///   "|||||" is in the old format and is deleted.
/// - "SET": appends a record for `key` with `value`, on a line of its own; nothing when either
///   is empty.
/// - "REMOVE": drops the first record for `key` with its line end, folds every doubled CR LF
///   of the file into one and rewrites it atomically; a file without the key is left as it is.
/// - "KILL": deletes the file.
/// Any other operation does nothing. Keys match exactly, letter case included. The name's
/// leading backslash is dropped. Failures are silent: an unreadable file reads as empty text.
/// Returns the value for "GET", else empty text. Lookups go through the file's RecordIndex, so
/// only a changed file is read whole; every write is synced, a rewrite replaces the file
/// atomically.
QString RecordFile(const QString &fileName, const QString &operation, const QString &key,
                   const QString &value);

/// Every key of the file that holds no bar, with the value "GET" gives for it. The old format is
/// deleted as by "GET".
QHash<QString, QString> RecordValues(const QString &fileName);
/// The same for those of `keys` that have a record: only their records are read.
QHash<QString, QString> RecordValues(const QString &fileName, const QStringList &keys);

/// "REMOVE" of each of `keys` in turn (a key listed twice removes two records), written once:
/// the file ends as those REMOVEs leave it.
void RemoveRecords(const QString &fileName, const QStringList &keys);
/// "SET" of each key and value in turn, written once.
void AddRecords(const QString &fileName, const QList<std::pair<QString, QString>> &records);

/// Whether the file holds a record for `key`, even one whose value is empty or never ends.
bool HasRecord(const QString &fileName, const QString &key);
/// Whether `value` can be stored as a record's value: one holding "||" could end its record early
/// ("|||||") or, after a line break, begin a record of another key.
bool StorableValue(const QString &value);

/// "REMOVE" and then "SET" (when `value` is not empty) in one atomic rewrite, so that a crash
/// leaves either the old record or the new one. The file ends as the two operations leave it.
void ReplaceRecord(const QString &fileName, const QString &key, const QString &value);

/// Replaces the whole file at `path` by `bytes` through a side file, synced, so a crash keeps
/// the old content; false when that fails, with the reason in `problem` when given.
bool ReplaceWholeFile(const QString &path, const QByteArray &bytes, QString *problem = nullptr);

/// The whole text of the file at `path`, each line read as UTF-8, or as Latin-1 when it is not
/// valid UTF-8. A missing file yields empty text and is created empty.
QString ReadWholeFile(const QString &path);

/// How many times `part` occurs in `text`, overlaps counted ("aa" in "aaa" is 2); 0 for an
/// empty part.
int CountOccurrences(const QString &text, const QString &part);
