/*
 * Plain records for one slot machine item: a reward with its display values, and a list of further
 * rewards that is empty by default.
 */
#pragma once
// Custom data of a "SlotMachine" catalog item.
#include <string>
#include <vector>

struct SlotMultipleRewardID {
    std::string itemId;
    std::string type;
    int amount = 0;
    int indexEffect = 0;
};

struct ItemSlotStructure {
    std::string type;
    std::string itemId;
    bool isJackpot = false;
    int amount = 0;
    int indexSpriteIcon = 0;
    int indexEffect = 0;
    float afterDelay = 0.0f;
    std::vector<SlotMultipleRewardID> items;
};
