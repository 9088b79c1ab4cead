#pragma once
// The player's newbie-quest state (user data "newbieQuest"): the cleared
// quests and the one in progress. The only record the client saves itself.
#include <functional>
#include <string>
#include <vector>

#include "client/models/GuardedInt.hpp"
#include "client/models/QuestGoal.hpp"

struct PQuestNewbieOnProgress {
    std::string questID;
    GuardedInt<IntegrityItem::newbie_quest> amount;  // progress toward the goal

    bool operator==(const PQuestNewbieOnProgress&) const = default;
};

struct PQuestNewbieData {
    std::vector<std::string> questClearList;
    PQuestNewbieOnProgress currentQuest;

    /// A fresh record starting at `questID` with no progress.
    static PQuestNewbieData InitialData(const std::string& questID);
    /// A current quest exists and has an id.
    bool IsAvailableQuest() const;
    /// Advances the current quest when its goal counts `itemID` under `type`;
    /// saves when the save cooldown allows it.
    void CheckQuestProgress(const std::string& itemID, int amount, QUEST_TYPE type);
    /// Writes "progress / require" into `text` and the fill ratio into
    /// `fillAmount`; true when the goal is reached. Without a quest in the
    /// table both stay as they are and the result is false.
    bool DisplayerCurrentProgressQuest(std::string& text, float& fillAmount) const;
    /// A copy for saving and for the quest claim.
    PQuestNewbieData GetNormalizeQuestData() const;
    /// Saves user data "newbieQuest"; `callback` (may be empty) gets the outcome.
    void PF_UpdateQuestData(std::function<void(bool)> callback) const;
    void InitialCurrentQuest();
    void DebuQuest() const;

    bool operator==(const PQuestNewbieData&) const = default;
};
