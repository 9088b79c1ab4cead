#pragma once
// One item of a backend catalogue, as the catalogue read delivers it.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/OrderedMap.hpp"

namespace backend {

/// What a bundle grants at purchase.
struct CatalogItemBundleInfo {
    std::vector<std::string> bundledItems{};            ///< item ids, repeated ids grant several
    OrderedMap<int> bundledVirtualCurrencies{};         ///< code -> amount, catalogue order
};

/// What a container grants when it is opened.
struct CatalogItemContainerInfo {
    std::string keyItemId{};                            ///< empty: no key needed
    std::vector<std::string> itemContents{};
    OrderedMap<int> virtualCurrencyContents{};          ///< code -> amount, catalogue order
};

/// Use count and lifetime of consumable items.
struct CatalogItemConsumableInfo {
    std::optional<int> usageCount{};
    std::optional<int> usagePeriodSeconds{};            ///< lifetime after purchase
};

/// A catalogue item. `itemImageUrl` is used by the client as a content key;
/// `customData` is JSON text or empty.
struct CatalogItem {
    std::string itemId{};
    std::string itemClass{};
    std::string catalogVersion{};
    std::string displayName{};
    std::string description{};
    std::string itemImageUrl{};
    std::vector<std::string> tags{};
    std::string customData{};
    OrderedMap<int> virtualCurrencyPrices{};            ///< code -> price
    std::optional<CatalogItemBundleInfo> bundle{};
    std::optional<CatalogItemContainerInfo> container{};
    std::optional<CatalogItemConsumableInfo> consumable{};
    bool isStackable = false;
    bool isTradable = false;
};

} // namespace backend
