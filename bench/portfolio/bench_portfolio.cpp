// Entering 500 tickers into one portfolio, switching between two 500-ticker portfolios and
// storing a 500-ticker list. Entering is printed as wall time and as the program's CPU time
// apart: most of its wall time is the disk syncing each store.

#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/stockcolumnwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

QString ticker(int seed) {
    // Letters spread over the alphabet so inserts land all over the list.
    QString text;
    for (int value = seed * 7919 + 17; text.size() < 4; value /= 26)
        text += QChar('A' + value % 26);
    return text + QString::number(seed);
}

/// The CPU time of the whole process so far, in milliseconds.
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("TALLYGLASS_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);

    StockColumnWidget column;
    QLineEdit *txtStock = column.txtStock();
    QListWidget *List1 = column.List1();
    PortfolioController &controller = *column.portfolios();
    controller.lblListNum_Click(0);

    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuMs();
    for (int seed = 0; seed < 500; ++seed) {
        txtStock->setText(ticker(seed));
        controller.txtStock_Enter();
    }
    std::printf("enter_500_tickers_wall_ms %.1f\n", timer.nsecsElapsed() / 1e6);
    std::printf("enter_500_tickers_cpu_ms %.1f\n", cpuMs() - cpuBefore);

    QStringList second;
    for (int seed = 500; seed < 1000; ++seed)
        second.append(ticker(seed));
    PortfolioStore::setStockText(2, PortfolioStore::format(second));

    constexpr int Switches = 20;
    timer.restart();
    for (int round = 0; round < Switches; ++round)
        controller.lblListNum_Click(round % 2 == 0 ? 1 : 0);
    std::printf("switch_500_ticker_portfolios_ms %.2f\n", timer.nsecsElapsed() / 1e6 / Switches);

    // What one durable store of a 500-ticker list costs; it dominates each entry above. The
    // stored value is changed first (untimed), since storing an unchanged value writes nothing.
    double stores = 0;
    for (int round = 0; round < Switches; ++round) {
        PortfolioStore::setStockText(column.portfolios()->currentPortfolio(), ticker(round) + '|');
        timer.restart();
        controller.storeList();
        stores += timer.nsecsElapsed() / 1e6;
    }
    std::printf("store_500_ticker_list_ms %.2f\n", stores / Switches);

    return List1->count() == 500 ? 0 : 1;
}
