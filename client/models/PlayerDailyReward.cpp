/*
 * Derives claim state by comparing the player's calendar version with the title's; equal or newer
 * means claimed, so no date is needed.
 */
#include "client/models/PlayerDailyReward.hpp"

#include "client/models/DataCenter.hpp"

bool PlayerDailyReward::IsClaimed() const { return currentVersion >= DataCenter::dailyReward.currentVersion; }

bool PlayerDailyReward::CheckVersion() const { return currentVersion < DataCenter::dailyReward.currentVersion; }

bool PlayerDailyReward::IsReachMaxDaily(int dailyCount) const { return dailyId >= dailyCount && !IsClaimed(); }
