// Voucher claims of the redeem forms. A claim names the player and one of
// their voucher items; the claim is kept in the player's read-only
// "voucherHistory" (pending until the prize is sent, which nothing here does),
// filed under its month as the history panel asks for it ("Agustus-2026").
// A phone-credit or e-money claim needs a phone number to deliver to.
#include <string>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"
#include "platform/engine/DeviceClock.hpp"

namespace backend {

namespace {

constexpr const char* kHistoryKey = "voucherHistory";

// Hands out an array in every case: a missing record or a stored value of another type counts as
// an empty history, so callers can loop and append without further checks.
Json History(const LocalPlayerState& player) {
    const UserDataRecord* record = player.readOnlyData.Find(kHistoryKey);
    Json list = record ? jsonrecord::ParseJson(record->value) : Json::array();
    return list.is_array() ? list : Json::array();
}

// The type must equal "PULSA" exactly, while the class only has to contain "Pulsa" or "Emoney".
// Both tests are case-sensitive: the class "VoucherPulsa" needs a phone number, "Voucherpulsa"
// with another type does not.
bool NeedsPhone(const std::string& voucherType, const std::string& itemClass) {
    return voucherType == "PULSA" || itemClass.find("Pulsa") != std::string::npos ||
           itemClass.find("Emoney") != std::string::npos;
}

// Checks the claim and records it; `consume` also uses up the item.
LocalWebResponse Claim(LocalBackend::Impl& state, const LocalWebRequest& request, bool consume) {
    const Json body = jsonrecord::ParseJson(request.body);
    if (!body.is_object()) return LocalWebResponse::Envelope(400, "InvalidBody", "Data klaim tidak valid");
    // `loaded` holds either an error or the player's state. The state is moved into a local
    // object, and the edits below are made there until Save is called at the end.
    auto loaded = state.Player(Text(body, "playerID"));
    if (auto* error = std::get_if<BackendError>(&loaded))
        return LocalWebResponse::Envelope(404, error->errorCodeName, "Pemain tidak ditemukan");
    LocalPlayerState player = std::get<LocalPlayerState>(std::move(loaded));
    const std::string instanceId = Text(body, "itemInstanceID");
    Json history = History(player);
    // A repeated claim without consume succeeds here, before the item is looked up, so it still
    // gets 200 when the item is already gone, and no second entry is added. With consume the loop
    // lets the claim pass, since an item with several uses can be claimed once per use.
    for (const Json& entry : history)
        if (Text(entry, "itemInstanceID") == instanceId && !consume) return LocalWebResponse::Envelope(200);
    ItemInstance* item = player.FindInstance(instanceId);
    // `item` is tested for null before its class is read. An item whose class lacks "Voucher" gets
    // the same answer as one the player does not own.
    if (instanceId.empty() || !item || item->itemClass.find("Voucher") == std::string::npos)
        return LocalWebResponse::Envelope(404, "ItemNotFound", "Voucher tidak ditemukan");
    const std::string voucherType = Text(body, "voucherType");
    if (NeedsPhone(voucherType, item->itemClass) && Text(body, "phone").empty())
        return LocalWebResponse::Envelope(400, "NoPhone", "Nomor HP belum terdaftar");
    const engine::DateTime now = engine::DeviceClock::UtcNow();
    // The entry is built before the item is consumed, because the erase below may remove the
    // object `item` points to. The item's own name wins over the one in the request, and the
    // single `now` supplies both the millisecond text and the month.
    history.push_back(Json{{"displayName", item->displayName.empty() ? Text(body, "displayName") : item->displayName},
                           {"consumedDate", std::to_string(now.ToUnixMilliseconds())},
                           {"isSent", false},
                           {"itemClass", item->itemClass},
                           {"voucherType", voucherType},
                           {"itemInstanceID", instanceId},
                           {"datePath", now.ToString("MMMM-yyyy")}});
    if (consume) {
        // A missing count is taken as one use. Thus 3 becomes 2 and the item stays, while 1 or no
        // count gives 0 and the item is removed from the inventory.
        const int left = item->remainingUses.value_or(1) - 1;
        if (left > 0) item->remainingUses = left;
        else std::erase_if(player.inventory, [&](const ItemInstance& i) { return i.itemInstanceId == instanceId; });
    }
    player.SetReadOnlyData(kHistoryKey, history.dump(), now);
    // The history entry and the item's changed use count go out in the same Save. If it reports an
    // error, the claim is answered with 503.
    if (auto error = state.Save(player)) return LocalWebResponse::Envelope(503, error->errorCodeName, error->errorMessage);
    return LocalWebResponse::Envelope(200);
}

LocalWebResponse HistoryOfMonth(LocalBackend::Impl& state, const LocalWebRequest& request) {
    const Json body = jsonrecord::ParseJson(request.body);
    if (!body.is_object()) return LocalWebResponse::Envelope(400, "InvalidBody", "Data tidak valid");
    auto loaded = state.Player(Text(body, "playerID"));
    if (auto* error = std::get_if<BackendError>(&loaded))
        return LocalWebResponse::Envelope(404, error->errorCodeName, "Pemain tidak ditemukan");
    // Compared as exact text, so the request must spell the month just as Claim writes it. A month
    // without claims gives 200 with an empty list, not an error.
    const std::string datePath = Text(body, "datePath");
    Json list = Json::array();
    // History returns a new array, which the loop keeps alive while it runs. Matching entries keep
    // their stored order and leave out the instance id and the month.
    for (const Json& entry : History(std::get<LocalPlayerState>(loaded)))
        if (Text(entry, "datePath") == datePath)
            list.push_back(Json{{"displayName", Text(entry, "displayName")},
                                {"consumedDate", Text(entry, "consumedDate")},
                                {"isSent", entry.value("isSent", false)},
                                {"itemClass", Text(entry, "itemClass")},
                                {"voucherType", Text(entry, "voucherType")}});
    return LocalWebResponse::Envelope(200, "", "", Json{{"voucherList", list}}.dump());
}

} // namespace

void RegisterVoucherEndpoints(LocalBackend& backend) {
    backend.RegisterWebEndpoint("POST", "/VoucherRedeemV2", [](LocalBackend::Impl& state, const LocalWebRequest& request) {
        return Claim(state, request, true);
    });
    backend.RegisterWebEndpoint("POST", "/VoucherRedeem", [](LocalBackend::Impl& state, const LocalWebRequest& request) {
        return Claim(state, request, false);
    });
    backend.RegisterWebEndpoint("POST", "/GetHistoryVoucher", HistoryOfMonth);
}

} // namespace backend
