#pragma once
// One reward of a reward bundle.
#include <string>

#include "platform/content/SpriteRef.hpp"

enum class REWARD_TYPE { CURRENCY = 0, ITEM = 1 };

struct RewardContent {
    int itemAmount = 0;
    std::string itemID;  // a CURRENCY code, or an item id such as "islandBrick"
    REWARD_TYPE rewardType = REWARD_TYPE::CURRENCY;
    content::SpriteRef itemIcon;
};
