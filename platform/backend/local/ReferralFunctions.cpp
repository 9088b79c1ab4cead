// The referral server. A player's code is the player's own account id. A
// player may enter one friend's code, once ("RR" above 0 afterwards): the
// caller gets the welcome reward (the reward list of the title's first
// referral entry) and the friend's count "RE" grows; each milestone the new
// count reaches puts its container item into the friend's inventory, which
// the friend opens with the backend's container unlock.
#include <string>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/RewardGrants.hpp"

namespace backend {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr const char* kReferred = "RE";
constexpr const char* kEntered = "RR";

int Count(const Json& entry) {
    auto it = entry.find("RECount");
    return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

LocalCloudOutcome ReferralPlayer(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string code = Text(parameter, "idRE");
    if (code.empty()) return Envelope(kBadRequest, "ID tidak boleh kosong.");
    if (code == context.player.playFabId) return Envelope(kBadRequest, "Tidak dapat mengundang ID sendiri.");
    if (context.player.Balance(kEntered) > 0) return Envelope(kBadRequest, "Hanya dapat mengundang teman 1x");
    auto found = context.findPlayer ? context.findPlayer(code) : std::nullopt;
    if (!found) return Envelope(kNotFound, "ID tidak ditemukan");

    const Json shop = ParsedObject(context.content.titleData.Find("shop"));
    const auto entries = shop.find("referalContent");
    if (entries == shop.end() || !entries->is_array() || entries->empty() || !(*entries)[0].is_object())
        return Envelope(kNotFound, "Hadiah referal tidak ditemukan");
    if (!GrantRewardList(context, Text((*entries)[0], "referalItemID")))
        return Envelope(kNotFound, "Hadiah referal tidak ditemukan");
    context.player.AddCurrency(kEntered, 1);

    LocalPlayerState& friendState = context.otherPlayers.emplace_back(std::move(*found));
    const int before = friendState.Balance(kReferred);
    friendState.AddCurrency(kReferred, 1);
    for (size_t i = 1; i < entries->size(); ++i) {
        const Json& milestone = (*entries)[i];
        if (!milestone.is_object()) continue;
        const int due = Count(milestone);
        if (before < due && due <= before + 1) GrantItem(context, friendState, Text(milestone, "referalItemID"), 1);
    }
    return Envelope(kOk, "");
}

} // namespace

void RegisterReferralFunctions(LocalBackend& backend) { backend.RegisterFunction("ReferralPlayer", ReferralPlayer); }

} // namespace backend
