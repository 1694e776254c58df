#include "testmain.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/recordindex.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QFile>

namespace {
const QString Notes = QStringLiteral("\\TickNotes.txt");

QString notesPath() {
    return AppPaths::programFolder() + "/TickNotes.txt";
}

void writeNotes(const QByteArray &bytes) {
    QFile file(notesPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray notesBytes() {
    QFile file(notesPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void prepareNotes(bool present, const QByteArray &bytes) {
    if (present)
        writeNotes(bytes);
}

/// Runs `script` as another process in the program folder, to its end.
void runOutside(const QString &script) {
    QProcess other;
    other.setWorkingDirectory(AppPaths::programFolder());
    other.start("/bin/sh", {"-c", script});
    QVERIFY(other.waitForFinished());
    QCOMPARE(other.exitCode(), 0);
}

RecordIndex &notesIndex() {
    return RecordIndex::of(AppPaths::programFile(Notes));
}

QString placesText(const RecordIndex &index) {
    QStringList keys = index.keys();
    keys.sort();
    QString text;
    for (const QString &key : std::as_const(keys))
        for (const RecordIndex::Place &place : index.places(key))
            text += QString("%1 %2 %3 %4 %5 %6 %7\n")
                        .arg(key)
                        .arg(place.start)
                        .arg(place.keyAt)
                        .arg(place.valueAt)
                        .arg(place.valueEnd)
                        .arg(place.recordEnd)
                        .arg(place.linesEnd);
    return text;
}

/// The notes index as the program keeps it is the one made by reading the file afresh.
void compareWithFreshIndex() {
    QTemporaryDir folder;
    const QString copy = folder.filePath("TickNotes.txt");
    QVERIFY(QFile::copy(notesPath(), copy));
    RecordIndex &fresh = RecordIndex::of(copy);
    QVERIFY(fresh.refresh());
    RecordIndex &kept = notesIndex();
    QVERIFY(kept.refresh());
    QCOMPARE(placesText(kept), placesText(fresh));
    QCOMPARE(kept.size(), fresh.size());
    QCOMPARE(kept.doubledLineEnds(), fresh.doubledLineEnds());
    QCOMPARE(kept.endsLine(), fresh.endsLine());
    QCOMPARE(kept.plainUtf8(), fresh.plainUtf8());
    QCOMPARE(kept.oldFormat(), fresh.oldFormat());
}
} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT

    /// `content` indexed, then edited by `edit`: whatever the edit wrote, and a second edit
    /// after it, leave the index of the file as written.
    void editedIndexIsFresh(const QByteArray &content, const std::function<void()> &edit) {
        writeNotes(content);
        RecordFile(Notes, "GET", "none", QString());
        edit();
        compareWithFreshIndex();
        RecordFile(Notes, "REMOVE", "B", QString());
        compareWithFreshIndex();
    }

private slots:
    void init() { TestSupport::freshHome(); }

    void get_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("kept");

        QTest::newRow("MissingFile") << false << QByteArray() << "AOL"
                                     << "" << true;
        QTest::newRow("EmptyFile") << true << QByteArray() << "AOL"
                                   << "" << true;
        QTest::newRow("OneRecord") << true << QByteArray("||AOL||abc|||||\r\n") << "AOL"
                                   << "abc" << true;
        QTest::newRow("FirstOfSameKey")
            << true << QByteArray("||AOL||first|||||\r\n||AOL||second|||||\r\n") << "AOL"
            << "first" << true;
        QTest::newRow("LaterRecord")
            << true << QByteArray("||AOL||abc|||||\r\n\r\n||MSFT||def|||||\r\n") << "MSFT"
            << "def" << true;
        QTest::newRow("KeyCaseExact") << true << QByteArray("||AOL||abc|||||\r\n") << "aol"
                                      << "" << true;
        QTest::newRow("KeyIsPrefixOfAnother")
            << true << QByteArray("||AOLX||long|||||\r\n||AOL||short|||||\r\n") << "AOL"
            << "short" << true;
        QTest::newRow("ValueWithLineBreaks")
            << true << QByteArray("||AOL||line one\r\nline two|||||\r\n") << "AOL"
            << "line one\r\nline two" << true;
        QTest::newRow("RecordNeverEnds")
            << true << QByteArray("||AOL||abc|||||\r\n||MSFT||open") << "MSFT"
            << "" << true;
        QTest::newRow("Utf8File") << true << QByteArray("||AOL||caf\xc3\xa9 \xe2\x82\xac|||||\r\n")
                                  << "AOL" << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac") << true;
        QTest::newRow("Latin1File") << true << QByteArray("||AOL||caf\xe9|||||\r\n") << "AOL"
                                    << QString::fromUtf8("caf\xc3\xa9") << true;
        QTest::newRow("OldFormatDeleted")
            << true << QByteArray("||AOL||old note\r\n||MSFT||other\r\n") << "AOL"
            << "" << false;
        QTest::newRow("OldFormatNamingKeysDeleted")
            << true << QByteArray("||AOL||MSFT\r\n||MSFT||buy more\r\n") << "MSFT"
            << "" << false;
        QTest::newRow("PlainTextKept") << true << QByteArray("no records here\r\n") << "AOL"
                                       << "" << true;
        QTest::newRow("ValueEndsInBar") << true << QByteArray("||AOL||buy <20||||||\r\n") << "AOL"
                                        << "buy <20|" << true;
        QTest::newRow("ValueIsOneBar")
            << true << QByteArray("||AOL||||||||\r\n||B||x|||||\r\n") << "AOL"
            << "|" << true;
        QTest::newRow("ValueBeginsWithBar") << true << QByteArray("||AOL|||x|||||\r\n") << "AOL"
                                            << "|x" << true;
        QTest::newRow("OneBadLineInUtf8File")
            << true << QByteArray("||MSFT||\xff|||||\r\n||AOL||caf\xc3\xa9|||||\r\n") << "AOL"
            << QString::fromUtf8("caf\xc3\xa9") << true;
        QTest::newRow("RecordAfterLineFeedOnly")
            << true << QByteArray("||AOL||a|||||\n||MSFT||b|||||\n") << "MSFT"
            << "b" << true;
    }

    void get() {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, kept);
        prepareNotes(present, content);

        QCOMPARE(RecordFile(Notes, "GET", key, QString()), expected);
        QCOMPARE(QFile::exists(notesPath()), kept);
        QCOMPARE(notesBytes(), kept ? content : QByteArray());
    }

    // Read once for many keys, every value is the one GET gives, and the file fares alike.
    void recordValues_data() { get_data(); }
    void recordValues() {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, kept);
        prepareNotes(present, content);

        const QHash<QString, QString> values = RecordValues(Notes);
        QCOMPARE(values.value(key), expected);
        QCOMPARE(QFile::exists(notesPath()), kept);
        for (auto it = values.begin(); it != values.end(); ++it)
            QCOMPARE(RecordFile(Notes, "GET", it.key(), QString()), it.value());
    }

