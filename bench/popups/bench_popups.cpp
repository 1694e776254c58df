// A page that calls window.open("") hundreds or thousands of times as it loads, then leaves: how
// long it takes to leave, whether any window it opened ran script, and the memory of the process
// tree before, just after, and five seconds after it left.

#include "fixtureserver.h"
#include "popupstorm.h"
#include "processmemory.h"
#include "testmain.h"

#include "web/browser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int LoadWaitMs = 30000;
constexpr int SettleMs = 5000;

/// Runs the event loop until `browser` shows `address` or the limit passes; false on the limit.
bool waitForAddress(Browser &browser, const QString &address) {
    if (browser.currentAddress() == address)
        return true;
    QEventLoop loop;
    QTimer::singleShot(LoadWaitMs, &loop, &QEventLoop::quit);
    QObject::connect(&browser, &Browser::loadEnded, &loop, [&] {
        if (browser.currentAddress() == address)
            loop.quit();
    });
    loop.exec();
    return browser.currentAddress() == address;
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void print(const char *name, int count, double value) {
    std::printf("popups_%d_%s %.1f\n", count, name, value);
    std::fflush(stdout);
}

bool run(FixtureServer &server, int count) {
    Browser browser;
    browser.setTopLevel(true);
    browser.resize(400, 300);
    browser.show();
    browser.navigate(server.base() + "/idle.html");
    if (!waitForAddress(browser, server.base() + "/idle.html"))
        return false;
    settle(1000);
    const double before = double(ProcessMemory::treeKb(getpid()));

    server.clearRequests();
    const QString path = QString("/storm%1.html").arg(count);
    server.setPage(path, TestSupport::popupStorm(count));
    QElapsedTimer clock;
    clock.start();
    browser.navigate(server.base() + path);
    if (!waitForAddress(browser, server.base() + "/after.html"))
        return false;
    print("leave_ms", count, double(clock.elapsed()));
    const double left = double(ProcessMemory::treeKb(getpid()));
    settle(SettleMs);
    const double later = double(ProcessMemory::treeKb(getpid()));
    print("beacons", count, double(server.requestsFor("/beacon").size()));
    print("memory_before_kb", count, before);
    print("memory_on_leaving_kb", count, left);
    print("memory_after_5s_kb", count, later);
    print("memory_after_5s_percent_of_before", count, 100.0 * later / before);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    TestSupport::prepareWebApplication();
    QApplication app(argc, argv);
    int result = 0;
    {
        FixtureServer server;
        if (!server.start())
            return 1;
        server.setPage("/idle.html", "<html><body><p>Idle</p></body></html>");
        server.setPage("/after.html", "<html><body><p>After</p></body></html>");
        for (int count : {300, 2000})
            if (!run(server, count))
                result = 1;
    }
    TestSupport::releaseWebProfile();
    return result;
}
