/*
 * Tracks the newbie quest in hand: game events add to its progress, the progress is formatted for
 * display, and the record is saved as JSON under one user data key. The goal is not kept in the
 * record but looked up by questID in DataCenter::newbieQuestData, so an id unknown to that table
 * ends both the counting and the display early. An empty questID means there is no quest.
 */
#include "client/models/PQuestNewbieData.hpp"

#include <fmt/format.h>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerDataSave.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"

PQuestNewbieData PQuestNewbieData::InitialData(const std::string& questID) {
    PQuestNewbieData data;
    data.currentQuest = PQuestNewbieOnProgress{questID, 0};
    return data;
}

bool PQuestNewbieData::IsAvailableQuest() const { return !currentQuest.questID.empty(); }

void PQuestNewbieData::CheckQuestProgress(const std::string& itemID, int amount, QUEST_TYPE type) {
    if (!IsAvailableQuest()) return;
    const QuestDataUnit* quest = DataCenter::newbieQuestData.Find(currentQuest.questID);
    if (!quest) return;
    const QuestGoal& goal = quest->questGoal;
    // Item and quest type must both match; the type is compared by name because the goal holds it
    // as text.
    if (goal.itemID != itemID || goal.questType != ToString(type)) return;
    // A finished quest leaves here, so further events neither change the amount nor start another
    // save.
    if (currentQuest.amount >= goal.requireComplete) return;

    // Keeps the amount between 0 and the goal: at 8 of 10, an event worth 5 gives 10, not 13.
    currentQuest.amount = engine::Mathf::Clamp(currentQuest.amount + amount, 0, goal.requireComplete);

    // Throttled: a progress made during the cooldown travels with the next save.
    if (TemporaryData::TryArmCooldown(TemporaryData::delay_SaveNewbieQuest,
                                      DataCenter::Config().delayVariable.delaySaveNewbieQuest))
        PF_UpdateQuestData(nullptr);
}

bool PQuestNewbieData::DisplayerCurrentProgressQuest(std::string& text, float& fillAmount) const {
    const QuestDataUnit* quest = DataCenter::newbieQuestData.Find(currentQuest.questID);
    // On this path text and fillAmount keep whatever the caller put in them.
    if (!quest) {
        engine::Log::Warning(fmt::format("Newbie quest \"{}\" is not in the quest table", currentQuest.questID));
        return false;
    }
    const int require = quest->questGoal.requireComplete;
    text = fmt::format("{0} / {1}", currentQuest.amount.Get(), require);
    // A goal of 0 would divide by zero and shows a full bar instead; 3 of 4 gives 0.75.
    fillAmount = require != 0 ? static_cast<float>(currentQuest.amount.Get()) / static_cast<float>(require) : 1.0f;
    return currentQuest.amount >= require;
}

// Carries over the cleared list and the current quest one by one. A member added to the record is
// saved at its default until it is copied here too.
PQuestNewbieData PQuestNewbieData::GetNormalizeQuestData() const {
    PQuestNewbieData copy;
    copy.questClearList = questClearList;
    copy.currentQuest = PQuestNewbieOnProgress{currentQuest.questID, currentQuest.amount};
    return copy;
}

void PQuestNewbieData::PF_UpdateQuestData(std::function<void(bool)> callback) const {
    SavePlayerUserData(CONSTANT_VARIABLE::KEY_NEWBIE_QUEST, jsonrecord::ToJsonText(GetNormalizeQuestData()),
                       std::move(callback));
}

void PQuestNewbieData::InitialCurrentQuest() {}

void PQuestNewbieData::DebuQuest() const {
    engine::Log::Debug(fmt::format("Current quest : {} ({})", currentQuest.questID, currentQuest.amount.Get()));
    for (const auto& id : questClearList) engine::Log::Debug(fmt::format("Cleared quest : {}", id));
}
