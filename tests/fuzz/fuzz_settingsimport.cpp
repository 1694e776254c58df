// The settings export file read back by an import. The input is the file as it was found. Reading
// it ends; every setting read writes out and reads back as it was; the store afterwards holds
// what it held before and the importable settings of the file, the last of each key winning, and
// nothing of any other section or name, in this run and the next.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "tools/settingstransfer.h"

#include <QFile>
#include <QMap>
#include <QSettings>

namespace {

using Values = QMap<QString, QString>;

// Every key of the file at `path` as a fresh reader sees it, by "section/key".
Values fileValues(const QString &path) {
    const QSettings ini(path, QSettings::IniFormat);
    Values values;
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

QString described(const SettingsTransfer::Entry &entry) {
    return FuzzSupport::shown(entry.section) + " " + FuzzSupport::shown(entry.key) + " = " +
           FuzzSupport::shown(entry.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static int run = 0;
    ++run;
    const QString file = AppPaths::programFile(QStringLiteral("import%1.fcb").arg(run));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 0;
        out.write(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    const QString text = ReadWholeFile(file);
    QFile::remove(file);

    const SettingsTransfer::Parsed parsed = SettingsTransfer::parse(text);
    const SettingsTransfer::Parsed again =
        SettingsTransfer::parse(SettingsTransfer::exportText(parsed.entries));
    FUZZ_CHECK(again.complete, QStringLiteral("an export reads as incomplete"));
    FUZZ_CHECK(again.entries == parsed.entries,
               QStringLiteral("%1 settings written out read back as %2 others")
                   .arg(parsed.entries.size())
                   .arg(again.entries.size()));

    Values expected = {{QStringLiteral("frmMain/Top"), QStringLiteral("1200")},
                       {QStringLiteral("Settings/PortName1"), QStringLiteral("Tech")}};
    int importable = 0;
    for (const SettingsTransfer::Entry &entry : parsed.entries) {
        if (!SettingsTransfer::importable(entry))
            continue;
        ++importable;
        expected.insert(entry.section + '/' + entry.key, entry.value);
    }

    // A new name each time: QSettings keeps parsed files by name.
    const QString path = AppPaths::programFile(QStringLiteral("import%1.ini").arg(run));
    {
        SettingsStore store(path);
        store.write(QStringLiteral("frmMain"), QStringLiteral("Top"), QStringLiteral("1200"));
        store.write(QStringLiteral("Settings"), QStringLiteral("PortName1"),
                    QStringLiteral("Tech"));
        const SettingsTransfer::Imported imported = SettingsTransfer::importText(store, text);
        FUZZ_CHECK(imported.complete == parsed.complete, QStringLiteral("completeness differs"));
        FUZZ_CHECK(imported.stored == importable,
                   QStringLiteral("%1 of %2 importable settings stored")
                       .arg(imported.stored)
                       .arg(importable));
        for (const SettingsTransfer::Entry &entry : parsed.entries)
            if (SettingsTransfer::importable(entry))
                FUZZ_CHECK(store.read(entry.section, entry.key, QString()) ==
                               expected.value(entry.section + '/' + entry.key),
                           "read back other than imported: " + described(entry));
    }
    const Values stored = fileValues(path);
    if (stored != expected) {
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            FUZZ_CHECK(expected.value(it.key(), QStringLiteral("\x01")) == it.value(),
                       "the next run reads " + FuzzSupport::shown(it.key()) + " = " +
                           FuzzSupport::shown(it.value()));
        FUZZ_CHECK(stored == expected, QStringLiteral("the next run misses %1 setting(s)")
                                           .arg(expected.size() - stored.size()));
    }
    SettingsStore restarted(path);
    FUZZ_CHECK(!restarted.wasDamaged(), QStringLiteral("the import left a file the store refuses"));
    FuzzSupport::removeWithCopies(path);
    return 0;
}
