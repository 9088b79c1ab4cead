/*
 * Fills one quest row from the quest table and holds the reward bundle it loads. SetContent sets
 * the name, starts the load and updates the marks; the row turns visible when the load's callback
 * has added the cells. The bundle goes back through ReleaseAsset, reached from the menu's release
 * event, OnDestroy or the owning list.
 */
#include "client/menu/quest/QuestContentDisplayer.hpp"

#include <algorithm>

#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

void QuestContentDisplayer::Start() {
    engine::Handle<QuestContentDisplayer> self(this);
    _releaseHook = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void QuestContentDisplayer::OnDestroy() { ReleaseAsset(); }

void QuestContentDisplayer::SetContent(const std::string& questId, const engine::Prefab& rewardCell, bool isLast) {
    _questId = questId;
    const QuestDataUnit* quest = DataCenter::newbieQuestData.Find(questId);
    if (!quest) {
        engine::Log::Warning("QuestContentDisplayer: quest " + questId + " is not in the quest table");
        return;
    }
    if (txtQuestName) txtQuestName->SetText(quest->questName);
    engine::Handle<QuestContentDisplayer> self(this);
    // LoadReward runs this only while the row lives, so self needs no check; a failed load leaves
    // the row hidden.
    _reward = quest::LoadReward(quest->rewardID, this, [self, rewardCell](const QuestRewardContent& bundle) {
        quest::AddRewardCells(self->rewardParent.Get(), rewardCell, bundle);
        self->gameObject()->SetActive(true);
    });
    CheckComplete();
    if (isLast && objBond) objBond->SetActive(false);
}

void QuestContentDisplayer::CheckComplete() {
    const auto& cleared = DataCenter::playerInfo.newbieQuest.questClearList;
    if (objClear && std::find(cleared.begin(), cleared.end(), _questId) != cleared.end()) objClear->SetActive(true);
}

// Can be called repeatedly: Release empties _reward and the exchange zeroes the hook, so a second
// call finds nothing to do.
void QuestContentDisplayer::ReleaseAsset() {
    quest::Release(_reward);
    if (_releaseHook) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(std::exchange(_releaseHook, 0));
}
