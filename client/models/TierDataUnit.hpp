#pragma once
// One tier of the tier table (title data "tierData").
#include <string>

struct TierDataUnit {
    int index = 0;
    std::string nama;  // display name
    int expRequire = 0;  // "tierExp" needed to reach this tier
    std::string nextTier;  // empty at the top
    std::string rewardId;

    bool operator==(const TierDataUnit&) const = default;
};
