#include "client/menu/gametask/UnitGameTaskList.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/behaviour/PoolManager.hpp"
#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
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

} // namespace

void UnitGameTaskList::DespawnObject() {
    if (!_isActive) return;
    _isActive = false;
    SetShown(objSelected, false);
    if (_pool) _pool->DespawnObject(gameObject());
}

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
    const std::optional<ItemBundleContent> bundle = gametask::ReadBundle(rewardId);
    SetText(txtRewardAmount, bundle ? DataCenter::GetFormatDecimalNumber(bundle->itemAmount) : "");
    if (imgRewardIcon) imgRewardIcon->sprite = bundle ? gametask::IconOf(bundle->itemId) : "";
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
    const auto& claimed = Missions().claimedCategoryReward;
    const bool done = isClear && std::find(claimed.begin(), claimed.end(), game) != claimed.end();
    if (buttonClaim) {
        buttonClaim->interactable = !done && isClear;
        buttonClaim->gameObject()->SetActive(!done);
    }
    SetShown(objClear, done);
    transform()->SetAsFirstSibling();
    gameObject()->SetActive(true);
}

void UnitGameTaskSpecial::SetTask() {
    SetIsActive(true);
    SetReward(DataCenter::gameTaskVersion.rewardAllClear);
    SetText(txtTitle, "Selesaikan semua misi pada setiap kategori game.");
    SetProgress();
}

void UnitGameTaskSpecial::SetProgress() {
    size_t cleared = 0;
    for (const auto& [game, tasks] : Missions().taskList) cleared += tasks.size();
    size_t total = 0;
    if (DataCenter::gameTask)
        for (const GameTaskModel& model : *DataCenter::gameTask)
            for (const GameTaskCategory& entry : DataCenter::gameTaskVersion.gameTaskList)
                if (entry.gameId == model.gameTaskId) {
                    if (const auto* tasks = model.taskList.Find(entry.taskCategory)) total += tasks->size();
                    break;
                }
    SetText(txtProgress, fmt::format("{0}/{1}", cleared, total));
    // No task at all counts as done: a full bar.
    if (imgProgressFill) imgProgressFill->SetFillAmount(total == 0 ? 1.0f : std::min(1.0f, float(cleared) / float(total)));
    if (buttonClaim) buttonClaim->interactable = !Missions().isClaimFinalReward && cleared >= total;
}
