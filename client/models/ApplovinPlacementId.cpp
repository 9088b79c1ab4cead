/*
 * Finds a placement's ad-unit id by scanning in list order, so earlier duplicates win.
 */
#include "client/models/ApplovinPlacementId.hpp"

std::string ApplovinPlacementId::FindAdsId(const std::vector<AdsPlacementId>& list, std::string_view placement) {
    for (const AdsPlacementId& entry : list)
        if (entry.placement == placement) return entry.adsId;
    return {};
}
