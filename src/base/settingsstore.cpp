#include "base/settingsstore.h"

#include "base/apppaths.h"

#include <QFileInfo>
#include <cmath>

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
} // namespace

SettingsStore::SettingsStore(const QString &iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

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
    const QString path = section + '/' + key;
    if (!settings_->contains(path))
        return defaultValue;
    return variantText(settings_->value(path));
}

void SettingsStore::write(const QString &section, const QString &key, const QString &value) {
    settings_->setValue(section + '/' + key, value);
    settings_->sync();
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

int SettingsStore::number(const NumberKey &key) const {
    const double value = real(key);
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return key.defaultValue;
    return qRound(value);
}

void SettingsStore::setText(const TextKey &key, const QString &value) {
    write(key, value);
}

void SettingsStore::setFlag(const FlagKey &key, bool value) {
    write(key, SettingText::of(value));
}

void SettingsStore::setNumber(const NumberKey &key, double value) {
    write(key, QString::number(value, 'f', QLocale::FloatingPointShortest));
}

bool SettingsStore::isWritable() const {
    return settings_->status() == QSettings::NoError && settings_->isWritable();
}

QString SettingsStore::fileName() const {
    return settings_->fileName();
}
