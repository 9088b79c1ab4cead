#pragma once
// Catalogues, inventory, purchases with virtual currency, consumption,
// containers and store-receipt validation.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/CatalogItem.hpp"
#include "platform/backend/ItemInstance.hpp"
#include "platform/backend/OrderedMap.hpp"
#include "platform/backend/VirtualCurrencyRechargeTime.hpp"

namespace backend {

/// `catalogVersion` none: the title's primary catalogue.
struct GetCatalogItemsRequest {
    std::optional<std::string> catalogVersion{};
};
/// Items in catalogue order.
struct GetCatalogItemsResult {
    std::vector<CatalogItem> catalog{};
};

struct GetUserInventoryRequest {};
/// The signed-in player's items and balances.
struct GetUserInventoryResult {
    std::vector<ItemInstance> inventory{};
    OrderedMap<int> virtualCurrency{};
    OrderedMap<VirtualCurrencyRechargeTime> virtualCurrencyRechargeTimes{};
};

/// Buys one item for `price` of `virtualCurrency`; the price must match the catalogue's.
struct PurchaseItemRequest {
    std::optional<std::string> catalogVersion{};
    std::string itemId{};
    std::string virtualCurrency{};
    int price = 0;
    std::optional<std::string> storeId{};
};
/// The instances granted (the item itself, or a bundle's contents).
struct PurchaseItemResult {
    std::vector<ItemInstance> items{};
};

struct ConsumeItemRequest {
    std::string itemInstanceId{};
    int consumeCount = 1;
};
struct ConsumeItemResult {
    std::string itemInstanceId{};
    int remainingUses = 0;
};

/// Opens an owned container by its instance id.
struct UnlockContainerInstanceRequest {
    std::optional<std::string> catalogVersion{};
    std::string containerItemInstanceId{};
    std::optional<std::string> keyItemInstanceId{};
};
/// Opens an owned container by its catalogue item id.
struct UnlockContainerItemRequest {
    std::optional<std::string> catalogVersion{};
    std::string containerItemId{};
};
/// What opening a container granted; currencies in the container's order.
struct UnlockContainerItemResult {
    std::vector<ItemInstance> grantedItems{};
    std::string unlockedItemInstanceId{};
    std::string unlockedWithItemInstanceId{};
    OrderedMap<int> virtualCurrency{};
};

/// A Google Play purchase to check. `purchasePrice` is in the currency's minor units.
struct ValidateGooglePlayPurchaseRequest {
    std::optional<std::string> currencyCode{};
    std::optional<int> purchasePrice{};
    std::string receiptJson{};
    std::string signature{};
};
struct ValidateGooglePlayPurchaseResult {
    std::vector<ItemInstance> fulfilledItems{};
};

} // namespace backend
