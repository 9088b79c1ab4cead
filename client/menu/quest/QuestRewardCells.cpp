/*
 * Loads reward bundles through the content catalog and turns them into cells or analytics events.
 * A screen calls LoadReward, keeps the returned RewardLoad while it uses the bundle, and passes it
 * to Release when done. AddRewardCells only appends, so a screen that reuses its row calls
 * ClearCells first.
 */
#include "client/menu/quest/QuestRewardCells.hpp"

#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace quest {

RewardLoad LoadReward(const std::string& rewardId, engine::Component* component,
                      std::function<void(const QuestRewardContent&)> then) {
    engine::Handle<engine::Component> owner(component);
    auto handle = content::ContentCatalog::Main().LoadAssetAsync<QuestRewardContent>(rewardId);
    handle->OnCompleted([owner, then, rewardId](engine::AsyncOperation& done) {
        auto& op = static_cast<engine::AsyncOperationOf<std::shared_ptr<QuestRewardContent>>&>(done);
        if (op.Status() != engine::AsyncStatus::Succeeded || !op.Result()) {
            engine::Log::Warning("Reward bundle " + rewardId + " cannot be loaded: " + op.Error());
            return;
        }
        // A failure is logged even when the owner is gone, but a result without an owner is
        // dropped. This lets callers use their own handle unchecked inside then.
        if (owner && then) then(*op.Result());
    });
    return RewardLoad{std::move(handle), rewardId};
}

void Release(RewardLoad& load) {
    content::ContentCatalog& catalog = content::ContentCatalog::Main();
    // The live count is looked up by key, and the reset below turns a second Release of the same
    // load into a no-op.
    if (load.handle && catalog.LiveLoadCount(load.key) > 0) catalog.Release(load.handle);
    load = RewardLoad{};
}

void AddRewardCells(engine::Transform* parent, const engine::Prefab& cell, const QuestRewardContent& bundle) {
    for (const RewardContent& reward : bundle.rewardContent) {
        engine::GameObject* created = cell.Instantiate(parent);
        if (auto* unit = created ? created->GetComponent<QuestRewardUnit>() : nullptr) unit->SetupReward(reward);
    }
}

void ClearCells(engine::Transform* parent) {
    if (!parent) return;
    // Counting down keeps the remaining indices valid even if a child leaves at once: 3 children
    // go as 2, 1, 0.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::GameObject::Destroy(parent->GetChild(i)->gameObject());
}

void SendRewardGains(const QuestRewardContent& bundle, const std::string& source) {
    for (const RewardContent& reward : bundle.rewardContent)
        AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, reward.itemID, reward.itemAmount, source);
}

} // namespace quest
