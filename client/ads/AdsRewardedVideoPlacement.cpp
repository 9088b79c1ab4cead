/*
 * Names the rewarded placements from static literals, with an empty view for a value outside the
 * enum.
 */
#include "client/ads/AdsRewardedVideoPlacement.hpp"

std::string_view ToString(AdsRewardedVideoPlacement placement) {
    switch (placement) {
    case AdsRewardedVideoPlacement::Daily: return "Daily";
    case AdsRewardedVideoPlacement::Slot: return "Slot";
    }
    return "";
}
