/*
 * Fills mission rows from the player's progress and the mission data, and runs the reward claims
 * of the category row and the all-clear row. Both claims go through one template that guards
 * against double taps, drives the wait overlay and calls the row back on success. The success step
 * first updates the local progress in DataCenter, so a later SetTask or SetProgress agrees with
 * the claim, then shows the reward and sends the analytics event. The rows read that shared
 * progress when they are filled and do not follow later changes by themselves.
 */
#include "client/menu/gametask/UnitGameTaskList.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/behaviour/PoolManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/gametask/GameTaskManager.hpp"
#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/menu/gametask/GameTaskRewardDisplayer.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Handle<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

PlayerGameTask& Missions() { return DataCenter::playerInfo.playerGameTakData; }

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void SetWait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

// A row's claim: click, wait overlay, the function; `onSuccess` runs only
// while the row lives, the overlay goes off and `busy` clears either way.
template <class Row>
void Claim(Row* row, bool Row::*busy, const char* function, const Json* parameter, void (*onSuccess)(Row&)) {
    // A second tap while a request is under way ends here, before the click and the overlay. The
    // flag is the row's private member: the row passes a pointer to it, which lets this free
    // function use it.
    if (row->*busy) return;
    row->*busy = true;
    menu::Click();
    SetWait(true);
    // The answer may come after the row was destroyed, so the callbacks hold a handle and look the
    // row up again instead of keeping the raw pointer.
    engine::Handle<Row> self(row);
    PlayfabAPIAzureFunction::ExecuteFunction(
        function,
        [self, busy, onSuccess](const Json&) {
            // Taken off before the row is looked up: the overlay belongs to the global object, and
            // would stay up for good if a vanished row skipped this.
            SetWait(false);
            if (Row* live = self.Get()) {
                live->*busy = false;
                onSuccess(*live);
            }
        },
        [self, busy](const std::string& message) {
            SetWait(false);
            if (Row* live = self.Get()) live->*busy = false;
            if (GlobalScriptScene* global = Global()) global->ShowPopUpClose("Gagal mengambil hadiah : " + message);
        },
        parameter);
}

} // namespace

void UnitGameTaskList::DespawnObject() {
    // A row already given back is ignored, so it cannot enter the pool twice. SetData or
    // SetIsActive(true) arms it again. A row without a pool only loses its flag and selection mark
    // and stays visible.
    if (!_isActive) return;
    _isActive = false;
    SetShown(objSelected, false);
    if (_pool) _pool->DespawnObject(gameObject());
}

// Clears nothing from an earlier use except what it overwrites. The selection mark is not touched
// here: a reused row relies on DespawnObject having switched it off, and the caller sets it
// afterwards when needed.
bool UnitGameTaskList::SetData(int number, const std::string& gameId, const std::string& taskId, const QuestDataUnit& task) {
    SetText(txtName, task.questName);
    SetText(txtTitle, fmt::format("Misi {0}", number));
    SetReward(task.rewardID);
    _isActive = true;
    const bool cleared = Missions().CheckTaskId(gameId, taskId);
    SetShown(objClear, cleared);
    gameObject()->SetActive(true);
    return cleared;
}

void UnitGameTaskList::SetSelected(bool selected) { SetShown(objSelected, selected); }

void UnitGameTaskList::SetReward(const std::string& rewardId) {
    if (!rewardUnit) return;
    const std::optional<ItemBundleContent> bundle = gametask::ReadBundle(rewardId);
    // An unreadable bundle hides the whole cell, so the amount and icon of an earlier task cannot
    // remain on a reused row.
    if (bundle) rewardUnit->SetupReward(bundle->itemAmount, gametask::IconOf(bundle->itemId));
    else rewardUnit->gameObject()->SetActive(false);
}

// Static, so the captureless success callbacks of both claims can call it without a row. In the
// menu scene it returns even when no mission screen is found, and does not fall back to the pop-up
// search below.
void UnitGameTaskList::ShowClaimedReward(const std::string& rewardId) {
    if (engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::MENU_SCENE) {
        if (auto* screen = engine::GameObject::FindObjectOfType<GameTaskManager>()) screen->SetRewardDisplayer(rewardId);
        return;
    }
    // The mission result holds the list and one reward pop-up (hidden until used).
    if (auto* popup = engine::GameObject::FindObjectOfType<GameTaskRewardDisplayer>(true)) popup->SetReward(rewardId);
}

