// The settings store on a hand-edited or imported INI file. The first line of the input is a
// value to store; the rest is the file. Opening and reading change the file only after a copy of
// it as it was is kept beside it ("<file>.damaged-..."); the typed readers give
// a flag written True or False and a whole number written in decimals as written; storing one
// value leaves every other value of the program's sections as it read before, in this run and
// the next.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliokeys.h"
#include "web/webkeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace {

using Values = QMap<QString, QString>;

const char *const Sections[] = {Setting::SettingsSection, "Colors", "frmMain", "frmWiz"};

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every value of the program's sections, by section and key.
Values everything(const SettingsStore &store) {
    Values values;
    for (const char *section : Sections)
        for (const auto &pair : store.readSection(section))
            values.insert(QString::fromLatin1(section) + '/' + pair.first, pair.second);
    return values;
}

// True when the file still holds `bytes`, or a copy beside it does.
bool keptAsItWas(const QString &path, const QByteArray &bytes) {
    if (fileBytes(path) == bytes)
        return true;
    const QFileInfo info(path);
    const QDir folder = info.dir();
    for (const QString &copy : folder.entryList({info.fileName() + ".damaged-*"}, QDir::Files))
        if (fileBytes(folder.filePath(copy)) == bytes)
            return true;
    return false;
}

template <typename Key> QString raw(const SettingsStore &store, const Key &key) {
    return store.read(key.section, key.name, QString());
}

template <typename Key> void checkFlag(const SettingsStore &store, const Key &key) {
    const QString word = raw(store, key).trimmed().toLower();
    const bool value = store.flag(key);
    if (word == "true" || word == "false")
        FUZZ_CHECK(value == (word == "true"), key.name + " = " + FuzzSupport::shown(word));
}

template <typename Key> void checkNumber(const SettingsStore &store, const Key &key) {
    static const QRegularExpression Whole(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString text = raw(store, key).trimmed();
    const int value = store.number(key);
    store.real(key);
    if (Whole.match(text).hasMatch())
        FUZZ_CHECK(value == text.toInt(), key.name + " = " + FuzzSupport::shown(text) +
                                              " read as " + QString::number(value));
}

void readTyped(const SettingsStore &store) {
    checkFlag(store, Setting::FontBold());
    checkFlag(store, Setting::PortLabels());
    checkFlag(store, Setting::AutoRefresh(0));
    checkFlag(store, Setting::ActiveEdge());
    checkNumber(store, Setting::FontSize());
    checkNumber(store, Setting::TabLoc());
    checkNumber(store, Setting::MinPortSize());
    checkNumber(store, Setting::WindowTop("frmMain"));
    checkNumber(store, Setting::WindowWidth("frmWiz"));
    store.text(Setting::Stocks(1));
    store.text(Setting::LastUpd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const QString value = input.field();
    const QByteArray bytes = input.rest();
    // A new name each time: QSettings keeps parsed files by name.
    static int run = 0;
    const QString path = AppPaths::programFile(QStringLiteral("fuzz%1.ini").arg(++run));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(bytes);
    }

    Values before;
    {
        SettingsStore store(path);
        readTyped(store);
        before = everything(store);
        FUZZ_CHECK(keptAsItWas(path, bytes), QStringLiteral("the file changed with no copy kept"));

        const auto key = Setting::PortName(1);
        store.setText(key, value);
        FUZZ_CHECK(store.text(key) == value, "stored " + FuzzSupport::shown(value) + ", read " +
                                                 FuzzSupport::shown(store.text(key)));
        before.insert(key.section + '/' + key.name, value);
        const Values after = everything(store);
        FUZZ_CHECK(after == before, "storing " + FuzzSupport::shown(value) + " changed others");
    }
    SettingsStore restarted(path);
    FUZZ_CHECK(everything(restarted) == before, "the next run reads other values");
    FuzzSupport::removeWithCopies(path);
    return 0;
}
