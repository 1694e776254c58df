#include "web/navhistory.h"

#include "base/settingsstore.h"
#include "web/webkeys.h"

QStringList NavHistory::load(const SettingsStore &store) {
    QStringList entries;
    for (int n = 1; n <= Size; ++n) {
        const QString entry = store.text(Setting::NAV(n));
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

void NavHistory::save(SettingsStore &store, const QString &typed, const QStringList &earlier) {
    store.setText(Setting::NAV(1), typed);
    for (int k = 0; k < earlier.size(); ++k)
        store.setText(Setting::NAV(k + 2), earlier.at(k));
}

QString NavHistory::expandSiteName(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains('.'))
        return trimmed;
    return "www." + trimmed + ".com";
}
