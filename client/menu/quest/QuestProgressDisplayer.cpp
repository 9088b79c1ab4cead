/*
 * Keeps the current quest on the home tab and opens the screens around it. SetQuest stores the id
 * in _questId and loads the bundle; UpdateQuestProgress asks the player's record for the text, the
 * fill and whether the goal is reached, and if so opens the completion pop-up for _questId.
 * CompleteQuestEvent runs both for the next quest, or gives back the bundles and the widget when
 * none is left. The detail list is created on demand and kept in _detail.
 */
#include "client/menu/quest/QuestProgressDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/quest/QuestCompleteDisplayer.hpp"
#include "client/menu/quest/QuestDetailManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

engine::Transform* CanvasRoot() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    return connector ? connector->canvasRootParent.Get() : nullptr;
}

} // namespace

void QuestProgressDisplayer::OnEnable() { UpdateQuestProgress(); }

void QuestProgressDisplayer::Start() {
    engine::Handle<QuestProgressDisplayer> self(this);
    // The delegate belongs to the scene manager class, not to this widget, so the callback holds a
    // Handle and checks it instead of a bare this.
    _releaseHook = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void QuestProgressDisplayer::OnDestroy() { ReleaseAsset(); }

void QuestProgressDisplayer::SetQuest() {
    _questId = DataCenter::playerInfo.newbieQuest.currentQuest.questID;
    const QuestDataUnit* quest = DataCenter::newbieQuestData.Find(_questId);
    if (!quest) {
        engine::Log::Warning("QuestProgressDisplayer: quest " + _questId + " is not in the quest table");
        return;
    }
    if (txtQuestName) txtQuestName->SetText(quest->questName);
    quest::ClearCells(rewardParent.Get());
    engine::Handle<QuestProgressDisplayer> self(this);
    // The old load travels into the callback and is given back once the new bundle is in. Release
    // empties its argument, hence the mutable lambda; on the first call previous is empty and
    // nothing is released.
    quest::RewardLoad previous = _reward;
    _reward = quest::LoadReward(quest->rewardID, this, [self, previous](const QuestRewardContent& bundle) mutable {
        quest::Release(previous);
        quest::AddRewardCells(self->rewardParent.Get(), self->rewardCellTemplate, bundle);
        self->gameObject()->SetActive(true);
    });
}

void QuestProgressDisplayer::UpdateQuestProgress() {
    std::string text;
    float fill = 0;
    const bool reached = DataCenter::playerInfo.newbieQuest.DisplayerCurrentProgressQuest(text, fill);
    if (txtProgress) txtProgress->SetText(text);
    if (imgProgressBar) imgProgressBar->SetFillAmount(fill);
    if (reached) ShowCompleteQuest();
}

void QuestProgressDisplayer::ShowCompleteQuest() {
    // Copied, because _questId may have moved on by the time the pop-up exists.
    const std::string questId = _questId;
    MenuTemplateLoader::Create(completeQuestKey, CanvasRoot(), [questId](engine::GameObject* popup) {
        if (auto* complete = popup->GetComponent<QuestCompleteDisplayer>()) complete->SetRewardInfo(questId);
    });
}

void QuestProgressDisplayer::BtnAction_OpenDetailQuest() {
    menu::Click();
    if (_detail) {
        _detail->SetActive(true);
        return;
    }
    // Ignores taps while a creation is still running, so a second list is not started.
    if (!isDoneInstantiate) return;
    MenuTemplateLoader::CreateGuarded<QuestProgressDisplayer>(
        detailQuestKey, CanvasRoot(), this, &QuestProgressDisplayer::isDoneInstantiate,
        [](QuestProgressDisplayer& widget, engine::GameObject* list) {
            widget._detail = list;
            list->SetActive(true);
        });
}

void QuestProgressDisplayer::CompleteQuestEvent() {
    if (DataCenter::playerInfo.newbieQuest.IsAvailableQuest()) {
        // SetQuest comes first: UpdateQuestProgress may open the pop-up at once, and that reads
        // _questId.
        SetQuest();
        UpdateQuestProgress();
        return;
    }
    // The chain is done: the list's rows give their bundles back; the list itself stays.
    if (_detail)
        if (auto* list = _detail->GetComponent<QuestDetailManager>()) list->ReleaseAllInstance();
    // OnDestroy calls this again later, which finds the load and the hook already empty.
    ReleaseAsset();
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}

void QuestProgressDisplayer::ReleaseAsset() {
    quest::Release(_reward);
    if (_releaseHook) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(std::exchange(_releaseHook, 0));
}
