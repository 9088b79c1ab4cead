#pragma once
// Item counters of the local backend's players: the use count of the one
// stacked instance of an item ("islandBrick", "islandCannon"...), made on the
// first grant, and the title-data records the game server reads as JSON.
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/backend/local/LocalCloudFunction.hpp"

namespace backend {

/// The item's remaining uses; 0 when the player holds none.
inline int ItemCount(const LocalPlayerState& player, std::string_view itemId) {
    int total = 0;
    for (const ItemInstance& item : player.inventory)
        if (item.itemId == itemId) total += item.remainingUses.value_or(0);
    return total;
}

/// Adds `amount` (may be negative) to the item's uses, within [0, `cap`] when `cap` is above 0.
inline void AddItemCount(LocalCloudContext& context, const std::string& itemId, int amount, int cap = 0) {
    auto owned = std::find_if(context.player.inventory.begin(), context.player.inventory.end(),
                              [&](const ItemInstance& item) { return item.itemId == itemId; });
    if (owned == context.player.inventory.end()) {
        ItemInstance item;
        item.itemId = itemId;
        item.itemInstanceId = context.newInstanceId ? context.newInstanceId() : itemId;
        item.itemClass = "IslandItem";
        item.catalogVersion = "SlotMachine";
        item.remainingUses = 0;
        item.purchaseDate = context.now;
        context.player.inventory.push_back(std::move(item));
        owned = std::prev(context.player.inventory.end());
    }
    int value = std::max(0, owned->remainingUses.value_or(0) + amount);
    if (cap > 0) value = std::min(value, cap);
    owned->remainingUses = value;
}

/// A title-data or stored record parsed as a JSON object; an empty object when absent or not one.
inline Json ObjectOf(const std::string* text) {
    if (!text) return Json::object();
    Json parsed = Json::parse(*text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

/// The integer member, or `fallback` when it is absent or not an integer.
inline int IntOf(const Json& object, const char* member, int fallback = 0) {
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

} // namespace backend
