#pragma once
// The rewarded-video placements; a placement's name is matched against the
// configured rewarded ad-unit ids.
#include <string_view>

enum class AdsRewardedVideoPlacement { Daily = 0, Slot = 1 };

/// "Daily" or "Slot".
std::string_view ToString(AdsRewardedVideoPlacement placement);
