/*
 * Shows a completed quest with its rewards and claims them through a backend function.
 * SetRewardInfo must come first: it stores the quest id and loads the bundle, without which a
 * claim is dropped. A successful claim updates the local player data, refreshes the currency
 * display and quest widget, and releases the panel; a failed one leaves local data unchanged and
 * allows a retry.
 */
#include "client/menu/quest/QuestCompleteDisplayer.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/onboarding/OnBoardingMenuManager.hpp"
#include "client/menu/quest/QuestProgressDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void SetWait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

} // namespace

void QuestCompleteDisplayer::Awake() {
    if (buttonClaim) menu::Bind(buttonClaim->onClick, this, &QuestCompleteDisplayer::BtnAction_ClaimReward);
}

void QuestCompleteDisplayer::Start() {
    if (clipClear)
        if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(clipClear);
}

void QuestCompleteDisplayer::OnDestroy() {
    // Cleared before the release because it points at the bundle that the loaded reward provides.
    _bundle = nullptr;
    quest::Release(_reward);
}

void QuestCompleteDisplayer::SetRewardInfo(const std::string& questId) {
    _questId = questId;
    const QuestDataUnit* quest = DataCenter::newbieQuestData.Find(questId);
    // For an unknown quest no bundle is loaded, so _bundle stays unset and the object is not
    // activated here.
    if (!quest) {
        engine::Log::Warning("QuestCompleteDisplayer: quest " + questId + " is not in the quest table");
        return;
    }
    if (txtQuestName) txtQuestName->SetText(quest->questName);
    engine::Handle<QuestCompleteDisplayer> self(this);
    _reward = quest::LoadReward(quest->rewardID, this, [self](const QuestRewardContent& bundle) {
        self->_bundle = &bundle;
        quest::AddRewardCells(self->rewardParent.Get(), self->rewardCellTemplate, bundle);
        // Activated only after the reward cells have been added, so the panel does not appear
        // without its rewards.
        self->gameObject()->SetActive(true);
    });
}

void QuestCompleteDisplayer::BtnAction_ClaimReward() {
    menu::Click();
    SetWait(true);
    PFClaimQuestReward();
}

void QuestCompleteDisplayer::PFClaimQuestReward() {
    if (_claiming || !_bundle) {
        // BtnAction_ClaimReward has already turned the wait state on. Without a bundle it is
        // turned off here; during a running claim it stays on, because that claim's callback ends
        // it.
        if (!_claiming) SetWait(false);
        return;
    }
    _claiming = true;
    // The flag of the tour as it stands; memory follows only a successful claim,
    // so that a retry sends the same.
    const bool forceCompleteOBD = !DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete;
    const Json parameter{{"questId", _questId},
                         {"forceCompleteOBD", forceCompleteOBD},
                         {"playerQuestData", Json(DataCenter::playerInfo.newbieQuest.GetNormalizeQuestData())}};
    engine::Handle<QuestCompleteDisplayer> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::ClaimNewbieQuest,
        [self](const Json& detail) {
            if (!self) {
                SetWait(false);
                return;
            }
            self->OnClaimed(detail);
        },
        [self](const std::string& message) {
            SetWait(false);
            // Cleared on failure only; after a success it stays set, so this claim cannot be sent
            // again while the panel is being released.
            if (self) self->_claiming = false;
            if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
        },
        &parameter);
}

void QuestCompleteDisplayer::OnClaimed(const Json& detail) {
    // Set before the tour advances, and only now that the claim has succeeded, so a failed attempt
    // would send the same forceCompleteOBD again.
    DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete = true;
    if (OnBoardingMenuManager* tour = OnBoardingMenuManager::Instance.Get(); tour && tour->gameObject()->activeInHierarchy())
        tour->BtnAction_NextStep();
    // The bundle must still be loaded for this and the next call, so both come before the release
    // further down.
    _bundle->UpdateRewardValue();
    quest::SendRewardGains(*_bundle, "Quest_Newbie");
    MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
    SetWait(false);
    PQuestNewbieData record;
    std::string why;
    // Parsed into a local record first, so an unreadable answer leaves the stored quest data as it
    // was. The rest of the completion still runs, since the claim itself succeeded.
    if (jsonrecord::FromJson(detail, record, &why)) DataCenter::playerInfo.newbieQuest = record;
    else engine::Log::Warning("ClaimNewbieQuest answered an unreadable record: " + why);
    if (auto* widget = engine::GameObject::FindObjectOfType<QuestProgressDisplayer>()) widget->CompleteQuestEvent();
    _bundle = nullptr;
    quest::Release(_reward);
    AnalyticEventModel::SendQuestTrackerData("Quest_Newbie", _questId, "CLEARED");
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}
