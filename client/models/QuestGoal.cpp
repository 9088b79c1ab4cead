/*
 * Maps the quest enums to text by switches without a default label. QuestGoal stores questType as
 * such a name, so changing a spelling here stops it matching stored goals.
 */
#include "client/models/QuestGoal.hpp"

const char* ToString(QUEST_TYPE type) {
    switch (type) {
    case QUEST_TYPE::COLLECT: return "COLLECT";
    case QUEST_TYPE::CONSUME: return "CONSUME";
    case QUEST_TYPE::ACTION: return "ACTION";
    case QUEST_TYPE::TIMER: return "TIMER";
    }
    // Only a value cast from outside the enumerators gets here.
    return "";
}

const char* ToString(QUEST_ITEM_ID item) {
    switch (item) {
    case QUEST_ITEM_ID::playMatch: return "playMatch";
    case QUEST_ITEM_ID::playSlot: return "playSlot";
    case QUEST_ITEM_ID::watchAds: return "watchAds";
    }
    return "";
}

const char* ToString(QUEST_STATUS status) {
    switch (status) {
    case QUEST_STATUS::CLEARED: return "CLEARED";
    case QUEST_STATUS::UNCLEARED: return "UNCLEARED";
    case QUEST_STATUS::SWAPPED: return "SWAPPED";
    }
    return "";
}
