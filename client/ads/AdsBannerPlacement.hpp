#pragma once
// The banner placements; a placement's name is matched against the
// configured banner ad-unit ids.
#include <string_view>

enum class AdsBannerPlacement { MainMenu = 0, SlotScene = 1, IslandScene = 2 };

/// "MainMenu", "SlotScene" or "IslandScene".
std::string_view ToString(AdsBannerPlacement placement);
