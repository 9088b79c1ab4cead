#pragma once
// The interstitial placements; a placement's name is matched against the
// configured interstitial ad-unit ids.
#include <string_view>

enum class AdsIntersitialPlacement { MainMenu = 0, PostGame = 1, IslandScene = 2, Campaign = 3 };

/// "MainMenu", "PostGame", "IslandScene" or "Campaign".
std::string_view ToString(AdsIntersitialPlacement placement);
