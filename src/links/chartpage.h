#pragma once

#include <QString>

struct TickerValues;

/// The generated chart pages: "ycs.htm" with three small charts of a ticker and "ycl.htm" with
/// four large ones under headings, built from the portal's image and quote addresses. A pure
/// renderer: the page text is a function of the ticker values and the four addresses, so the
/// caller only writes the file and opens it. Every address is written in its encoded form, so
/// whatever a typed ticker holds stays inside the attribute it belongs to.
class ChartPage {
public:
    /// The portal's addresses (scheme and host, no trailing slash) the charts come from.
    struct Bases {
        QString quoteService;
        QString portalLogo;
        QString chartImage;
        QString intradayChart;

        /// The configured values QuoteServiceBase, PortalLogoBase, ChartImageBase and
        /// IntradayChartBase.
        static Bases configured();
    };

    static constexpr int SmallCharts = 6;
    static constexpr int LargeCharts = 175;

    /// True for the two chart entries.
    static bool isChartPage(int index);
    /// "ycs.htm" or "ycl.htm"; empty for other indices.
    static QString fileName(int index);

    /// The logo link and the charts of `index`, without any line end.
    static QString block(int index, const TickerValues &ticker, const Bases &bases);
    /// The whole file: one line holding head (the policy first), block and tail, then CR LF.
    static QString page(int index, const TickerValues &ticker, const Bases &bases);
    /// The block as a stored Multi Link recording adds it: wrapped in a span, then CR LF.
    static QString recordingBlock(int index, const TickerValues &ticker, const Bases &bases);
};
