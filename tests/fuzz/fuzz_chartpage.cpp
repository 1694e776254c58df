// The generated chart pages. Fields of the input: the ticker as typed, then the four portal
// addresses. Whatever they hold, the page has the markup of a page for a plain ticker and plain
// addresses: no angle bracket or quote of theirs becomes markup, and the file stays one line.

#include "fuzzsupport.h"

#include "links/chartpage.h"
#include "links/linkaddress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const QString typed = input.field();
    ChartPage::Bases bases;
    bases.quoteService = input.field();
    bases.portalLogo = input.field();
    bases.chartImage = input.field();
    bases.intradayChart = input.field();
    const ChartPage::Bases plain{"http://quote.test", "http://logo.test", "http://chart.test",
                                 "http://intraday.test"};
    const TickerValues ticker = FuzzSupport::tickerOf(typed);
    const TickerValues plainTicker = FuzzSupport::tickerOf("MSFT");
    const QString what =
        "ticker " + FuzzSupport::shown(typed) + ", bases " +
        FuzzSupport::shown(bases.quoteService) + " " + FuzzSupport::shown(bases.portalLogo) + " " +
        FuzzSupport::shown(bases.chartImage) + " " + FuzzSupport::shown(bases.intradayChart);

    for (const int index : {ChartPage::SmallCharts, ChartPage::LargeCharts}) {
        const QString page = ChartPage::page(index, ticker, bases);
        FUZZ_CHECK(FuzzSupport::markupMarks(page) ==
                       FuzzSupport::markupMarks(ChartPage::page(index, plainTicker, plain)),
                   "markup made by the input in " + FuzzSupport::shown(page) + ": " + what);
        const QString recorded = ChartPage::recordingBlock(index, ticker, bases);
        FUZZ_CHECK(
            FuzzSupport::markupMarks(recorded) ==
                FuzzSupport::markupMarks(ChartPage::recordingBlock(index, plainTicker, plain)),
            "markup made by the input in " + FuzzSupport::shown(recorded) + ": " + what);
    }
    return 0;
}
