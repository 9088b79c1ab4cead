#pragma once
// The settings of one leaderboard widget, set in its scene.
#include <string>

#include "client/models/CURRENCY.hpp"

struct LeaderboardSetting {
    std::string leaderboardId;  // the statistic
    int maxResultCount = 0;
    CURRENCY currencyId = CURRENCY::NONE;  // NONE shows a plain number
    int currencySize = 0;                  // icon size
};
