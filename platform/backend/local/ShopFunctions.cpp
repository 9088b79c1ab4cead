// The shop server: the grant of a bought pack, reached by a legacy script
// call whose parameter holds "starterPack". The call names its store order:
// only an order this player's receipt validation redeemed is granted, and
// each once (the granted orders are kept in the read-only "packGrants").
// Validation already put the pack's contents into the wallet; the grant
// records the starter pack as owned.
#include <algorithm>
#include <string>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"

namespace backend {

namespace {

constexpr const char* kGrantsKey = "packGrants";
constexpr const char* kShopKey = "userShop";
constexpr const char* kTitleShopKey = "shop";

// The legacy envelope: an empty "error" is success.
Json Legacy(std::string error, std::string message) {
    return Json{{"error", std::move(error)}, {"message", std::move(message)}, {"detail", ""}};
}

LocalCloudOutcome GrantPack(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return std::optional<Json>(Legacy("InvalidParams", "Parameter tidak valid"));
    const std::string orderId = Text(parameter, "orderID");
    if (orderId.empty()) return std::optional<Json>(Legacy("InvalidParams", "Pesanan tidak disebut"));
    const auto owner = context.receiptOwner ? context.receiptOwner(orderId) : std::nullopt;
    if (!owner || *owner != context.player.playFabId)
        return std::optional<Json>(Legacy("NotValidated", "Pesanan belum divalidasi"));

    const UserDataRecord* record = context.player.readOnlyData.Find(kGrantsKey);
    Json grants = record ? jsonrecord::ParseJson(record->value) : Json::array();
    if (!grants.is_array()) grants = Json::array();
    if (std::find(grants.begin(), grants.end(), Json(orderId)) != grants.end())
        return std::optional<Json>(Legacy("AlreadyGranted", "Paket sudah diberikan"));
    grants.push_back(orderId);
    context.player.SetReadOnlyData(kGrantsKey, grants.dump(), context.now);

    const auto starter = parameter.find("starterPack");
    if (starter != parameter.end() && starter->is_boolean() && starter->get<bool>()) {
        // The title's version, not the caller's: the starter pack of this title counts as bought.
        const Json title = ParsedObject(context.content.titleData.Find(kTitleShopKey));
        const auto version = title.find("starterPackVersion");
        const UserDataRecord* shop = context.player.readOnlyData.Find(kShopKey);
        Json userShop = ParsedObject(shop ? &shop->value : nullptr);
        userShop["starterPackVersion"] = version != title.end() && version->is_number_integer() ? version->get<int>() : 0;
        context.player.SetReadOnlyData(kShopKey, userShop.dump(), context.now);
    }
    return std::optional<Json>(Legacy("", "OK"));
}

} // namespace

void RegisterShopFunctions(LocalBackend& backend) {
    backend.RegisterScript([](const Json& parameter) { return parameter.is_object() && parameter.contains("starterPack"); },
                           GrantPack);
}

} // namespace backend
