#include "base/settingsstore.h"

#include "base/apppaths.h"
#include "base/damagedcopy.h"
#include "base/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <optional>

namespace {
std::unique_ptr<SettingsStore> &programStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

QString variantText(const QVariant &value) {
    // An unquoted value with commas in a hand-edited file parses as a list; keep its text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',');
    return value.toString();
}

// Decimal text only: "nan" and "inf" parse as doubles but are no stored number.
double decimal(const QString &text, bool *ok) {
    const double value = text.trimmed().toDouble(ok);
    *ok = *ok && std::isfinite(value);
    return *ok ? value : 0;
}

// A writer killed between creating its lock file and writing its owner into it leaves the lock
// empty, and every later write would wait half a minute for it to turn stale. The same holds for
// the lock that guards the removal of a stale lock (".lock.rmlock"), and for the one guarding
// that in turn: a chain of kills leaves any depth. An owner writes itself in at once, so an empty
// lock found when the store opens belongs to nobody.
void removeAbandonedLocks(const QString &path) {
    const QFileInfo settingsFile(path);
    const QString lockName = settingsFile.fileName() + QLatin1String(".lock");
    const QLatin1String removalLock(".rmlock");
    QDir folder = settingsFile.absoluteDir();
    const QStringList locks = folder.entryList({lockName + QLatin1Char('*')}, QDir::Files);
    for (const QString &name : locks) {
        QStringView removalLocks = QStringView(name).sliced(lockName.size());
        while (removalLocks.startsWith(removalLock))
            removalLocks = removalLocks.sliced(removalLock.size());
        if (removalLocks.isEmpty() && QFileInfo(folder.filePath(name)).size() == 0)
            folder.remove(name);
    }
}

std::unique_ptr<QSettings> openIni(const QString &path) {
    removeAbandonedLocks(path);
    auto ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Reads the file now, so that its status tells at once whether it could be read.
    (void)ini->allKeys();
    return ini;
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's text in the form the store reads: UTF-8 with no byte-order mark and no NUL. UTF-16
// and UTF-32 are known by their mark; text that is not UTF-8 is taken as Latin-1.
QByteArray readableText(const QByteArray &bytes) {
    QString text = TextCodec::decodeMarked(bytes);
    text.remove(QChar(0));
    return text.toUtf8();
}

// What the INI reader takes from `text`; none when it cannot be handed over. It reads files only,
// hence the temporary one.
std::optional<QVariantMap> iniValues(const QByteArray &text) {
    QTemporaryFile file;
    if (!file.open() || file.write(text) != text.size() || !file.flush())
        return std::nullopt;
    const QSettings ini(file.fileName(), QSettings::IniFormat);
    QVariantMap values;
    const QStringList keys = ini.allKeys();
    for (const QString &key : keys)
        values.insert(key, ini.value(key));
    return values;
}
} // namespace

SettingsStore::SettingsStore(const QString &iniPath)
    : settings_(openIni(iniPath)) {
    const QByteArray bytes = fileBytes(iniPath);
    const QByteArray readable = readableText(bytes);
    if (readable == bytes && settings_->status() != QSettings::FormatError)
        return;
    damaged_ = true;
    damagedCopy_ = KeepDamagedCopy(iniPath, QDateTime::currentDateTime());
    // Without a copy the store leaves the file as it is. Later writes replace the file through a
    // side file beside it, which a folder that took no copy refuses as well.
    if (!damagedCopy_.isEmpty())
        rewriteReadable(readable);
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::rewriteReadable(const QByteArray &readable) {
    const std::optional<QVariantMap> values = iniValues(readable);
    if (!values)
        return;
    settings_->clear();
    for (auto it = values->cbegin(); it != values->cend(); ++it)
        settings_->setValue(it.key(), it.value());
    settings_->sync();
    // A fresh reader of the rewritten file: the old one keeps the read error as its status.
    settings_ = openIni(settings_->fileName());
}

SettingsStore &SettingsStore::instance() {
    auto &store = programStore();
    if (!store)
        store = std::make_unique<SettingsStore>(AppPaths::settingsFile());
    return *store;
}

void SettingsStore::resetInstance() {
    programStore().reset();
}

QString SettingsStore::read(const QString &section, const QString &key,
                            const QString &defaultValue) const {
    const QString path = SettingKey::pathOf(section, key);
    if (!settings_->contains(path))
        return defaultValue;
    return variantText(settings_->value(path));
}

bool SettingsStore::change(const QString &section, const QString &key, const QString &value) {
    const QString path = SettingKey::pathOf(section, key);
    // Each sync rewrites the whole file; start-up stores several values unchanged.
    if (settings_->contains(path) && variantText(settings_->value(path)) == value)
        return false;
    settings_->setValue(path, value);
    return true;
}

void SettingsStore::write(const QString &section, const QString &key, const QString &value) {
    write(QList<StoredSetting>{{section, key, value}});
}

void SettingsStore::write(const QList<StoredSetting> &values) {
    QStringList changedKeys;
    for (const StoredSetting &setting : values)
        if (change(setting.section, setting.key, setting.value))
            changedKeys << SettingKey::pathOf(setting.section, setting.key);
    if (changedKeys.isEmpty())
        return;
    settings_->sync();
    // Each key once, however often the batch wrote it.
    changedKeys.removeDuplicates();
    for (const QString &key : std::as_const(changedKeys))
        emit changed(key);
}

QString SettingsStore::read(const SettingKey &key) const {
    return read(key.section, key.name, key.defaultText);
}

void SettingsStore::write(const SettingKey &key, const QString &value) {
    write(key.section, key.name, value);
}

QList<QPair<QString, QString>> SettingsStore::readSection(const QString &section) const {
    QList<QPair<QString, QString>> pairs;
    settings_->beginGroup(section);
    const QStringList keys = settings_->childKeys();
    for (const QString &key : keys)
        pairs.append({key, variantText(settings_->value(key))});
    settings_->endGroup();
    return pairs;
}

QString SettingsStore::text(const TextKey &key) const {
    return read(key);
}

bool SettingsStore::toFlag(const QString &text, bool *ok) {
    const QString word = text.trimmed();
    *ok = true;
    if (word.compare("True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare("False", Qt::CaseInsensitive) == 0)
        return false;
    return decimal(word, ok) != 0;
}

bool SettingsStore::flag(const FlagKey &key) const {
    bool ok = false;
    const bool value = toFlag(read(key), &ok);
    return ok ? value : key.defaultValue;
}

double SettingsStore::real(const NumberKey &key) const {
    bool ok = false;
    const double value = decimal(read(key), &ok);
    return ok ? value : key.defaultValue;
}

int SettingsStore::toNumber(const QString &text, int defaultValue) {
    bool ok = false;
    const double value = decimal(text, &ok);
    if (!ok || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return defaultValue;
    return qRound(value);
}

int SettingsStore::number(const NumberKey &key) const {
    return toNumber(read(key), key.defaultValue);
}

void SettingsStore::setText(const TextKey &key, const QString &value) {
    write(key, value);
}

void SettingsStore::setFlag(const FlagKey &key, bool value) {
    write(key, SettingText::of(value));
}

QString SettingsStore::numberText(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void SettingsStore::setNumber(const NumberKey &key, double value) {
    write(key, numberText(value));
}

bool SettingsStore::isWritable() const {
    // A read error (a damaged file, handled at opening) is not a write failure.
    return settings_->status() != QSettings::AccessError && settings_->isWritable();
}

QString SettingsStore::fileName() const {
    return settings_->fileName();
}
