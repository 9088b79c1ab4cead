#pragma once
// A goal of a newbie quest or a mission row.
#include <optional>
#include <string>
#include <string_view>

enum class QUEST_TYPE { COLLECT = 0, CONSUME = 1, ACTION = 2, TIMER = 3 };
/// The actions an ACTION goal counts.
enum class QUEST_ITEM_ID { playMatch = 0, playSlot = 1, watchAds = 2 };
/// Only sent to analytics.
enum class QUEST_STATUS { CLEARED = 1, UNCLEARED = 2, SWAPPED = 3 };

/// "COLLECT", "CONSUME", "ACTION" or "TIMER"; "" for another value.
const char* ToString(QUEST_TYPE type);
/// "playMatch", "playSlot" or "watchAds"; "" for another value.
const char* ToString(QUEST_ITEM_ID item);
/// "CLEARED", "UNCLEARED" or "SWAPPED"; "" for another value.
const char* ToString(QUEST_STATUS status);

struct QuestGoal {
    std::string questType;  // a QUEST_TYPE name
    std::string itemID;     // what is counted
    int requireComplete = 0;

    bool operator==(const QuestGoal&) const = default;
};
