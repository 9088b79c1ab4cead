#pragma once
// The daily-reward calendar (title data "dailyReward").
#include <cstdint>
#include <string>
#include <vector>

struct DailyRewardUnit {
    int dailyId = 0;
    std::string rewardId;

    bool operator==(const DailyRewardUnit&) const = default;
};

struct DailyRewardModel {
    int startColumnCount = 0;        // cells of the first calendar row
    int incrementalColumnCount = 0;  // cells added per following row
    int currentVersion = 0;          // today's calendar version
    int64_t nextResetTime = 0;       // Unix seconds
    std::vector<DailyRewardUnit> dailyRewardList;
    std::vector<DailyRewardUnit> dailyRewardListNewbie;  // while the player holds "newbiePasport"

    /// The first unit of dailyRewardList for day `id`; an empty unit when none.
    DailyRewardUnit GetDailyReward(int id) const;

    bool operator==(const DailyRewardModel&) const = default;
};
