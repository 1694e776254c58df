// The settings export file read back by an import. The input is the file as it was found. The
// reader is checked against a model written line by line with its own table of the program's
// keys: the same settings, damaged settings and completeness. Every setting read writes out and
// reads back as it was; the store afterwards holds what it held before and the file's known
// settings of no more than 64 KiB under the program's spelling, the last of each key winning,
// less the programs when they are left out, and nothing else, in this run and the next.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/settingsstore.h"
#include "tools/settingstransfer.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>

namespace {

using SettingsTransfer::Entry;
using Values = QMap<QString, QString>;

constexpr qsizetype Longest = 64 * 1024;

// The program's keys by "section/key" in lower case, from the key table.
const QHash<QString, QString> &modelKeys() {
    static const QHash<QString, QString> keys = [] {
        QStringList names = {"First",       "LastUpd",    "LastUpdated", "TickerList",
                             "MinPortSize", "PortLabels", "FontSize",    "FontBold",
                             "TickDate",    "FRT",        "RBRT",        "NewLinks",
                             "TabLoc",      "ActiveEdge", "AEMode",      "Calculator",
                             "RestoreSession"};
        for (int n = 1; n <= 10; ++n)
            names << QString("PortName%1").arg(n) << QString("Stocks%1").arg(n);
        for (int n = 101; n <= 170; ++n)
            for (const char *word :
                 {"Custom", "CustomT", "CustomF", "CustomB", "Broker", "EWin", "ExeLink"})
                names << word + QString::number(n);
        for (int n : {87, 90})
            names << QString("TBroker%1").arg(n) << QString("LBroker%1").arg(n);
        for (int n = 0; n <= 4; ++n)
            names << QString("TabName%1").arg(n) << QString("AutoRefresh%1").arg(n)
                  << QString("DefaultWeb%1").arg(n);
        for (int n = 1; n <= 40; ++n)
            names << QString("NAV%1").arg(n);
        QHash<QString, QString> byName;
        for (const QString &name : std::as_const(names))
            byName.insert(("Settings/" + name).toLower(), "Settings/" + name);
        for (const char *code :
             {"TE", "TL", "PN", "WSR", "MB", "CQ", "NR", "TLB", "NT", "BRK", "RTS", "CUST", "WS"})
            for (const char *side : {"f", "b"}) {
                const QString path = QString("Colors/") + side + code;
                byName.insert(path.toLower(), path);
            }
        return byName;
    }();
    return keys;
}

QString modelKey(const QString &section, const QString &key) {
    return modelKeys().value((section + '/' + key).toLower());
}

struct ModelRead {
    QList<Entry> entries;
    QList<SettingsTransfer::Damaged> damaged;
    bool complete = true;
};

// The header ">>>>" section ">><<" key "<<>>" at `at`, the shortest of each.
const QRegularExpression Header(QStringLiteral(">>>>(.*?)>><<(.*?)<<>>"),
                                QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression LineHeader(QStringLiteral("^>>>>([^\\n]*?)>><<([^\\n]*?)<<>>"));

bool startsKnownSetting(const QString &line) {
    const QRegularExpressionMatch match = LineHeader.match(line);
    return match.hasMatch() && !modelKey(match.captured(1), match.captured(2)).isEmpty();
}

// Reads a line at a time: a value ends at "<<<<" on its own line or a later one, and at the end
// of a line that a known setting's line follows.
ModelRead modelRead(const QString &text) {
    ModelRead read;
    qsizetype at = text.indexOf(QStringLiteral(">>>>"));
    while (at >= 0) {
        const int line = int(text.left(at).count('\n')) + 1;
        const QRegularExpressionMatch header =
            Header.match(text, at, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption);
        if (!header.hasMatch()) {
            read.complete = false;
            return read;
        }
        const QString section = header.captured(1);
        const QString key = header.captured(2);
        qsizetype lineAt = header.capturedEnd();
        QString value;
        for (;;) {
            const qsizetype lineEnd = text.indexOf('\n', lineAt);
            const QString rest = text.mid(lineAt, lineEnd < 0 ? -1 : lineEnd - lineAt);
            const qsizetype mark = rest.indexOf(QStringLiteral("<<<<"));
            if (mark >= 0) {
                qsizetype end = mark + 4;
                while (end < rest.size() && rest.at(end) == '<')
                    ++end;
                read.entries.append({section, key, value + rest.left(end - 4)});
                at = text.indexOf(QStringLiteral(">>>>"), lineAt + end);
                break;
            }
            if (lineEnd < 0) {
                read.complete = false;
                return read;
            }
            if (startsKnownSetting(text.mid(lineEnd + 1).section('\n', 0, 0))) {
                QString cut = value + rest;
                if (cut.endsWith('\r'))
                    cut.chop(1);
                read.damaged.append({line, {section, key, cut}});
                at = lineEnd + 1;
                break;
            }
            value += rest + '\n';
            lineAt = lineEnd + 1;
        }
    }
    return read;
}

bool runsProgram(const QString &exeLink) {
    bool ok = false;
    const double value = exeLink.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.5 && value < 1.5;
}

// The keys of the programs the import brings into a store that names none.
QStringList programKeys(const Values &imported) {
    QStringList keys;
    if (!imported.value("Settings/Calculator").trimmed().isEmpty())
        keys << "Settings/Calculator";
    for (int n = 101; n <= 170; ++n)
        if (runsProgram(imported.value(QString("Settings/ExeLink%1").arg(n))))
            for (const char *word :
                 {"Custom", "CustomT", "CustomF", "CustomB", "Broker", "EWin", "ExeLink"})
                keys << QString("Settings/%1%2").arg(word).arg(n);
    return keys;
}

// Every key of the file at `path` as a fresh reader sees it, by "section/key".
Values fileValues(const QString &path) {
    const QSettings ini(path, QSettings::IniFormat);
    Values values;
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

QString described(const Entry &entry) {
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
    const QString text = SettingsTransfer::readFile(file).text;
    QFile::remove(file);

    const SettingsTransfer::Parsed parsed = SettingsTransfer::parse(text);
    const ModelRead model = modelRead(text);
    FUZZ_CHECK(parsed.complete == model.complete, QStringLiteral("completeness differs"));
    FUZZ_CHECK(parsed.damaged == model.damaged,
               QStringLiteral("%1 damaged settings read, the model reads %2")
                   .arg(parsed.damaged.size())
                   .arg(model.damaged.size()));
    for (qsizetype i = 0; i < qMin(parsed.entries.size(), model.entries.size()); ++i)
        FUZZ_CHECK(parsed.entries.at(i) == model.entries.at(i),
                   "read " + described(parsed.entries.at(i)) + ", the model reads " +
                       described(model.entries.at(i)));
    FUZZ_CHECK(parsed.entries.size() == model.entries.size(),
               QStringLiteral("%1 settings read, the model reads %2")
                   .arg(parsed.entries.size())
                   .arg(model.entries.size()));

    const SettingsTransfer::Parsed again =
        SettingsTransfer::parse(SettingsTransfer::exportText(parsed.entries));
    FUZZ_CHECK(again.complete && again.damaged.isEmpty(),
               QStringLiteral("an export reads as incomplete or damaged"));
    FUZZ_CHECK(again.entries == parsed.entries,
               QStringLiteral("%1 settings written out read back as %2 others")
                   .arg(parsed.entries.size())
                   .arg(again.entries.size()));

    const Values before = {{QStringLiteral("frmMain/Top"), QStringLiteral("1200")},
                           {QStringLiteral("Settings/PortName1"), QStringLiteral("Tech")}};
    Values imported;
    qsizetype unused = 0;
    for (const Entry &entry : model.entries) {
        const QString key = modelKey(entry.section, entry.key);
        if (key.isEmpty() || entry.value.size() > Longest)
            ++unused;
        else
            imported.insert(key, entry.value);
    }
    // Every other run the user keeps the programs.
    const bool leaveOut = run % 2 == 0;
    const QStringList programs = programKeys(imported);
    Values expected = before;
    for (auto it = imported.cbegin(); it != imported.cend(); ++it)
        if (!leaveOut || !programs.contains(it.key()))
            expected.insert(it.key(), it.value());

    // A new name each time: QSettings keeps parsed files by name.
    const QString path = AppPaths::programFile(QStringLiteral("import%1.ini").arg(run));
    {
        SettingsStore store(path);
        store.write(QStringLiteral("frmMain"), QStringLiteral("Top"), QStringLiteral("1200"));
        store.write(QStringLiteral("Settings"), QStringLiteral("PortName1"),
                    QStringLiteral("Tech"));
        SettingsTransfer::Plan plan = SettingsTransfer::plan(text, store);
        FUZZ_CHECK(plan.unused.size() == unused,
                   QStringLiteral("%1 entries unused, the model leaves %2 out")
                       .arg(plan.unused.size())
                       .arg(unused));
        FUZZ_CHECK(plan.programs.isEmpty() == programs.isEmpty(),
                   QStringLiteral("%1 programs named, the model finds keys %2")
                       .arg(plan.programs.size())
                       .arg(programs.join(',')));
        if (leaveOut)
            plan.leaveProgramsOut();
        SettingsTransfer::importPlan(store, plan);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            FUZZ_CHECK(store.read(it.key().section('/', 0, 0), it.key().section('/', 1),
                                  QStringLiteral("\x01")) == it.value(),
                       "read back other than imported: " + FuzzSupport::shown(it.key()));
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