    void set_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("MissingFile") << false << QByteArray() << "AOL"
                                     << "abc" << true << QByteArray("||AOL||abc|||||\r\n");
        QTest::newRow("AppendsAfterRecords")
            << true << QByteArray("||MSFT||x|||||\r\n\r\n") << "AOL"
            << "abc" << true << QByteArray("||MSFT||x|||||\r\n\r\n||AOL||abc|||||\r\n");
        QTest::newRow("SameKeyNotReplaced")
            << true << QByteArray("||AOL||abc|||||\r\n") << "AOL"
            << "def" << true << QByteArray("||AOL||abc|||||\r\n||AOL||def|||||\r\n");
        QTest::newRow("ValueWithLineBreak")
            << false << QByteArray() << "AOL"
            << "a\r\nb" << true << QByteArray("||AOL||a\r\nb|||||\r\n");
        QTest::newRow("NonAsciiAsUtf8")
            << false << QByteArray() << "AOL" << QString::fromUtf8("caf\xc3\xa9") << true
            << QByteArray("||AOL||caf\xc3\xa9|||||\r\n");
        QTest::newRow("Latin1FileBecomesUtf8")
            << true << QByteArray("||AOL||caf\xe9|||||\r\n") << "MSFT"
            << QString::fromUtf8("n\xc3\xa9") << true
            << QByteArray("||AOL||caf\xc3\xa9|||||\r\n||MSFT||n\xc3\xa9|||||\r\n");
        QTest::newRow("OneBadLineBecomesUtf8")
            << true << QByteArray("||AOL||caf\xc3\xa9|||||\r\n||B||\xff|||||\r\n") << "C"
            << "x" << true
            << QByteArray("||AOL||caf\xc3\xa9|||||\r\n||B||\xc3\xbf|||||\r\n||C||x|||||\r\n");
        QTest::newRow("LastLineOpen")
            << true << QByteArray("||AOL||abc|||||") << "MSFT"
            << "x" << true << QByteArray("||AOL||abc|||||\r\n||MSFT||x|||||\r\n");
        QTest::newRow("EmptyValueOnMissingFile") << false << QByteArray() << "AOL"
                                                 << "" << false << QByteArray();
        QTest::newRow("EmptyValueKeepsFile") << true << QByteArray("||AOL||abc|||||\r\n") << "AOL"
                                             << "" << true << QByteArray("||AOL||abc|||||\r\n");
        QTest::newRow("EmptyKeyKeepsFile") << true << QByteArray("||AOL||abc|||||\r\n") << ""
                                           << "x" << true << QByteArray("||AOL||abc|||||\r\n");
    }

    void set() {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, created);
        QFETCH(QByteArray, expected);
        prepareNotes(present, content);

        QCOMPARE(RecordFile(Notes, "SET", key, value), QString());
        QCOMPARE(QFile::exists(notesPath()), created);
        QCOMPARE(notesBytes(), expected);
    }

    void setThenGet_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("Plain") << "abc";
        QTest::newRow("LineBreaks") << "first line\r\nsecond line\r\n\r\nfourth";
        QTest::newRow("NonAscii") << QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xe2\x82\xac 5");
        QTest::newRow("InnerBars") << "a | b || c";
        QTest::newRow("TrailingBar") << "buy <20|";
        QTest::newRow("TrailingBars") << "a ||||";
        QTest::newRow("OnlyABar") << "|";
        QTest::newRow("LeadingBar") << "|a";
        QTest::newRow("AnotherKey") << "MSFT";
    }

    void setThenGet() {
        QFETCH(QString, value);
        RecordFile(Notes, "SET", "MSFT", "other");
        RecordFile(Notes, "SET", "AOL", value);
        QCOMPARE(RecordFile(Notes, "GET", "AOL", QString()), value);
    }

    // A value that is another key ("MSFT" noted on AOL) holds that key's "||" key "||".
    void recordsThatNameOtherKeys_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QByteArray>("removed");

        const QByteArray before("||AOL||MSFT|||||\r\n||MSFT||buy more|||||\r\n"
                                "||IBM||long term|||||\r\n");
        const QByteArray after("||MSFT||buy more|||||\r\n||AOL||MSFT|||||\r\n"
                               "||IBM||long term|||||\r\n");
        QTest::newRow("NamedKeyAfterValue")
            << before << "MSFT"
            << "buy more" << true
            << QByteArray("||AOL||MSFT|||||\r\n||IBM||long term|||||\r\n\r\n");
        QTest::newRow("ValueBeforeNamedKey")
            << before << "AOL"
            << "MSFT" << true
            << QByteArray("||MSFT||buy more|||||\r\n||IBM||long term|||||\r\n\r\n");
        QTest::newRow("NamedKeyBeforeValue")
            << after << "MSFT"
            << "buy more" << true
            << QByteArray("||AOL||MSFT|||||\r\n||IBM||long term|||||\r\n\r\n");
        QTest::newRow("ValueAfterNamedKey")
            << after << "AOL"
            << "MSFT" << true
            << QByteArray("||MSFT||buy more|||||\r\n||IBM||long term|||||\r\n\r\n");

        const QByteArray pair("||GOOGL||GOOG|||||\r\n||GOOG||search|||||\r\n");
        QTest::newRow("ValueIsTheOnlyOtherKey")
            << pair << "GOOG"
            << "search" << true << QByteArray("||GOOGL||GOOG|||||\r\n\r\n");
        QTest::newRow("OnlyOtherKeyNamedByValue")
            << pair << "GOOGL"
            << "GOOG" << true << QByteArray("||GOOG||search|||||\r\n\r\n");

        const QByteArray last("||MSFT||buy more|||||\r\n||AOL||MSFT|||||\r\n");
        QTest::newRow("LastValueIsAKey")
            << last << "MSFT"
            << "buy more" << true << QByteArray("||AOL||MSFT|||||\r\n\r\n");
        QTest::newRow("LastRecordNamesAKey")
            << last << "AOL"
            << "MSFT" << true << QByteArray("||MSFT||buy more|||||\r\n\r\n");

        const QByteArray noRecord("||AOL||IBM|||||\r\n||MSFT||buy more|||||\r\n");
        QTest::newRow("NamedKeyHasNoRecord") << noRecord << "IBM"
                                             << "" << false << noRecord;
        const QByteArray lastNoRecord("||MSFT||buy more|||||\r\n||AOL||IBM|||||\r\n");
        QTest::newRow("LastValueNamesKeyWithoutRecord") << lastNoRecord << "IBM"
                                                        << "" << false << lastNoRecord;
    }

    void recordsThatNameOtherKeys() {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, held);
        QFETCH(QByteArray, removed);
        const QByteArray added = "||" + key.toLatin1() + "||new|||||\r\n";

        writeNotes(content);
        QCOMPARE(RecordFile(Notes, "GET", key, QString()), value);
        QCOMPARE(HasRecord(Notes, key), held);
        QCOMPARE(notesBytes(), content);

        RecordFile(Notes, "SET", key, "new");
        QCOMPARE(notesBytes(), content + added);
        QCOMPARE(RecordFile(Notes, "GET", key, QString()), held ? value : QString("new"));

        writeNotes(content);
        RecordFile(Notes, "REMOVE", key, QString());
        QCOMPARE(notesBytes(), removed);
        // What is left still reads as records: no old-format deletion.
        QCOMPARE(RecordFile(Notes, "GET", key, QString()), QString());
        QCOMPARE(notesBytes(), removed);

        writeNotes(content);
        ReplaceRecord(Notes, key, "new");
        QCOMPARE(notesBytes(), (held ? removed : content) + added);
    }

    void replace_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("MissingRecordAppends") << QByteArray("||B||2|||||\r\n") << "new"
                                              << QByteArray("||B||2|||||\r\n||A||new|||||\r\n");
        QTest::newRow("FirstRecordReplaced")
            << QByteArray("||A||1|||||\r\n||B||2|||||\r\n||A||3|||||\r\n") << "new"
            << QByteArray("||B||2|||||\r\n||A||3|||||\r\n\r\n||A||new|||||\r\n");
        QTest::newRow("EmptyValueOnlyRemoves") << QByteArray("||A||1|||||\r\n||B||2|||||\r\n") << ""
                                               << QByteArray("||B||2|||||\r\n\r\n");
        QTest::newRow("EmptyValueWithoutRecordKeepsBytes")
            << QByteArray("||B||2|||||\r\n\r\n") << "" << QByteArray("||B||2|||||\r\n\r\n");
        QTest::newRow("TrailingBarReplaced")
            << QByteArray("||A||buy <20||||||\r\n||B||2|||||\r\n") << "sell|"
            << QByteArray("||B||2|||||\r\n\r\n||A||sell||||||\r\n");
        QTest::newRow("Latin1FileBecomesUtf8")
            << QByteArray("||B||caf\xe9|||||\r\n") << "new"
            << QByteArray("||B||caf\xc3\xa9|||||\r\n||A||new|||||\r\n");
    }

    // The same bytes as REMOVE followed by SET, written at once.
    void replace() {
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        writeNotes(content);

        ReplaceRecord(Notes, "A", value);
        QCOMPARE(notesBytes(), expected);

        writeNotes(content);
        RecordFile(Notes, "REMOVE", "A", QString());
        RecordFile(Notes, "SET", "A", value);
        QCOMPARE(notesBytes(), expected);
        QCOMPARE(QDir(AppPaths::programFolder()).entryList(QDir::Files),
                 QStringList{"TickNotes.txt"});
    }

    void remove_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("OnlyRecord")
            << QByteArray("||AOL||abc|||||\r\n") << "AOL" << QByteArray("\r\n");
        QTest::newRow("FirstOfSameKey") << QByteArray("||AOL||1|||||\r\n||AOL||2|||||\r\n") << "AOL"
                                        << QByteArray("||AOL||2|||||\r\n\r\n");
        QTest::newRow("MiddleRecord") << QByteArray("||A||1|||||\r\n||B||2|||||\r\n||C||3|||||\r\n")
                                      << "B" << QByteArray("||A||1|||||\r\n||C||3|||||\r\n\r\n");
        QTest::newRow("BlankLinesFoldedEverywhere")
            << QByteArray("||A||1|||||\r\n\r\n\r\n||B||x\r\n\r\ny|||||\r\n||C||3|||||\r\n") << "C"
            << QByteArray("||A||1|||||\r\n||B||x\r\ny|||||\r\n\r\n");
        QTest::newRow("LastRecordWithoutLineEnd")
            << QByteArray("||A||1|||||\r\n||B||2|||||") << "B" << QByteArray("||A||1|||||\r\n\r\n");
        QTest::newRow("Latin1FileBecomesUtf8")
            << QByteArray("||A||caf\xe9|||||\r\n||B||x|||||\r\n") << "B"
            << QByteArray("||A||caf\xc3\xa9|||||\r\n\r\n");
        QTest::newRow("KeyMissingKeepsBytes") << QByteArray("||A||1|||||\r\n\r\n\r\n") << "B"
                                              << QByteArray("||A||1|||||\r\n\r\n\r\n");
        QTest::newRow("KeyCaseExact") << QByteArray("||AOL||abc|||||\r\n\r\n") << "aol"
                                      << QByteArray("||AOL||abc|||||\r\n\r\n");
        QTest::newRow("ValueEndsInBar") << QByteArray("||A||buy <20||||||\r\n||B||2|||||\r\n")
                                        << "A" << QByteArray("||B||2|||||\r\n\r\n");
        QTest::newRow("LineFeedOnly")
            << QByteArray("||A||1|||||\n||B||2|||||\n") << "A" << QByteArray("||B||2|||||\n\r\n");
        QTest::newRow("TextRightAfterRecord") << QByteArray("||A||1|||||x\xf0\x9f\x98\x80\r\n")
                                              << "A" << QByteArray("x\xf0\x9f\x98\x80\r\n\r\n");
        QTest::newRow("RecordNeverEndsKeepsBytes")
            << QByteArray("||A||1|||||\r\n\r\n||B||open") << "B"
            << QByteArray("||A||1|||||\r\n\r\n||B||open");
    }

    void remove() {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        writeNotes(content);

        QCOMPARE(RecordFile(Notes, "REMOVE", key, QString()), QString());
        QCOMPARE(notesBytes(), expected);
        QCOMPARE(QDir(AppPaths::programFolder()).entryList(QDir::Files),
                 QStringList{"TickNotes.txt"});
    }

    // Several keys removed in one write leave what one REMOVE after the other leaves.
    void removeRecords_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray three("||A||a|||||\r\n||B||b|||||\r\n||C||c|||||\r\n");
        QTest::newRow("TwoOfThree") << three << QStringList{"A", "C"}
                                    << QByteArray("||B||b|||||\r\n\r\n");
        QTest::newRow("AllOfThree") << three << QStringList{"C", "A", "B"}
                                    << QByteArray("\r\n\r\n");
        QTest::newRow("NoneHeldKeepsBytes") << three << QStringList{"X", "a"} << three;
        QTest::newRow("SomeHeld") << three << QStringList{"X", "B"}
                                  << QByteArray("||A||a|||||\r\n||C||c|||||\r\n\r\n");
        QTest::newRow("KeyTwiceRemovesTwo")
            << QByteArray("||A||1|||||\r\n||B||b|||||\r\n||A||2|||||\r\n||A||3|||||\r\n")
            << QStringList{"A", "A"} << QByteArray("||B||b|||||\r\n||A||3|||||\r\n\r\n");
        QTest::newRow("LastWithoutLineEndRemovedLast")
            << QByteArray("||A||a|||||\r\n||B||b|||||") << QStringList{"A", "B"}
            << QByteArray("\r\n");
        QTest::newRow("LastWithoutLineEndRemovedFirst")
            << QByteArray("||A||a|||||\r\n||B||b|||||") << QStringList{"B", "A"}
            << QByteArray("\r\n\r\n");
        QTest::newRow("TextAfterLastRemoved")
            << QByteArray("||A||a|||||\r\n||B||b|||||\r\nxyz") << QStringList{"A", "B"}
            << QByteArray("xyz\r\n\r\n");
        QTest::newRow("BlankLinesFolded")
            << QByteArray("||A||a|||||\r\n\r\n\r\n||B||x\r\n\r\ny|||||\r\n||C||c|||||\r\n")
            << QStringList{"A", "C"} << QByteArray("\r\n||B||x\r\ny|||||\r\n\r\n");
        // The first REMOVE folds the blank line after A into A's line end; the second takes both.
        QTest::newRow("BlankLineAfterLaterRemoved")
            << QByteArray("||A||1|||||\r\n\r\n||B||2|||||\r\n||C||3|||||\r\n")
            << QStringList{"B", "A"} << QByteArray("||C||3|||||\r\n\r\n");
        QTest::newRow("RecordInsideAnotherValue")
            << QByteArray("||A||x\r\n||B||y|||||\r\n||B||z|||||\r\n") << QStringList{"B", "A"}
            << QByteArray("\r\n\r\n");
        QTest::newRow("NeverEndingStopsThatKey")
            << QByteArray("||A||a|||||\r\n||B||open") << QStringList{"B", "A"}
            << QByteArray("||B||open\r\n");
        QTest::newRow("Latin1FileBecomesUtf8")
            << QByteArray("||A||caf\xe9|||||\r\n||B||x|||||\r\n||C||y|||||\r\n")
            << QStringList{"B", "C"} << QByteArray("||A||caf\xc3\xa9|||||\r\n\r\n");
        QTest::newRow("Utf8KeptAsBytes")
            << QByteArray("||A||caf\xc3\xa9|||||\r\n||\xe2\x82\xac||x|||||\r\n||C||y|||||\r\n")
            << QStringList{QString::fromUtf8("\xe2\x82\xac"), "C"}
            << QByteArray("||A||caf\xc3\xa9|||||\r\n\r\n");
    }

    void removeRecords() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, expected);

        writeNotes(content);
        for (const QString &key : std::as_const(keys))
            RecordFile(Notes, "REMOVE", key, QString());
        QCOMPARE(notesBytes(), expected);

        writeNotes(content);
        RemoveRecords(Notes, keys);
        QCOMPARE(notesBytes(), expected);
        QCOMPARE(QDir(AppPaths::programFolder()).entryList(QDir::Files),
                 QStringList{"TickNotes.txt"});
    }

    // Several records added in one write, as one SET after the other adds them.
    // After the program's own edit the index moves with the bytes, or the file is read again:
    // either way it is the index of the file as written.
    void removeLeavesIndexOfFile_data() { remove_data(); }
    void removeLeavesIndexOfFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        editedIndexIsFresh(content, [&] { RecordFile(Notes, "REMOVE", key, QString()); });
    }
    void replaceLeavesIndexOfFile_data() { replace_data(); }
    void replaceLeavesIndexOfFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        editedIndexIsFresh(content, [&] { ReplaceRecord(Notes, "A", value); });
    }
    void removeRecordsLeavesIndexOfFile_data() { removeRecords_data(); }
    void removeRecordsLeavesIndexOfFile() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, keys);
        editedIndexIsFresh(content, [&] { RemoveRecords(Notes, keys); });
    }

    void addRecords_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray added("||A||1|||||\r\n||C||3|||||\r\n");
        QTest::newRow("EmptyFile") << QByteArray() << added;
        QTest::newRow("LineLeftOpen") << QByteArray("||X||x|||||") << "||X||x|||||\r\n" + added;
        QTest::newRow("Latin1FileBecomesUtf8")
            << QByteArray("||X||caf\xe9|||||\r\n") << "||X||caf\xc3\xa9|||||\r\n" + added;
    }

    void addRecords() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        writeNotes(content);

        AddRecords(Notes, {{"A", "1"}, {"B", ""}, {"", "2"}, {"C", "3"}});

        QCOMPARE(notesBytes(), expected);
        QCOMPARE(RecordFile(Notes, "GET", "C", QString()), QString("3"));
    }

    // Another program changes the file between two lookups, the second sees the change: by its
    // size, times, or as another file put in its place.
    void outsideChangeIsSeen_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // Of the same size, with a key the file did not have.
        const QString rewrite = "printf '||IBM||new|||||\\r\\n' > TickNotes.txt";
        QTest::newRow("RewrittenInPlace") << rewrite << "IBM" << "new";
        QTest::newRow("RewrittenWithItsTimesPutBack")
            << "cp -p TickNotes.txt times.txt && " + rewrite + " && touch -r times.txt TickNotes.txt"
            << "IBM" << "new";
        QTest::newRow("ReplacedByAnotherFile")
            << "printf '||IBM||new|||||\\r\\n' > side.txt && touch -r TickNotes.txt side.txt && "
               "mv side.txt TickNotes.txt"
            << "IBM" << "new";
        QTest::newRow("Appended") << "printf '||MSFT||more|||||\\r\\n' >> TickNotes.txt" << "MSFT"
                                  << "more";
        QTest::newRow("RecordDropped") << "printf 'plain text\\r\\n' > TickNotes.txt" << "AOL"
                                       << "";
    }

    void outsideChangeIsSeen() {
        QFETCH(QString, script);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        writeNotes("||AOL||old|||||\r\n");
        // Once the file is older than its times can tell apart, the index trusts them.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(notesPath()).metadataChangeTime().msecsTo(QDateTime::currentDateTime()) > 100,
            5000);
        QCOMPARE(RecordFile(Notes, "GET", "AOL", QString()), QString("old"));
        runOutside(script);
        QCOMPARE(RecordFile(Notes, "GET", key, QString()), expected);
    }

    // The program's own write leaves the index as the file it wrote: the lookup after it reads
    // nothing whole, however fresh the file's times.
    void ownWriteNeedsNoRead_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lookedUp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Appended") << QByteArray("||AOL||old|||||\r\n") << "SET" << "MSFT"
                                  << "MSFT" << "mine";
        QTest::newRow("Latin1FileRewrittenForAnAppend")
            << QByteArray("||AOL||caf\xe9|||||\r\n") << "SET" << "MSFT" << "AOL"
            << "caf\u00e9";
        QTest::newRow("Removed") << QByteArray("||AOL||old|||||\r\n\r\n||IBM||x|||||\r\n")
                                 << "REMOVE" << "AOL" << "IBM" << "x";
        QTest::newRow("Latin1FileRewrittenForARemoval")
            << QByteArray("||AOL||caf\xe9|||||\r\n||IBM||x|||||\r\n") << "REMOVE" << "AOL"
            << "IBM" << "x";
    }
    void ownWriteNeedsNoRead() {
        QFETCH(QByteArray, before);
        QFETCH(QString, operation);
        QFETCH(QString, key);
        QFETCH(QString, lookedUp);
        writeNotes(before);
        QCOMPARE(RecordFile(Notes, "GET", "none", QString()), QString());
        RecordFile(Notes, operation, key, "mine");
        const int reads = notesIndex().wholeReads();
        QTEST(RecordFile(Notes, "GET", lookedUp, QString()), "expected");
        QCOMPARE(notesIndex().wholeReads(), reads);
        QCOMPARE(RecordFile(Notes, "GET", key, QString()), operation == "SET" ? "mine" : "");
    }

    // Another writer changes the file right after the program's own write, in the same second
    // and to the same size: the next lookup sees the change. Written at once from here, it
    // comes within the same tick of the clock, so the file's times are those of the own write.
    void ownWriteThenOutsideChangeIsSeen_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("script");
        // What the program's SET of MSFT leaves, with another value of the same length.
        const QByteArray same = "||AOL||old|||||\r\n||MSFT||them|||||\r\n";
        const QString rewrite = "printf '" + QString(same).replace("\r\n", "\\r\\n") + "' > ";
        QTest::newRow("AppendRewrittenAtOnce") << QByteArray("||AOL||old|||||\r\n") << QString();
        QTest::newRow("AppendRewrittenInPlace")
            << QByteArray("||AOL||old|||||\r\n") << rewrite + "TickNotes.txt";
        QTest::newRow("AppendRewrittenWithItsTimesPutBack")
            << QByteArray("||AOL||old|||||\r\n")
            << "cp -p TickNotes.txt times.txt && " + rewrite +
                   "TickNotes.txt && touch -r times.txt TickNotes.txt";
        QTest::newRow("AppendReplacedByAnotherFile")
            << QByteArray("||AOL||old|||||\r\n")
            << rewrite + "side.txt && touch -r TickNotes.txt side.txt && mv side.txt TickNotes.txt";
        // A Latin-1 file is rewritten whole, "\xe9" as the two bytes of UTF-8.
        QTest::newRow("WholeRewriteRewrittenAtOnce") << QByteArray("||AOL||o\xe9|||||\r\n")
                                                     << QString();
    }
    void ownWriteThenOutsideChangeIsSeen() {
        QFETCH(QByteArray, before);
        QFETCH(QString, script);
        writeNotes(before);
        QVERIFY(!RecordFile(Notes, "GET", "AOL", QString()).isEmpty());
        RecordFile(Notes, "SET", "MSFT", "mine");
        QCOMPARE(RecordFile(Notes, "GET", "MSFT", QString()), QString("mine"));
        if (script.isEmpty()) {
            QByteArray rewritten = notesBytes();
            rewritten.replace("mine", "them");
            writeNotes(rewritten);
        } else {
            runOutside(script);
        }
        QCOMPARE(RecordFile(Notes, "GET", "MSFT", QString()), QString("them"));
    }

    void secondRecordShowsAfterRemove() {
        RecordFile(Notes, "SET", "AOL", "first");
        RecordFile(Notes, "SET", "AOL", "second");
        QCOMPARE(RecordFile(Notes, "GET", "AOL", QString()), QString("first"));
        RecordFile(Notes, "REMOVE", "AOL", QString());
        QCOMPARE(RecordFile(Notes, "GET", "AOL", QString()), QString("second"));
        RecordFile(Notes, "REMOVE", "AOL", QString());
        QCOMPARE(RecordFile(Notes, "GET", "AOL", QString()), QString());
    }

    void kill_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("ExistingFile") << true;
        QTest::newRow("MissingFile") << false;
    }

    void kill() {
        QFETCH(bool, present);
        prepareNotes(present, "||AOL||abc|||||\r\n");
        QCOMPARE(RecordFile(Notes, "KILL", "AOL", QString()), QString());
        QVERIFY(!QFile::exists(notesPath()));
    }

    void otherOperationsDoNothing_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("LowerCaseGet") << "get";
        QTest::newRow("MixedCaseRemove") << "Remove";
        QTest::newRow("LowerCaseKill") << "kill";
        QTest::newRow("Unknown") << "DELETE";
        QTest::newRow("Empty") << "";
    }

    void otherOperationsDoNothing() {
        QFETCH(QString, operation);
        const QByteArray content("||AOL||abc|||||\r\n");
        writeNotes(content);
        QCOMPARE(RecordFile(Notes, operation, "AOL", "def"), QString());
        QCOMPARE(notesBytes(), content);
    }

    void nameResolvedInProgramFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("LeadingBackslash") << "\\remind.txt";
        QTest::newRow("BareName") << "remind.txt";
    }

    void nameResolvedInProgramFolder() {
        QFETCH(QString, name);
        RecordFile(name, "SET", "2024-05-01", "call broker");
        QCOMPARE(QDir(AppPaths::programFolder()).entryList(QDir::Files), QStringList{"remind.txt"});
        QCOMPARE(RecordFile("\\remind.txt", "GET", "2024-05-01", QString()),
                 QString("call broker"));
    }

    void readWholeFile_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");

        QTest::newRow("MissingFile") << false << QByteArray() << "";
        QTest::newRow("EmptyFile") << true << QByteArray() << "";
        QTest::newRow("LineEndsKept")
            << true << QByteArray("one\r\ntwo\r\n\r\n") << "one\r\ntwo\r\n\r\n";
        QTest::newRow("Utf8") << true << QByteArray("\xe2\x82\xac 5")
                              << QString::fromUtf8("\xe2\x82\xac 5");
        QTest::newRow("Latin1") << true << QByteArray("caf\xe9\r\n")
                                << QString::fromUtf8("caf\xc3\xa9\r\n");
        QTest::newRow("OneBadByteOneLine")
            << true << QByteArray("caf\xc3\xa9\r\nbad \xff\r\nn\xc3\xa9")
            << QString::fromUtf8("caf\xc3\xa9\r\nbad \xc3\xbf\r\nn\xc3\xa9");
        QTest::newRow("CutSequenceAtEnd")
            << true << QByteArray("ok\r\ncaf\xc3") << QString::fromUtf8("ok\r\ncaf\xc3\x83");
        QTest::newRow("LineFeedOnlyLines")
            << true << QByteArray("\xe9\n\xc3\xa9\n") << QString::fromUtf8("\xc3\xa9\n\xc3\xa9\n");
        QTest::newRow("ByteOrderMarkOnlyAtStart")
            << true << QByteArray("\xef\xbb\xbfone\r\n\xef\xbb\xbftwo")
            << QString::fromUtf8("one\r\n\xef\xbb\xbftwo");
    }

    void readWholeFile() {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        prepareNotes(present, content);

        QCOMPARE(ReadWholeFile(notesPath()), expected);
        QVERIFY(QFile::exists(notesPath()));
        QCOMPARE(notesBytes(), content);
    }

    void countOccurrences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("expected");

        QTest::newRow("Overlapping") << "aaa"
                                     << "aa" << 2;
        QTest::newRow("OverlappingBars") << "|||||"
                                         << "||" << 4;
        QTest::newRow("Separate") << "abXab"
                                  << "ab" << 2;
        QTest::newRow("WholeText") << "AOL|"
                                   << "AOL|" << 1;
        QTest::newRow("Absent") << "AOL|MSFT|"
                                << "YHOO" << 0;
        QTest::newRow("CaseExact") << "aaa"
                                   << "A" << 0;
        QTest::newRow("PartLonger") << "a"
                                    << "aa" << 0;
        QTest::newRow("EmptyText") << ""
                                   << "a" << 0;
        QTest::newRow("EmptyPart") << "abc"
                                   << "" << 0;
    }

    void countOccurrences() {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QFETCH(int, expected);
        QCOMPARE(CountOccurrences(text, part), expected);
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
