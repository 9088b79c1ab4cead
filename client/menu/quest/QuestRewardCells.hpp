#pragma once
// Reward bundles on screen: loading a QuestRewardContent by its content key
// for a screen that may be gone when it arrives, and listing its rewards as
// QuestRewardUnit cells.
#include <functional>
#include <memory>
#include <string>

#include "client/models/QuestRewardContent.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace quest {

/// A bundle's load and its key, kept to give the load back.
struct RewardLoad {
    content::AssetHandle<QuestRewardContent> handle;
    std::string key;
};

/// Loads bundle `rewardId`; `then` runs with it while `owner` lives (a load
/// that fails is logged and `then` does not run). Keep the load to release it.
RewardLoad LoadReward(const std::string& rewardId, engine::Component* owner,
                        std::function<void(const QuestRewardContent&)> then);
/// Gives a load back (nothing when it is empty or no longer live); the load is emptied.
void Release(RewardLoad& load);
/// One cell per reward, in order, in the reward form ("+" and the amount).
void AddRewardCells(engine::Transform* parent, const engine::Prefab& cell, const QuestRewardContent& bundle);
/// Destroys every child of `parent`, the last first.
void ClearCells(engine::Transform* parent);
/// "resource_change" (ResourceGain) for each reward, in order, with `source`.
void SendRewardGains(const QuestRewardContent& bundle, const std::string& source);

} // namespace quest
