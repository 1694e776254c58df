#include "app/updatecheck.h"

#include "base/settingsstore.h"

namespace {
const QString Marker = QStringLiteral("LASTUPD:");
}

UpdateCheck::UpdateCheck(SettingsStore &store, QDate today)
    : store_(store)
    , today_(today) {}

QString UpdateCheck::dateText(QDate date) {
    return SettingText::of(date);
}

void UpdateCheck::fetchNotice(const QString &primaryBase, const QString &fallbackBase,
                              const Fetch &fetch) {
    QString last = store_.text(Setting::LastUpd());
    if (last.isEmpty())
        last = dateText(today_.addDays(-1));
    const QString storedNotice = Marker + store_.text(Setting::LastUpdated());
    if (SettingText::toDate(last) == today_) {
        notice_ = storedNotice;
        return;
    }
    fetched_ = true;
    notice_ = fetch(primaryBase + "upd.html");
    if (notice_.contains(Marker))
        return;
    usedFallback_ = true;
    notice_ = fetch(fallbackBase + "upd.html");
    if (notice_.isEmpty())
        notice_ = storedNotice;
}

QString UpdateCheck::apply() {
    QString suffix;
    const int at = notice_.indexOf(Marker);
    if (at >= 0) {
        const QString posted = notice_.mid(at + Marker.size(), 8);
        suffix = " - ( Last update file posted " + posted + " )";
        store_.setText(Setting::LastUpdated(), posted);
    }
    store_.setText(Setting::LastUpd(), dateText(today_));
    return suffix;
}
