#pragma once
// A reward bundle: a content asset loaded by reward id.
#include <vector>

#include "client/models/RewardContent.hpp"

class QuestRewardContent {
public:
    std::vector<RewardContent> rewardContent;

    /// Grants every reward to the local wallet and item counters, in order,
    /// after the backend has granted them: items ADD to their counter,
    /// currencies ADD with the newbie-quest check (an unknown code counts as
    /// silver tickets). No backend call.
    void UpdateRewardValue() const;
};
