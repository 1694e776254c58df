#include "links/customlink.h"

#include "base/settingsstore.h"
#include "colours/colourkeys.h"
#include "links/linkaddress.h"

namespace {
constexpr qint32 NearBlack = 65793; // red, green and blue 1 each
}

CustomLink CustomLink::load(int slot) {
    const SettingsStore &store = settings();
    CustomLink link;
    link.address = store.text(Setting::Custom(slot));
    link.title = store.text(Setting::CustomT(slot));
    link.fore = store.number(Setting::CustomF(slot));
    link.back = store.number(Setting::CustomB(slot));
    link.broker = store.number(Setting::Broker(slot)) == 1;
    link.newWindow = store.number(Setting::EWin(slot)) == 1;
    link.executable = store.number(Setting::ExeLink(slot)) == 1;
    return link;
}

void CustomLink::store(int slot) const {
    const auto number = [](const NumberKey &key, double value) {
        return StoredSetting::of(key, SettingsStore::numberText(value));
    };
    // One write of the seven values: each sync rewrites the whole settings file.
    settings().write(QList<StoredSetting>{
        StoredSetting::of(Setting::Custom(slot), address),
        StoredSetting::of(Setting::CustomT(slot), title),
        number(Setting::CustomF(slot), fore),
        number(Setting::CustomB(slot), back),
        number(Setting::Broker(slot), broker ? 1 : 0),
        number(Setting::EWin(slot), newWindow ? 1 : 0),
        number(Setting::ExeLink(slot), executable ? 1 : 0),
    });
}

QString CustomLink::emptyTitle() {
    return Setting::CustomT(0).defaultValue;
}

CustomLink CustomLink::emptied() {
    const QString group = QStringLiteral("CUST");
    CustomLink link;
    link.title = emptyTitle();
    link.fore = settings().number(Setting::ColorFore(group));
    link.back = settings().number(Setting::ColorBack(group));
    return link;
}

qint32 CustomLink::storedColor(qint32 value) {
    return value == 0 ? NearBlack : value;
}

bool CustomLink::isMultiLink() const {
    return address.contains(QLatin1String("MULTILINK:"));
}

bool CustomLink::needsTicker() const {
    return address.contains(QLatin1String("CASETICK"));
}

QString CustomLink::addressFor(const TickerValues &ticker) const {
    QString opened = address;
    opened.replace(QLatin1String("LCASETICK"), ticker.lower);
    opened.replace(QLatin1String("UCASETICK"), ticker.upper);
    return opened;
}

bool CustomLink::opensInTab() const {
    // The spelling without the colon is what the collection looks for.
    return !address.contains(QLatin1String("MULTILINK")) && !broker && !newWindow && !executable;
}
