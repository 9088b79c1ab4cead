#pragma once
// A daily-reward bundle with the extra bundle the rewarded ad adds.
#include "client/models/ItemBundleContent.hpp"

class ItemBundleContentDailyReward : public ItemBundleContent {
public:
    ItemBundleContent bonusAds;

    bool operator==(const ItemBundleContentDailyReward&) const = default;
};
