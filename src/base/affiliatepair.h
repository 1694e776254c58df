#pragma once

#include <QString>

/// A merchant code ("mid" and seven digits) and an affiliate number (eight digits) of the
/// click-tracking redirect service. The pairs are configuration: pair 1 serves the Lycos pages,
/// pair 2 the Quicken pages.
struct AffiliatePair {
    QString merchantCode;
    QString affiliateNumber;

    /// Pair `pair` as configured: "AffiliateMerchantCode" and "AffiliateNumber" for pair 1,
    /// the same names with the pair's number after them ("AffiliateMerchantCode2") for the
    /// others.
    static AffiliatePair configured(int pair);
};
