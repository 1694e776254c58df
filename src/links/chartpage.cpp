#include "links/chartpage.h"

#include "base/markup.h"
#include "base/pagepolicy.h"
#include "base/siteconfig.h"
#include "links/linkaddress.h"

namespace {

struct Chart {
    const char *heading; // empty for the small charts
    const char *period;
    QString source;
    const char *alt;
};

// The ticker is outside text: it reaches the page only inside encoded addresses.
QString chartMarkup(const Chart &chart, const TickerValues &ticker, const QString &quoteService) {
    QString markup;
    if (*chart.heading)
        markup += QStringLiteral("<h3>%1</h3>").arg(QLatin1String(chart.heading));
    const QString quote =
        quoteService + QStringLiteral("/q?s=") + ticker.upper + QLatin1String(chart.period);
    markup += QStringLiteral("<p><a href=\"") + Markup::addressAttribute(quote) +
              QStringLiteral("\"><img src=\"") + Markup::addressAttribute(chart.source) +
              QStringLiteral("\" alt=\"") + QLatin1String(chart.alt) +
              QStringLiteral("\" border=\"0\"></a></p>");
    return markup;
}

QList<Chart> chartsOf(int index, const TickerValues &t, const ChartPage::Bases &b) {
    const QString folder = t.firstLetter + QLatin1Char('/') + t.lower + QStringLiteral(".gif");
    if (index == ChartPage::LargeCharts)
        return {
            {"1 Year", "&d=1y", b.chartImage + "/c/1y/" + folder, "Yahoo 1-Year Chart (Large)"},
            {"3 Month", "&d=3m", b.chartImage + "/c/3m/" + folder, "Yahoo 3-Month Chart (Large)"},
            {"5 Days", "&d=5d", b.intradayChart + "/w?s=" + t.lower, "Yahoo 5-Day Chart (Large)"},
            {"1 Day", "&d=1d", b.intradayChart + "/b?s=" + t.lower, "Yahoo 1-Day Chart (Large)"},
        };
    if (index == ChartPage::SmallCharts)
        return {
            {"", "&d=1y", b.chartImage + "/c/0b/" + folder, "Yahoo 1-Year Chart (Small)"},
            {"", "&d=5d", b.intradayChart + "/v?s=" + t.lower, "Yahoo 5-Day Chart (Small)"},
            {"", "&d=1d", b.intradayChart + "/t?s=" + t.lower, "Yahoo 1-Day Chart (Small)"},
        };
    return {};
}

const QString LineEnd = QStringLiteral("\r\n");

} // namespace

ChartPage::Bases ChartPage::Bases::configured() {
    const SiteConfig &config = SiteConfig::instance();
    return {config.value("QuoteServiceBase"), config.value("PortalLogoBase"),
            config.value("ChartImageBase"), config.value("IntradayChartBase")};
}

bool ChartPage::isChartPage(int index) {
    return index == SmallCharts || index == LargeCharts;
}

QString ChartPage::fileName(int index) {
    if (index == SmallCharts)
        return QStringLiteral("ycs.htm");
    if (index == LargeCharts)
        return QStringLiteral("ycl.htm");
    return {};
}

QString ChartPage::block(int index, const TickerValues &ticker, const Bases &bases) {
    if (!isChartPage(index))
        return {};
    QString markup =
        QStringLiteral("<a href=\"") +
        Markup::addressAttribute(bases.quoteService + QStringLiteral("/?u")) +
        QStringLiteral("\"><img src=\"") +
        Markup::addressAttribute(bases.portalLogo + QStringLiteral("/i/fi/main4.gif")) +
        QStringLiteral("\" border=\"0\"> </a>");
    for (const Chart &chart : chartsOf(index, ticker, bases))
        markup += chartMarkup(chart, ticker, bases.quoteService);
    return markup;
}

QString ChartPage::page(int index, const TickerValues &ticker, const Bases &bases) {
    return QStringLiteral("<html><head>") + PagePolicy::meta(PagePolicy::Frames::None) +
           QStringLiteral("<title>Yahoo Charts</title></head><body>") +
           block(index, ticker, bases) + QStringLiteral("</body></html>") + LineEnd;
}

QString ChartPage::recordingBlock(int index, const TickerValues &ticker, const Bases &bases) {
    return QStringLiteral("<span  width=\"100%\" >") + block(index, ticker, bases) +
           QStringLiteral("</span>") + LineEnd;
}
