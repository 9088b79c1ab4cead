/*
 * Looks up voucher items and their coin prices and sends coin purchases to the backend, with one
 * catalog name and one currency code for all purchases. Results come back through the callbacks
 * given to BuyWithCoin.
 */
#include "client/menu/shop/ShopCatalog.hpp"

#include <utility>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace shop {

namespace {
constexpr const char* kCatalog = "voucher";
constexpr const char* kCoin = "MC";
} // namespace

const backend::CatalogItem* FindVoucher(const std::string& itemId) {
    return DataCenter::catalogVoucher ? DataCenter::catalogVoucher->Find(itemId) : nullptr;
}

std::optional<int> CoinPrice(const backend::CatalogItem& item) {
    // The pointer tells a missing price from a price of 0, which is returned as 0.
    const int* price = item.virtualCurrencyPrices.Find(kCoin);
    if (!price) return std::nullopt;
    return *price;
}

void BuyWithCoin(const std::string& itemId, int price, std::function<void()> onSuccess,
                 std::function<void(const backend::BackendError&)> onError) {
    // The purchase result is dropped, so callers look up the contents themselves. Both callbacks
    // are called unchecked and must not be empty.
    backend::Client().PurchaseItem(
        backend::PurchaseItemRequest{.catalogVersion = kCatalog, .itemId = itemId, .virtualCurrency = kCoin, .price = price},
        [onSuccess = std::move(onSuccess)](const backend::PurchaseItemResult&) { onSuccess(); },
        [onError = std::move(onError)](const backend::BackendError& error) { onError(error); });
}

void NoteBackendCall(const char* name) {
    // Each call overwrites the same key, so just the latest name remains.
    storage::SettingsStore::Device().SetString(CONSTANT_VARIABLE::pref_placementPlayfab, name);
}

} // namespace shop
