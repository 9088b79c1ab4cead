// The prize server: opening the cashback ticket containers of the prize tab
// (a container holds as many tickets as its remaining uses; opening it pays
// them and removes the container, so it pays once) and the redeem codes of
// the demo title, each good once per player: the code's voucher catalog item
// is granted here, and the client pays the same bundle to its own copy.
#include <algorithm>
#include <string>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"

namespace backend {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

// The currency each cashback container pays.
std::string CashbackCurrency(const std::string& itemId) {
    if (itemId == "c_golden_ticket_cashback") return "TG";
    if (itemId == "c_silver_ticket_cashback") return "TS";
    return {};
}

LocalCloudOutcome UnlockingTicketContainer(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string instanceId = Text(parameter, "itemInstanceId");
    auto& inventory = context.player.inventory;
    auto owned = std::find_if(inventory.begin(), inventory.end(),
                              [&](const ItemInstance& item) { return item.itemInstanceId == instanceId; });
    if (instanceId.empty() || owned == inventory.end()) return Envelope(kNotFound, "Kontainer tidak ditemukan");
    const std::string currency = CashbackCurrency(owned->itemId);
    if (currency.empty()) return Envelope(kBadRequest, "Item ini bukan kontainer tiket");
    const int amount = std::max(0, owned->remainingUses.value_or(0));
    inventory.erase(owned);
    context.player.AddCurrency(currency, amount);
    return Envelope(kOk, "", Json{{"virtualCurrency", currency}, {"balanceChange", amount}});
}

struct DemoCode {
    const char* function;
    const char* code;
    const char* itemId;
};
// Codes are matched exactly as typed.
constexpr DemoCode kDemoCodes[] = {
    {"RedeemCoupon", "KUPONZELTO", "kupon_tiket_perak"},
    {"RedeemPromoCode", "PROMO50", "promo_zelto_coin"},
};
constexpr const char* kUsedCodesKey = "redeemedCodes";

LocalCloudOutcome RedeemCode(const char* function, LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string code = Text(parameter, "voucher");
    const DemoCode* found = nullptr;
    for (const DemoCode& demo : kDemoCodes)
        if (std::string(demo.function) == function && code == demo.code) found = &demo;
    if (!found) return Envelope(kNotFound, "Kode tidak valid");
    const UserDataRecord* record = context.player.readOnlyData.Find(kUsedCodesKey);
    Json used = record ? jsonrecord::ParseJson(record->value) : Json::array();
    if (!used.is_array()) used = Json::array();
    for (const Json& entry : used)
        if (entry.is_string() && entry.get<std::string>() == code) return Envelope(kBadRequest, "Kode sudah pernah digunakan");
    const CatalogItem* item = context.content.FindItem(std::string("voucher"), found->itemId);
    if (!item) return Envelope(kNotFound, "Hadiah kode tidak ditemukan");
    if (item->bundle)
        for (const auto& [currency, amount] : item->bundle->bundledVirtualCurrencies) context.player.AddCurrency(currency, amount);
    used.push_back(code);
    context.player.SetReadOnlyData(kUsedCodesKey, used.dump(), context.now);
    return Envelope(kOk, "", Json{{"itemId", found->itemId}});
}

} // namespace

void RegisterPrizeFunctions(LocalBackend& backend) {
    backend.RegisterFunction("UnlockingTicketContainer", UnlockingTicketContainer);
    for (const char* function : {"RedeemCoupon", "RedeemPromoCode"})
        backend.RegisterFunction(function, [function](LocalCloudContext& context, const Json& parameter) {
            return RedeemCode(function, context, parameter);
        });
}

} // namespace backend
