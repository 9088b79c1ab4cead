#pragma once
// One item a player owns: an instance of a catalogue item.
#include <optional>
#include <string>

#include "platform/backend/OrderedMap.hpp"
#include "platform/engine/DateTime.hpp"

namespace backend {

/// An owned item. `remainingUses` is none for items without a use count;
/// dates are UTC and none when the backend sends none.
struct ItemInstance {
    std::string itemId{};
    std::string itemInstanceId{};
    std::string itemClass{};
    std::string catalogVersion{};
    std::string displayName{};
    std::optional<int> remainingUses{};
    std::optional<int> usesIncrementedBy{};
    std::optional<engine::DateTime> purchaseDate{};
    std::optional<engine::DateTime> expiration{};
    std::string unitCurrency{};     ///< currency code it was bought with; empty when granted
    int unitPrice = 0;
    std::string bundleParent{};     ///< instance id of the bundle or container that granted it
    OrderedMap<std::string> customData{};
};

} // namespace backend
