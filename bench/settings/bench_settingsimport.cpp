// Importing a settings export file of 20,000 entries (every key of the program over and over,
// each with a value of its own), against the same entries written and synced one by one, as a
// reference run on 2,000 of them.

#include "base/settingsstore.h"
#include "tools/settingregistry.h"
#include "tools/settingstransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QList<SettingsTransfer::Entry> entries(int count) {
    QList<SettingKey> keys = SettingRegistry::all();
    // No programs, so nothing is asked.
    keys.removeIf([](const SettingKey &key) {
        return key.name == Setting::Calculator().name || key.name.startsWith("ExeLink");
    });
    QList<SettingsTransfer::Entry> list;
    for (int n = 0; n < count; ++n) {
        const SettingKey &key = keys.at(n % keys.size());
        list.append({key.section, key.name, QString::number(n)});
    }
    return list;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;

    constexpr int Imported = 20000;
    const QString text = SettingsTransfer::exportText(entries(Imported));
    QElapsedTimer timer;
    timer.start();
    {
        SettingsStore store(home.filePath("import.ini"));
        const SettingsTransfer::Plan plan = SettingsTransfer::plan(text, store);
        if (!plan.programs.isEmpty() || plan.values.size() != Imported)
            return 1;
        SettingsTransfer::importPlan(store, plan);
    }
    const double importMs = timer.nsecsElapsed() / 1e6;
    std::printf("import_20000_keys_ms %.1f\n", importMs);

    constexpr int Reference = 2000;
    timer.restart();
    {
        SettingsStore store(home.filePath("reference.ini"));
        for (const SettingsTransfer::Entry &entry : entries(Reference))
            store.write(entry.section, entry.key, entry.value);
    }
    const double referenceMs = timer.nsecsElapsed() / 1e6;
    std::printf("reference_2000_keys_synced_each_ms %.1f\n", referenceMs);
    std::printf("per_key_speedup %.1f\n", (referenceMs / Reference) / (importMs / Imported));
    return 0;
}
