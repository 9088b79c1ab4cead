#pragma once
// Title data "applovinPlacementId": ad-unit ids per placement name.
#include <string>
#include <string_view>
#include <vector>

struct AdsPlacementId {
    std::string placement;
    std::string adsId;
};

struct ApplovinPlacementId {
    std::vector<AdsPlacementId> adsPlacementIntersitial;
    std::vector<AdsPlacementId> adsPlacementBanner;
    std::vector<AdsPlacementId> adsPlacementRewardedVideo;

    /// The adsId of the first entry whose placement equals `placement`
    /// (ordinal, case-sensitive); empty when none does.
    static std::string FindAdsId(const std::vector<AdsPlacementId>& list, std::string_view placement);
};
