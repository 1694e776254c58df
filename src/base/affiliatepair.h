#pragma once

#include <QString>

/// A merchant code ("mid" and seven digits) and an affiliate number (eight digits) of the
/// click-tracking redirect service, as configured. The Lycos pair (pair 1) serves the Lycos
/// pages, the Quicken pair (pair 2) the Quicken pages.
struct AffiliatePair {
    QString merchantCode;
    QString affiliateNumber;

    /// "LycosMerchantCode" and "LycosAffiliateNumber".
    static AffiliatePair lycos();
    /// "QuickenMerchantCode" and "QuickenAffiliateNumber".
    static AffiliatePair quicken();
};
