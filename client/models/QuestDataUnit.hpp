#pragma once
// One quest of the newbie chain, or one mission row.
#include <string>

#include "client/models/QuestGoal.hpp"

struct QuestDataUnit {
    std::string nextQuestID;  // empty at the end of the chain
    std::string questName;
    std::string rewardID;     // key of the reward bundle asset
    int gapCounterLimit = 0;
    QuestGoal questGoal;

    bool operator==(const QuestDataUnit&) const = default;
};
