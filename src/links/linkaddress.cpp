#include "links/linkaddress.h"

#include "base/placeholders.h"
#include "base/siteconfig.h"
#include "links/linkcatalogue.h"

namespace {

// Any other name in braces is a configuration value.
QString configurationValue(const QString &name) {
    return SiteConfig::instance().value(name);
}

} // namespace

QString LinkHost(int index) {
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    const QString fallback = entry ? entry->defaultHost : QString();
    const QString host =
        SiteConfig::instance().value("LinkHost." + QString::number(index), fallback);
    return FillPlaceholders(host, configurationValue);
}

QString BuildLinkAddress(int index, const TickerValues &ticker, QDate today) {
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    if (!entry || entry->pathTemplate.isEmpty())
        return QString();
    const QString whole = SiteConfig::instance().value("LinkAddress." + QString::number(index));
    if (!whole.isEmpty())
        return FillTickerPlaceholders(whole, ticker.upper, ticker.lower, ticker.firstLetter);

    const QDate monthStart(today.year(), today.month(), 1);
    const PlaceholderResolver resolve = [&](const QString &name) -> QString {
        if (name == QLatin1String("UpperTicker"))
            return ticker.upper;
        if (name == QLatin1String("LowerTicker"))
            return ticker.lower;
        if (name == QLatin1String("FirstLetter"))
            return ticker.firstLetter;
        if (name == QLatin1String("PrevMonthFirstDay"))
            return monthStart.addMonths(-1).toString("M-d-yyyy");
        if (name == QLatin1String("Month2"))
            return today.toString("MM");
        if (name == QLatin1String("Day2"))
            return today.toString("dd");
        if (name == QLatin1String("Year4"))
            return today.toString("yyyy");
        return configurationValue(name);
    };
    return LinkHost(index) + FillPlaceholders(entry->pathTemplate, resolve);
}
