/*
 * Turns the reward list held as JSON in a catalog item's custom data into inventory uses and
 * currency on a player's state. The whole list is checked first and paid second, so a refused list
 * leaves the calling player untouched. Item rewards pass through GrantItem, which tops up a stack
 * the player already holds before it creates a new instance.
 */
#include "platform/backend/local/RewardGrants.hpp"

#include <algorithm>

#include "platform/backend/local/CloudReply.hpp"

namespace backend {

namespace {

int64_t Int(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

} // namespace

Json CatalogData(const LocalCloudContext& context, const std::string& itemId) {
    const CatalogItem* item = itemId.empty() ? nullptr : context.content.FindItem(std::string(kRewardCatalog), itemId);
    return ParsedObject(item ? &item->customData : nullptr);
}

void GrantItem(LocalCloudContext& context, LocalPlayerState& player, const std::string& itemId, int count) {
    auto owned = std::find_if(player.inventory.begin(), player.inventory.end(),
                              [&](const ItemInstance& item) { return item.itemId == itemId; });
    // The first instance with this item id is topped up and keeps its instance id and purchase
    // date. Unset uses count as 0, so granting 3 gives 3.
    if (owned != player.inventory.end()) {
        owned->remainingUses = owned->remainingUses.value_or(0) + count;
        return;
    }
    ItemInstance item;
    item.itemId = itemId;
    item.itemInstanceId = context.newInstanceId ? context.newInstanceId() : itemId;
    item.catalogVersion = kRewardCatalog;
    if (const CatalogItem* known = context.content.FindItem(std::string(kRewardCatalog), itemId)) {
        item.itemClass = known->itemClass;
        item.displayName = known->displayName;
    }
    item.remainingUses = count;
    item.purchaseDate = context.now;
    player.inventory.push_back(std::move(item));
}

bool GrantRewardList(LocalCloudContext& context, const std::string& itemId) {
    const Json data = CatalogData(context, itemId);
    const auto list = data.find("rewardContent");
    if (list == data.end() || !list->is_array() || list->empty()) return false;
    // A missing or non-integer amount reads as 0 and passes, while -1 in the second entry refuses
    // the list before the first is paid.
    for (const Json& reward : *list)
        if (!reward.is_object() || Text(reward, "itemID").empty() || Int(reward, "itemAmount") < 0) return false;
    for (const Json& reward : *list) {
        const int amount = static_cast<int>(Int(reward, "itemAmount"));
        // Only type 1 is an item; a missing type reads as 0 and is paid as currency.
        if (Int(reward, "rewardType") == 1) GrantItem(context, Text(reward, "itemID"), amount);
        else context.player.AddCurrency(Text(reward, "itemID"), amount);
    }
    return true;
}

} // namespace backend
