#pragma once
// Reading a mission reward: the bundle in the custom data of its "miscItem"
// catalog item, and the sprite of what it gives.
#include <functional>
#include <optional>
#include <string>

#include "client/models/ItemBundleContent.hpp"
#include "client/models/ItemBundleContentDailyReward.hpp"
#include "platform/engine/Component.hpp"

namespace gametask {

/// The bundle of catalog item `rewardId`; none (logged) when the catalog is
/// not loaded, the item is missing or its custom data is not a bundle.
std::optional<ItemBundleContent> ReadBundle(const std::string& rewardId);
/// As ReadBundle, with the ad bonus of a daily reward.
std::optional<ItemBundleContentDailyReward> ReadDailyBundle(const std::string& rewardId);
/// Adds what the backend granted to the local copy, in the menu: a
/// "currency" bundle through the currency effect (balance and fly-in), any
/// other to the item counter `itemId` (no upper limit).
void GrantInMenu(const ItemBundleContent& bundle);
/// The sprite key of a bundle's `itemId` from the icon lookup; empty without one.
std::string IconOf(const std::string& itemId);
/// Runs `then` once DataCenter::catalogMiscItem is loaded: at once when it
/// is, else after reading catalog "miscItem" (a failure is logged and the
/// read repeated 2 s later, without limit, while `owner` lives); `then` runs
/// only while `owner` lives.
void EnsureCatalog(engine::Component& owner, std::function<void()> then);

} // namespace gametask
