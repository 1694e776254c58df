#include "tools/settingstransfer.h"

#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "base/textcodec.h"
#include "colours/colourkeys.h"

#include <QSaveFile>
#include <optional>

namespace SettingsTransfer {

namespace {
const QString SectionMark = QStringLiteral(">>>>");
const QString KeyMark = QStringLiteral(">><<");
const QString ValueMark = QStringLiteral("<<>>");
const QString EndMark = QStringLiteral("<<<<");

// The text from `at` to the next `mark`, with `at` moved past the mark; none when no mark
// follows.
std::optional<QString> upTo(const QString &text, const QString &mark, qsizetype &at) {
    const qsizetype end = text.indexOf(mark, at);
    if (end < 0)
        return std::nullopt;
    const QString part = text.mid(at, end - at);
    at = end + mark.size();
    return part;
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

Parsed parse(const QString &text) {
    Parsed parsed;
    for (qsizetype at = text.indexOf(SectionMark); at >= 0; at = text.indexOf(SectionMark, at)) {
        at += SectionMark.size();
        const std::optional<QString> section = upTo(text, KeyMark, at);
        const std::optional<QString> key = section ? upTo(text, ValueMark, at) : std::nullopt;
        std::optional<QString> value = key ? upTo(text, EndMark, at) : std::nullopt;
        if (!value) {
            parsed.complete = false;
            break;
        }
        while (at < text.size() && text.at(at) == QLatin1Char('<'))
            *value += text.at(at++);
        parsed.entries.append({*section, *key, *value});
    }
    return parsed;
}

bool importable(const Entry &entry) {
    return sections().contains(entry.section) && !entry.key.isEmpty() &&
           !entry.key.contains(QLatin1Char('/')) && !entry.key.contains(QLatin1Char('\\'));
}

Imported importText(SettingsStore &store, const QString &text) {
    const Parsed parsed = parse(text);
    Imported imported;
    imported.complete = parsed.complete;
    for (const Entry &entry : parsed.entries) {
        if (!importable(entry))
            continue;
        store.write(entry.section, entry.key, entry.value);
        ++imported.stored;
    }
    return imported;
}

bool exportFile(const SettingsStore &store, const QString &path, QString *error) {
    const QByteArray bytes = TextCodec::encode(exportText(storedEntries(store)));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace SettingsTransfer
