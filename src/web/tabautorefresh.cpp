#include "web/tabautorefresh.h"

#include "base/settingsstore.h"
#include "web/webkeys.h"

TabAutoRefresh::TabAutoRefresh(int tabCount, QObject *parent)
    : QObject(parent)
    , Timer3(this)
    , flags_(tabCount, false) {
    Timer3.setObjectName("Timer3");
    Timer3.setInterval(IntervalMs);
    connect(&Timer3, &QTimer::timeout, this, &TabAutoRefresh::Timer3_Timer);
}

void TabAutoRefresh::load() {
    for (int tab = 0; tab < flags_.size(); ++tab) {
        flags_[tab] = settings().flag(Setting::AutoRefresh(tab));
        if (flags_[tab])
            enableTimer();
    }
}

void TabAutoRefresh::setOn(int tab, bool on) {
    if (tab < 0 || tab >= flags_.size())
        return;
    settings().setFlag(Setting::AutoRefresh(tab), on);
    flags_[tab] = on;
    if (on)
        enableTimer();
}

void TabAutoRefresh::enableTimer() {
    // Enabling a running timer must not restart its minute.
    if (!Timer3.isActive())
        Timer3.start();
}

void TabAutoRefresh::Timer3_Timer() {
    if (++counter_ < TicksPerRefresh)
        return;
    counter_ = 0;
    bool any = false;
    for (int tab = 0; tab < flags_.size(); ++tab) {
        if (!flags_[tab])
            continue;
        any = true;
        emit refreshDue(tab);
    }
    if (!any)
        Timer3.stop();
}
