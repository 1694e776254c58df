#include "tools/settingstransfer.h"

#include "base/recordfile.h"
#include "base/textcodec.h"
#include "colours/colourkeys.h"
#include "tools/settingregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace SettingsTransfer {

namespace {
const QString SectionMark = QStringLiteral(">>>>");
const QString KeyMark = QStringLiteral(">><<");
const QString ValueMark = QStringLiteral("<<>>");
const QString EndMark = QStringLiteral("<<<<");

QString folded(const QString &section, const QString &key) {
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

QString path(const SettingKey &key) {
    return key.section + QLatin1Char('/') + key.name;
}

// Every key an import may set, by its folded name.
const QHash<QString, SettingKey> &knownKeys() {
    static const QHash<QString, SettingKey> keys = [] {
        QHash<QString, SettingKey> byName;
        for (const SettingKey &key : SettingRegistry::all())
            byName.insert(folded(key.section, key.name), key);
        return byName;
    }();
    return keys;
}

// The text from `at` to the next `mark` before `end`, with `at` moved past the mark; none when
// no mark follows.
std::optional<QString> upTo(QStringView text, const QString &mark, qsizetype &at, qsizetype end) {
    const qsizetype found = text.sliced(0, end).indexOf(mark, at);
    if (found < 0)
        return std::nullopt;
    const QString part = text.mid(at, found - at).toString();
    at = found + mark.size();
    return part;
}

// Whether the line from `at` begins a setting of a known key.
bool beginsKnownSetting(QStringView text, qsizetype at) {
    if (!text.mid(at).startsWith(SectionMark))
        return false;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
    if (lineEnd < 0)
        lineEnd = text.size();
    at += SectionMark.size();
    const std::optional<QString> section = upTo(text, KeyMark, at, lineEnd);
    const std::optional<QString> key = section ? upTo(text, ValueMark, at, lineEnd) : std::nullopt;
    return key && knownKey(*section, *key);
}

// Line numbers of positions met in ascending order, counted as the reading goes.
class LineCounter {
public:
    explicit LineCounter(QStringView text)
        : text_(text) {}
    int lineAt(qsizetype at) {
        line_ += int(text_.sliced(counted_, at - counted_).count(QLatin1Char('\n')));
        counted_ = at;
        return line_;
    }

private:
    QStringView text_;
    qsizetype counted_ = 0;
    int line_ = 1;
};

// The settings of the last value for each key.
QHash<QString, QString> lastValues(const QList<Entry> &values) {
    QHash<QString, QString> last;
    for (const Entry &entry : values)
        last.insert(entry.section + QLatin1Char('/') + entry.key, entry.value);
    return last;
}

// What a key holds once the import is done.
QString afterImport(const QHash<QString, QString> &imported, const SettingsStore &store,
                    const SettingKey &key) {
    return imported.value(path(key), store.read(key));
}

bool executable(const QString &exeLink) {
    return SettingsStore::toNumber(exeLink, 0) == 1;
}

// The programs the import brings in: the calculator or a link's program that differs from the
// one the store runs now.
QList<Program> newPrograms(const QList<Entry> &values, const SettingsStore &store) {
    const QHash<QString, QString> imported = lastValues(values);
    QList<Program> programs;
    const TextKey calculator = Setting::Calculator();
    const QString command = afterImport(imported, store, calculator);
    if (!command.trimmed().isEmpty() && command != store.read(calculator))
        programs.append({calculator.name, command, {calculator}});
    for (int slot = Setting::FirstCustomSlot; slot <= Setting::LastCustomSlot; ++slot) {
        const TextKey address = Setting::Custom(slot);
        const NumberKey exeLink = Setting::ExeLink(slot);
        if (!executable(afterImport(imported, store, exeLink)))
            continue;
        const QString linkCommand = afterImport(imported, store, address);
        if (executable(store.read(exeLink)) && linkCommand == store.read(address))
            continue;
        programs.append({afterImport(imported, store, Setting::CustomT(slot)), linkCommand,
                         Setting::customLinkKeys(slot)});
    }
    return programs;
}
} // namespace

QList<QString> sections() {
    return {QString::fromLatin1(Setting::SettingsSection),
            QString::fromLatin1(Setting::ColorsSection)};
}

QList<Entry> storedEntries(const SettingsStore &store) {
    QList<Entry> entries;
    for (const QString &section : sections())
        for (const auto &[key, value] : store.readSection(section))
            entries.append({section, key, value});
    return entries;
}

QString exportText(const QList<Entry> &entries) {
    QString text;
    for (const Entry &entry : entries)
        text += SectionMark + entry.section + KeyMark + entry.key + ValueMark + entry.value +
                EndMark + QStringLiteral("\r\n");
    return text;
}

std::optional<SettingKey> knownKey(const QString &section, const QString &key) {
    const auto found = knownKeys().constFind(folded(section, key));
    if (found == knownKeys().cend())
        return std::nullopt;
    return *found;
}

Parsed parse(const QString &text) {
    Parsed parsed;
    LineCounter lines(text);
    const QStringView view(text);
    // The next end mark from where the reading is; a file whose end marks are all damaged is
    // searched once, not once a line.
    qsizetype endMark = text.indexOf(EndMark);
    for (qsizetype at = text.indexOf(SectionMark); at >= 0; at = text.indexOf(SectionMark, at)) {
        const int line = lines.lineAt(at);
        at += SectionMark.size();
        const std::optional<QString> section = upTo(view, KeyMark, at, text.size());
        const std::optional<QString> key =
            section ? upTo(view, ValueMark, at, text.size()) : std::nullopt;
        if (!key) {
            parsed.complete = false;
            break;
        }
        const qsizetype valueAt = at;
        if (endMark >= 0 && endMark < at)
            endMark = text.indexOf(EndMark, at);
        const qsizetype runEnd = endMark < 0 ? text.size() : endMark;
        // A value never runs into the line of the next known setting: its end mark was damaged.
        qsizetype lineEnd = view.sliced(0, runEnd).indexOf(QLatin1Char('\n'), valueAt);
        while (lineEnd >= 0 && !beginsKnownSetting(view, lineEnd + 1))
            lineEnd = view.sliced(0, runEnd).indexOf(QLatin1Char('\n'), lineEnd + 1);
        if (lineEnd >= 0) {
            const qsizetype valueEnd =
                lineEnd > valueAt && text.at(lineEnd - 1) == QLatin1Char('\r') ? lineEnd - 1
                                                                               : lineEnd;
            parsed.damaged.append({line, {*section, *key, text.mid(valueAt, valueEnd - valueAt)}});
            at = lineEnd + 1;
            continue;
        }
        if (endMark < 0) {
            parsed.complete = false;
            break;
        }
        at = endMark + EndMark.size();
        while (at < text.size() && text.at(at) == QLatin1Char('<'))
            ++at;
        parsed.entries.append({*section, *key, text.mid(valueAt, at - EndMark.size() - valueAt)});
    }
    return parsed;
}

void Plan::leaveProgramsOut() {
    QSet<QString> held;
    for (const Program &program : std::as_const(programs))
        for (const SettingKey &key : program.keys)
            held.insert(path(key));
    values.removeIf([&held](const Entry &entry) {
        return held.contains(entry.section + QLatin1Char('/') + entry.key);
    });
    programsLeftOut = !programs.isEmpty();
    programs.clear();
}

Plan plan(const QString &text, const SettingsStore &store) {
    const Parsed parsed = parse(text);
    Plan plan;
    plan.damaged = parsed.damaged;
    plan.complete = parsed.complete;
    for (const Entry &entry : parsed.entries) {
        const std::optional<SettingKey> key = knownKey(entry.section, entry.key);
        if (!key)
            plan.unused.append({entry, Unused::Reason::UnknownKey});
        else if (entry.value.size() > LongestValue)
            plan.unused.append({entry, Unused::Reason::TooLong});
        else
            plan.values.append({key->section, key->name, entry.value});
    }
    plan.programs = newPrograms(plan.values, store);
    return plan;
}

void importPlan(SettingsStore &store, const Plan &plan) {
    store.write(plan.values);
}

FileText readFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {FileText::Status::Missing, {}, {}};
    if (info.isDir())
        return {FileText::Status::Folder, {}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileText::Status::Unreadable, {}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {FileText::Status::Empty, {}, {}};
    return {FileText::Status::Text, TextCodec::decodeMarked(bytes), {}};
}

bool exportFile(const SettingsStore &store, const QString &path, QString *error) {
    return ReplaceWholeFile(path, TextCodec::encode(exportText(storedEntries(store))), error);
}

} // namespace SettingsTransfer
