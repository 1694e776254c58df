#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace TestSupport {

/// Acts on the popup menu or modal dialog that the next step opens, inside its own event loop:
/// `act` is tried every few milliseconds until it returns true (it found what it acts on) or
/// the wait is over.
inline void whenOpen(std::function<bool()> act, int timeoutMs = 20000) {
    auto *poll = new QTimer;
    poll->setInterval(10);
    auto *since = new QElapsedTimer;
    since->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, since, act, timeoutMs] {
        if (act() || since->hasExpired(timeoutMs)) {
            delete since;
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

} // namespace TestSupport
