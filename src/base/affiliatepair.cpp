#include "base/affiliatepair.h"

#include "base/siteconfig.h"

AffiliatePair AffiliatePair::configured(int pair) {
    const QString suffix = pair == 1 ? QString() : QString::number(pair);
    const SiteConfig &config = SiteConfig::instance();
    return {config.value("AffiliateMerchantCode" + suffix),
            config.value("AffiliateNumber" + suffix)};
}
