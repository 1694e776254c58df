// The program's own work for a click on a ticker link: from lbllink_Click to the address handed
// to the browser, and from the click to the browser's navigation policy (which adds the web
// engine's round trip). Every navigation is cancelled there, so nothing is loaded.

#include "linkpanelfixture.h"
#include "testmain.h"

#include "base/settingsstore.h"
#include "links/linkcatalogue.h"
#include "web/navigationhook.h"
#include "web/navigationpolicy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Rounds = 5;
constexpr int WaitMs = 10000;

struct Figures {
    QList<double> ownWork;
    QList<double> toNavigation;
};

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double worst(const QList<double> &values) {
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

void print(const char *kind, const Figures &figures) {
    std::printf("dispatch_%s_own_work_median_ms %.3f\n", kind, median(figures.ownWork));
    std::printf("dispatch_%s_own_work_max_ms %.3f\n", kind, worst(figures.ownWork));
    std::printf("dispatch_%s_to_before_navigate_median_ms %.3f\n", kind,
                median(figures.toNavigation));
}

/// Points every host at a closed local port, in case the engine connects before it asks.
QByteArray closedHosts() {
    QString json =
        R"({"QuoteServiceBase": "http://127.0.0.1:9", "ChartImageBase": "http://127.0.0.1:9",
        "IntradayChartBase": "http://127.0.0.1:9", "PortalLogoBase": "http://127.0.0.1:9")";
    for (const LinkEntry *entry : LinkCatalogue::instance().entries())
        json += QString(R"(, "LinkHost.%1": "127.0.0.1:9")").arg(entry->index);
    return (json + "}").toUtf8();
}

/// Runs the panel's own hook, tells when it was asked and cancels the navigation.
class CancellingPolicy : public NavigationPolicy {
public:
    explicit CancellingPolicy(NavigationPolicy &hook)
        : hook(hook) {}
    bool allowNavigation(Browser &browser, const QString &address) override {
        hook.allowNavigation(browser, address);
        asked();
        return false;
    }

    NavigationPolicy &hook;
    std::function<void()> asked;
};

} // namespace

int main(int argc, char **argv) {
    TestSupport::prepareWebApplication();
    QApplication app(argc, argv);
    TestSupport::writeSitesJson(closedHosts());
    settings().setText(Setting::FRT(), "Done");
    settings().setText(Setting::RBRT(), "Done");

    Figures tickerPages, chartPages, all;
    {
        LinkPanelFixture panel;
        panel.txtStock->setText("msft");
        Browser *tab = panel.tabs.currentBrowser();
        QElapsedTimer clock;
        double reached = -1;
        QEventLoop *waiting = nullptr;
        CancellingPolicy policy(*panel.area->hook());
        policy.asked = [&] {
            reached = clock.nsecsElapsed() / 1e6;
            if (waiting)
                waiting->quit();
        };
        tab->setNavigationPolicy(&policy);

        for (const LinkEntry *entry : LinkCatalogue::instance().entries()) {
            if (!LinkCatalogue::isTickerLink(entry->index))
                continue;
            Figures *kind = entry->kind == LinkKind::TickerPage  ? &tickerPages
                            : entry->kind == LinkKind::ChartPage ? &chartPages
                                                                 : nullptr;
            if (!kind)
                continue; // menus and the company-site search navigate nothing of their own
            for (int round = 0; round < Rounds; ++round) {
                reached = -1;
                clock.start();
                panel.dispatcher.lbllink_Click(entry->index);
                const double own = clock.nsecsElapsed() / 1e6;
                if (reached < 0) {
                    QEventLoop wait;
                    waiting = &wait;
                    QTimer::singleShot(WaitMs, &wait, &QEventLoop::quit);
                    wait.exec();
                    waiting = nullptr;
                }
                tab->waitUntilComplete(WaitMs);
                for (Figures *figures : {kind, &all}) {
                    figures->ownWork << own;
                    if (reached >= 0)
                        figures->toNavigation << reached;
                }
            }
        }
    }
    print("ticker_page", tickerPages);
    print("chart_page", chartPages);
    print("all_ticker_links", all);
    std::printf("dispatch_target_own_work_ms 5\n");
    TestSupport::releaseWebProfile();
    return median(all.ownWork) < 5 ? 0 : 1;
}