void UnitGameTaskCategory::SetTask(const std::string& game, const std::string& categoryName, const std::string& reward,
                                   bool isClear) {
    gameId = game;
    category = categoryName;
    rewardId = reward;
    SetIsActive(true);
    SetText(txtTitle, "Misi Kategori");
    SetText(txtName, "Selesaikan semua misi di kategori game ini.");
    SetReward(reward);
    // Claimed rewards are recorded by game id, not by category name.
    const auto& claimed = Missions().claimedCategoryReward;
    // Three states follow. Not clear: button shown but disabled. Clear and unclaimed: button
    // enabled. Clear and claimed: button hidden, clear mark on. A claimed id with open tasks
    // counts as not clear.
    const bool done = isClear && std::find(claimed.begin(), claimed.end(), game) != claimed.end();
    if (buttonClaim) {
        buttonClaim->interactable = !done && isClear;
        buttonClaim->gameObject()->SetActive(!done);
    }
    SetShown(objClear, done);
    // The task rows may already be under the same parent, so the category row is moved ahead of
    // them each time it is filled.
    transform()->SetAsFirstSibling();
    gameObject()->SetActive(true);
}

void UnitGameTaskCategory::ButtonActionClaim() {
    const Json parameter{{"gameId", gameId}, {"category", category}};
    // The row type is spelled out because a lambda converts to the plain function pointer only
    // when the template argument is not deduced from it.
    Claim<UnitGameTaskCategory>(this, &UnitGameTaskCategory::_claiming,
                                CONSTANT_VARIABLE::AzureFunctionName::ClaimGameTaskCategoryReward, &parameter,
                                [](UnitGameTaskCategory& row) {
                                    // Recorded locally at once; the next SetTask for this game
                                    // finds the id and shows the row as claimed.
                                    Missions().claimedCategoryReward.push_back(row.gameId);
                                    if (row.buttonClaim) {
                                        row.buttonClaim->interactable = false;
                                        row.buttonClaim->gameObject()->SetActive(false);
                                    }
                                    SetShown(row.objClear, true);
                                    ShowClaimedReward(row.rewardId);
                                    AnalyticEventModel::SendGameMissionFullCompletionData(row.gameId);
                                });
}

void UnitGameTaskSpecial::ButtonActionClaim() {
    Claim<UnitGameTaskSpecial>(this, &UnitGameTaskSpecial::_claiming,
                               CONSTANT_VARIABLE::AzureFunctionName::ClaimGameTaskCompleteReward, nullptr,
                               [](UnitGameTaskSpecial& row) {
                                   Missions().isClaimFinalReward = true;
                                   // Only disabled, not hidden as in the category row. The flag
                                   // set above keeps SetProgress from enabling it again.
                                   if (row.buttonClaim) row.buttonClaim->interactable = false;
                                   ShowClaimedReward(DataCenter::gameTaskVersion.rewardAllClear);
                                   AnalyticEventModel::SendDailyMissionCompletionData(DataCenter::gameTaskVersion.version);
                               });
}

void UnitGameTaskSpecial::SetTask() {
    SetIsActive(true);
    SetReward(DataCenter::gameTaskVersion.rewardAllClear);
    SetText(txtTitle, "Selesaikan semua misi pada setiap kategori game.");
    SetProgress();
}

void UnitGameTaskSpecial::SetProgress() {
    size_t cleared = 0;
    // Counts what the player has cleared, whichever category it came from, while the total below
    // covers only the active categories. The first number can therefore exceed the second.
    for (const auto& [game, tasks] : Missions().taskList) cleared += tasks.size();
    size_t total = 0;
    if (DataCenter::gameTask)
        for (const GameTaskModel& model : *DataCenter::gameTask)
            for (const GameTaskCategory& entry : DataCenter::gameTaskVersion.gameTaskList)
                if (entry.gameId == model.gameTaskId) {
                    if (const auto* tasks = model.taskList.Find(entry.taskCategory)) total += tasks->size();
                    // Leaves only the innermost loop: the first version entry for a game decides
                    // its category, the same choice the result screen's list makes.
                    break;
                }
    // With 4 cleared of 12 the text is "4/12" and the bar a third full. With 7 of 5 the text stays
    // "7/5" while the bar is capped at 1. The casts to float keep the division from rounding down
    // to 0.
    SetText(txtProgress, fmt::format("{0}/{1}", cleared, total));
    // No task at all counts as done: a full bar.
    if (imgProgressFill) imgProgressFill->SetFillAmount(total == 0 ? 1.0f : std::min(1.0f, float(cleared) / float(total)));
    if (buttonClaim) buttonClaim->interactable = !Missions().isClaimFinalReward && cleared >= total;
}
