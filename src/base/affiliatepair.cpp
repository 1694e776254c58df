#include "base/affiliatepair.h"

#include "base/siteconfig.h"

namespace {
AffiliatePair configured(const QString &site) {
    const SiteConfig &config = SiteConfig::instance();
    return {config.value(site + "MerchantCode"), config.value(site + "AffiliateNumber")};
}
} // namespace

AffiliatePair AffiliatePair::lycos() {
    return configured(QStringLiteral("Lycos"));
}

AffiliatePair AffiliatePair::quicken() {
    return configured(QStringLiteral("Quicken"));
}
