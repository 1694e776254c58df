#include "links/linkaddress.h"

#include "base/siteconfig.h"
#include "links/linkcatalogue.h"

#include <functional>

namespace {

using Resolver = std::function<QString(const QString &name)>;

// One pass from left to right: a value put in is never scanned again, so a ticker or a
// configured code holding braces stays as it is.
QString fillPlaceholders(const QString &text, const Resolver &resolve) {
    QString result;
    int from = 0;
    while (from < text.size()) {
        const int open = text.indexOf('{', from);
        const int close = open < 0 ? -1 : text.indexOf('}', open + 1);
        if (close < 0) {
            result += text.mid(from);
            break;
        }
        result += text.mid(from, open - from);
        result += resolve(text.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    return result;
}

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
    return fillPlaceholders(host, configurationValue);
}

QString BuildLinkAddress(int index, const TickerValues &ticker, QDate today) {
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    if (!entry || entry->pathTemplate.isEmpty())
        return QString();

    const QDate monthStart(today.year(), today.month(), 1);
    const Resolver resolve = [&](const QString &name) -> QString {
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
    return LinkHost(index) + fillPlaceholders(entry->pathTemplate, resolve);
}
