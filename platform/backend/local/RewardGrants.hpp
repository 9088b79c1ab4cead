#pragma once
// Rewards the game's server code pays from the "miscItem" catalog: an item's
// uses, and the reward list in an item's custom data
// ({"rewardContent": [{"itemID", "itemAmount", "rewardType"}]}), the same list
// the client's reward asset of that key shows.
#include <string>

#include "platform/backend/local/LocalCloudFunction.hpp"

namespace backend {

/// The catalog the reward items are in.
inline constexpr const char* kRewardCatalog = "miscItem";

/// The custom data of "miscItem" item `itemId` as an object; empty when there is none.
Json CatalogData(const LocalCloudContext& context, const std::string& itemId);
/// Adds `count` uses of item `itemId` to `player` (a new instance when it holds none).
void GrantItem(LocalCloudContext& context, LocalPlayerState& player, const std::string& itemId, int count);
/// As above, to the calling player.
inline void GrantItem(LocalCloudContext& context, const std::string& itemId, int count) {
    GrantItem(context, context.player, itemId, count);
}
/// Grants the reward list of item `itemId`; false (nothing granted) when it has
/// none or a reward of it is malformed.
bool GrantRewardList(LocalCloudContext& context, const std::string& itemId);

} // namespace backend
