#pragma once

#include "web/sessionstate.h"

/// The navigation events of the session crash test: event n settles one tab on a page of its
/// own, moves the front and opens, moves or closes wizards, so that the state after event n is
/// a function of n alone and tells n apart from every other.
namespace SessionScript {

inline SessionState after(int event) {
    SessionState state;
    for (int tab = 0; tab < SessionState::TabCount; ++tab) {
        // The last event that settled this tab.
        const int settled = event - ((event - tab) % SessionState::TabCount + SessionState::TabCount) %
                                        SessionState::TabCount;
        state.tabs[tab].address =
            settled < 0 ? QString() : QString("http://127.0.0.1:9/tab%1/page%2").arg(tab).arg(settled);
    }
    const bool brokerFront = event % 7 == 3;
    state.tabs[(event / 5) % SessionState::TabCount].front = !brokerFront;
    state.broker = {QString("https://127.0.0.1:9/broker?event=%1").arg(event), brokerFront};
    for (int wizard = 0; wizard < event % 3; ++wizard)
        state.wizards << WizardSession{QString("http://127.0.0.1:9/wizard%1?e=%2").arg(wizard).arg(event),
                                       QString("MSFT - Watch Wizard %1").arg(wizard),
                                       30 + event % 60,
                                       QRect(100 + event % 40 * 15, 200, 6000, 4000 + wizard * 15)};
    return state;
}

} // namespace SessionScript
