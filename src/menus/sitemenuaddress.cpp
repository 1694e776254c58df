#include "menus/sitemenuaddress.h"

#include "base/placeholders.h"
#include "base/siteconfig.h"
#include "menus/sitemenu.h"

namespace {

QString menuTicker(const SiteMenu &menu, const MenuTickerSource &source) {
    switch (menu.ticker) {
    case MenuTicker::Lower:
        return source.multiLinkStoring ? menu.placeholder : source.selectedEntry.toLower();
    case MenuTicker::Listed:
        return source.selectedEntry;
    case MenuTicker::None:
        break;
    }
    return QString();
}

// A configured whole address with the selected entry put in; while a Multi Link is being
// stored its placeholders stay for the playback.
QString overrideWithTicker(const QString &whole, const MenuTickerSource &source) {
    if (source.multiLinkStoring)
        return whole;
    const QString lower = source.selectedEntry.toLower();
    return FillTickerPlaceholders(whole, source.selectedEntry.toUpper(), lower, lower.left(1));
}

} // namespace

QString SiteMenuAddress(const SiteMenu &menu, const SiteMenuItem &item,
                        const MenuTickerSource &ticker) {
    if (item.kind != SiteMenuItem::Kind::Site)
        return QString();
    const SiteConfig &config = SiteConfig::instance();
    const QString whole = config.value(item.itemConfigName());
    if (!whole.isEmpty())
        return overrideWithTicker(whole, ticker);

    QString host = item.host;
    const QString hostName = menu.hostConfigName();
    const QString movedHost = hostName.isEmpty() ? QString() : config.value(hostName);
    if (!movedHost.isEmpty())
        host = movedHost;
    else if (menu.rule == AddressRule::Prefixed)
        host = QStringLiteral("www.") + host;

    const QString tickerText = menuTicker(menu, ticker);
    return FillPlaceholders(host + item.path, [&](const QString &name) {
        if (name == QLatin1String("ticker"))
            return tickerText;
        if (name == QLatin1String("code"))
            return item.code;
        return config.value(name);
    });
}
