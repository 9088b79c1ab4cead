#pragma once
// One row of a leaderboard.
#include <optional>
#include <string>

#include "platform/backend/PlayerProfileModel.hpp"

namespace backend {

/// `position` counts from 0 for the first place.
struct PlayerLeaderboardEntry {
    std::string playFabId{};
    std::string displayName{};
    int statValue = 0;
    int position = 0;
    std::optional<PlayerProfileModel> profile{};
};

} // namespace backend
