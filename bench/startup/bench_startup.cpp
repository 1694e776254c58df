// Start-up time: from process start to the first page request that reaches a local server, for
// the real program (a later start on its own pages, the market-indices page of a local quote
// service in the current tab) and for a bare web view program loading the same page. The two
// start by turns; the figures are the medians and their ratio. The program also starts with a
// session file of a run that ended cleanly, which it reads at every start.

#include "fixtureserver.h"
#include "testmain.h"

#include "base/apppaths.h"
#include "base/settingsstore.h"
#include "web/sessionfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int Runs = 7;
constexpr int WaitMs = 30000;
const QString BareMode = QStringLiteral("--bare");
/// The page the program's current tab opens on a later start.
const QString IndexPath = QStringLiteral("/q");
const QString TabQueryEnd = QStringLiteral("&d=t");

int runBare(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    view.resize(860, 650);
    view.show();
    view.load(QUrl(QString::fromLocal8Bit(argv[2])));
    return QApplication::exec();
}

/// Starts `program` and returns the milliseconds until the server sees its first page
/// request; -1 when none comes. The program is ended then.
double timeToFirstRequest(FixtureServer &server, const QString &program,
                          const QStringList &arguments) {
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    const auto seen = QObject::connect(&server, &FixtureServer::requestReceived, &loop,
                                       [&](const FixtureServer::Request &request) {
                                           // The tab's page, not the index bar's fetch.
                                           if (request.path == IndexPath &&
                                               request.query.endsWith(TabQueryEnd) && elapsed < 0) {
                                               elapsed = clock.nsecsElapsed() / 1e6;
                                               loop.quit();
                                           }
                                       });
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A group of its own, so the web engine's helpers end with it rather than linger into the
    // next run.
    child.setChildProcessModifier([] { ::setpgid(0, 0); });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(WaitMs, &loop, &QEventLoop::quit);
    clock.start();
    child.start(program, arguments);
    loop.exec();
    QObject::disconnect(seen);
    const pid_t group = static_cast<pid_t>(child.processId());
    if (group > 0) {
        ::kill(-group, SIGTERM);
        child.waitForFinished(10000);
        // Helpers that outlive the program, and a program that would not end.
        ::kill(-group, SIGKILL);
        child.waitForFinished(10000);
    }
    return elapsed;
}

/// A session of five tabs, the broker and two Watch Wizards, ended cleanly, or no session file.
void placeSessionFile(bool present) {
    const QString path = AppPaths::programFile(SessionFile::FileName);
    QFile::remove(path);
    if (!present)
        return;
    SessionState session;
    for (int tab = 0; tab < SessionState::TabCount; ++tab)
        session.tabs[tab].address = QString("https://example.com/research/page%1?s=MSFT").arg(tab);
    session.tabs[0].front = true;
    session.broker.address = "https://broker.example.com/account";
    for (int wizard = 0; wizard < 2; ++wizard)
        session.wizards << WizardSession{"https://example.com/q?s=IBM", "IBM - Watch Wizard", 60,
                                         QRect(750, 750 + wizard * 300, 6000, 4500)};
    session.ended = true;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(session.toJson());
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && argv[1] == BareMode)
        return runBare(argc, argv);

    TestSupport::prepareEnvironment();
    QCoreApplication app(argc, argv);
    app.setApplicationName("Tallyglass");
    FixtureServer server;
    if (!server.start())
        return 1;
    server.setPage(IndexPath, "<html><head><title>Indices</title></head><body><table>"
                              "<tr><td>NYSE</td><td>17,412.06</td></tr>"
                              "<tr><td>DJIA</td><td>38,904.04</td></tr></table></body></html>");

    // A later start: the first start is done, its own pages are the shipped ones and the quote
    // service is the local server. The unmeasured first round makes the web profile and reads
    // the update notice of the day, as a real first start of the day would.
    TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server.base()));
    settings().setText(Setting::First(), "OK");
    const QString program = QStringLiteral(PROGRAM_FILE);
    const QString self = QCoreApplication::applicationFilePath();
    const QString page = server.base() + IndexPath + "?s=%5Enya+%5Edji&d=t";

    QList<double> programTimes;
    QList<double> sessionTimes;
    QList<double> bareTimes;
    for (int round = 0; round <= Runs; ++round) {
        // A killed run may leave a session file; each start finds the one it is timed with.
        // The two take turns at going first, so neither gains from the order.
        double programMs = -1;
        double sessionMs = -1;
        for (const bool withSession : {round % 2 == 0, round % 2 != 0}) {
            placeSessionFile(withSession);
            (withSession ? sessionMs : programMs) = timeToFirstRequest(server, program, {});
        }
        const double bareMs = timeToFirstRequest(server, self, {BareMode, page});
        if (programMs < 0 || sessionMs < 0 || bareMs < 0) {
            std::printf("startup_failed_round %d\n", round);
            return 1;
        }
        if (round > 0) {
            programTimes << programMs;
            sessionTimes << sessionMs;
            bareTimes << bareMs;
        }
    }
    const double programMedian = median(programTimes);
    const double bareMedian = median(bareTimes);
    std::printf("startup_program_median_ms %.1f\n", programMedian);
    std::printf("startup_program_with_session_file_median_ms %.1f\n", median(sessionTimes));
    std::printf("startup_bare_webview_median_ms %.1f\n", bareMedian);
    std::printf("startup_ratio_program_to_bare %.2f\n", programMedian / bareMedian);
    std::printf("startup_ratio_with_session_file_to_without %.2f\n",
                median(sessionTimes) / programMedian);
    return 0;
}
