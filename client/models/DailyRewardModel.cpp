/*
 * Finds a day's reward by scanning the list in order, returning a copy.
 */
#include "client/models/DailyRewardModel.hpp"

DailyRewardUnit DailyRewardModel::GetDailyReward(int id) const {
    for (const auto& unit : dailyRewardList)
        if (unit.dailyId == id) return unit;
    return DailyRewardUnit{};
}
