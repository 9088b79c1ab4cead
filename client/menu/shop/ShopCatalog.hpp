#pragma once
// The voucher catalog as the shop reads it, and the coin purchase both the
// exchange and the platinum section send.
#include <functional>
#include <optional>
#include <string>

namespace backend {
struct BackendError;
struct CatalogItem;
} // namespace backend

namespace shop {

/// The item of the voucher catalog; null when the catalog is not loaded or lacks it.
const backend::CatalogItem* FindVoucher(const std::string& itemId);
/// The item's price in Zelto Coin ("MC"); none without one.
std::optional<int> CoinPrice(const backend::CatalogItem& item);
/// The backend's purchase of `itemId` from the voucher catalog for `price` coin.
void BuyWithCoin(const std::string& itemId, int price, std::function<void()> onSuccess,
                 std::function<void(const backend::BackendError&)> onError);
/// Writes the name of the backend call about to be sent to "P_playfabAPI".
void NoteBackendCall(const char* name);

} // namespace shop
