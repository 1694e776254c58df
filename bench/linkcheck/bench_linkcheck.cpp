// A link check of 700 addresses on eight local hosts, each answering after 50 ms: the run
// against the ideal of 700 / 8 requests at once x 50 ms.

#include "fixtureserver.h"
#include "testmain.h"

#include "tools/linkchecker.h"

#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char **argv) {
    TestSupport::prepareEnvironment();
    QCoreApplication app(argc, argv);
    TestSupport::freshHome();
    constexpr int Addresses = 700;
    constexpr int Hosts = 8;
    constexpr int AnswerMs = 50;

    std::vector<std::unique_ptr<FixtureServer>> servers;
    FixtureServer::Page page;
    page.body = "<html><body>late</body></html>";
    page.delayMs = AnswerMs;
    // Every server must be listening before its address is used below, so one that fails to start
    // ends the run with 1.
    for (int h = 0; h < Hosts; ++h) {
        servers.push_back(std::make_unique<FixtureServer>());
        if (!servers.back()->start())
            return 1;
        servers.back()->setPage("/page", page);
    }
    QStringList addresses;
    // The remainder deals the addresses out in turn, so four hosts get 88 and four get 87; the n
    // value keeps all 700 distinct.
    for (int i = 0; i < Addresses; ++i)
        addresses << servers[i % Hosts]->hostPort() + "/page?n=" + QString::number(i);

    LinkChecker checker;
    int works = 0;
    // Connected before check() so that no result goes uncounted; the comparison adds 1 or 0.
    QObject::connect(&checker, &LinkChecker::checked, &app, [&works](int, const LinkResult &result) {
        works += result.verdict == LinkVerdict::Works;
    });
    QObject::connect(&checker, &LinkChecker::finished, &app, &QCoreApplication::quit);
    QElapsedTimer clock;
    clock.start();
    checker.check(addresses);
    app.exec();
    const double seconds = clock.elapsed() / 1000.0;
    // The cast keeps the fraction: with eight at once, 87.5 rounds of 50 ms make 4.375 s, where
    // integer division would give 4.35.
    const double ideal = double(Addresses) / LinkChecker::MostAtOnce * AnswerMs / 1000.0;
    std::printf("link check of %d addresses: %.2f s (ideal %.2f s), ratio %.2f\n", Addresses,
                seconds, ideal, seconds / ideal);
    std::printf("addresses that work: %d of %d\n", works, Addresses);
    // Only the count decides the exit code; a slow run still returns 0.
    return works == Addresses ? 0 : 1;
}
