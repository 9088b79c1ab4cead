#pragma once
// Player statistics and the leaderboards ranked by them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/PlayerLeaderboardEntry.hpp"
#include "platform/backend/PlayerProfileViewConstraints.hpp"
#include "platform/backend/StatisticValue.hpp"

namespace backend {

/// `statisticNames` none: every statistic of the signed-in player.
struct GetPlayerStatisticsRequest {
    std::optional<std::vector<std::string>> statisticNames{};
};
struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> statistics{};
};

/// The ranking from `startPosition` (0 = first place).
struct GetLeaderboardRequest {
    std::string statisticName{};
    int startPosition = 0;
    std::optional<int> maxResultsCount{};
    std::optional<PlayerProfileViewConstraints> profileConstraints{};
};
/// The ranking around a player (`playFabId` none: the signed-in player).
struct GetLeaderboardAroundPlayerRequest {
    std::string statisticName{};
    std::optional<std::string> playFabId{};
    std::optional<int> maxResultsCount{};
    std::optional<PlayerProfileViewConstraints> profileConstraints{};
};
/// Entries in rank order; shared by both leaderboard reads.
struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> leaderboard{};
    uint32_t version = 0;
};

} // namespace backend
