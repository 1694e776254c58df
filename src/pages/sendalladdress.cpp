#include "pages/sendalladdress.h"

#include "base/affiliatepair.h"
#include "base/siteconfig.h"

namespace {

const QString Separator = QStringLiteral("%20");

QString clickTrack(const AffiliatePair &codes, const QString &page) {
    return SiteConfig::instance().value("ClickTrackBase") + QStringLiteral("/bfast/click/") +
           codes.merchantCode + QStringLiteral("?siteid=") + codes.affiliateNumber +
           QStringLiteral("&bfpage=") + page;
}

} // namespace

QString SendAllAddress(const QString &mode, const QStringList &rows) {
    QString list;
    for (const QString &row : rows)
        list += row + Separator;
    if (list.isEmpty())
        return QString();
    list.chop(Separator.size());

    const SiteConfig &config = SiteConfig::instance();
    if (mode == QLatin1String("lycos"))
        return clickTrack(AffiliatePair::lycos(), QStringLiteral("stock_look&company=") + list +
                                                      QStringLiteral("&x=58&y=9"));
    if (mode == QLatin1String("MSN"))
        return config.value("MsnMoneyBase") +
               QStringLiteral("/investor/charts/charting.asp?Symbol=") +
               list.replace(Separator, QStringLiteral("+"));

    const QString prefix = mode == QLatin1String("quotes") ? QStringLiteral("defview=FULL&symbol=")
                                                           : QStringLiteral("symbol=");
    if (mode == QLatin1String("charts"))
        list.replace(Separator, QStringLiteral("+")) +=
            QStringLiteral("&period=3MONTH&charttype=HIST&othersymbols=");
    static const QStringList ThroughClickTrack = {"quotes", "charts", "estimates", "news"};
    static const QStringList OnQuicken = {"stats", "snapshot", "multex", "stkeval"};
    if (ThroughClickTrack.contains(mode))
        return clickTrack(AffiliatePair::quicken(), mode + u'&' + prefix + list);
    if (OnQuicken.contains(mode))
        return config.value("QuickenBase") + QStringLiteral("/investments/") + mode +
               QStringLiteral("/?") + prefix + list;
    return QString();
}
