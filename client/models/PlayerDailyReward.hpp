#pragma once
// The player's daily-reward state (read-only data "dailyReward", and the
// answer of the daily claims).
class PlayerDailyReward {
public:
    int currentVersion = 0;  // calendar version of the last claim
    int dailyId = 0;         // days claimed in the current calendar
    bool isClaimedBonusAds = false;

    /// Today's calendar version is claimed.
    bool IsClaimed() const;
    /// The player is behind today's calendar version (not IsClaimed).
    bool CheckVersion() const;
    /// Every day of a `dailyCount`-day calendar is claimed and today is not.
    bool IsReachMaxDaily(int dailyCount) const;

    bool operator==(const PlayerDailyReward&) const = default;
};
