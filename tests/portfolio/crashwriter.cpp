// The child of the crash test: performs the steps of CrashScript from the number it is given,
// through the program's own stores, and writes each step's number on a line of stdout once the
// step is done. It runs until it is killed; a closed pipe (the test gone) ends it too.

#include "crashscript.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickernotes.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {
void perform(const CrashScript::Step &step) {
    switch (step.kind) {
    case CrashScript::Kind::Stocks:
        PortfolioStore::setStockText(step.portfolio, step.text);
        break;
    case CrashScript::Kind::Note:
        TickerNotes::replace(step.ticker, step.text);
        break;
    case CrashScript::Kind::Forget:
        TickerNotes::remove(step.ticker);
        break;
    case CrashScript::Kind::Stamp:
        TickerNotes::stampDate(step.ticker, step.date);
        break;
    case CrashScript::Kind::Clear:
        TickerNotes::remove(step.tickers);
        break;
    case CrashScript::Kind::StampMany:
        TickerNotes::stampDates(step.tickers, step.date);
        break;
    }
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    app.setApplicationName("Tallyglass");
    const int first = argc > 1 ? std::atoi(argv[1]) : 0;
    // Bounded, so that a writer nobody kills still ends.
    for (int number = first; number < first + 100000; ++number) {
        perform(CrashScript::step(number));
        std::printf("%d\n", number);
        std::fflush(stdout);
    }
    return 0;
}
