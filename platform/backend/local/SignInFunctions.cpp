// Server code of the sign-in: a new player's first records, the rebalance of
// an account from before the tiers, and the clean-up of stale read-only keys.
// Each answers the function envelope {"code", "message", "detail"}.
#include <string>
#include <vector>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"

#include <nlohmann/json.hpp>

namespace backend {

namespace {

// What a new player starts with.
constexpr int kStartSilver = 3;
constexpr int kStartGolden = 1;
constexpr int kStartPlatinum = 0;
constexpr int kStartLotteryKeys = 2;
constexpr const char* kTierKey = "playerDataTier";
constexpr const char* kShopKey = "userShop";
constexpr const char* kRebalancedKey = "doneRebalance";

// The first tier of the title's tier table: where every player starts.
std::string FirstTier(const LocalBackendContent& content) {
    const std::string* tiers = content.titleData.Find("tierData");
    if (!tiers) return {};
    Json table = jsonrecord::ParseJson(*tiers);
    if (table.is_discarded() || !table.is_object() || table.empty()) return {};
    return table.begin().key();
}

Json ReadOnlyObject(const LocalPlayerState& player, const char* key) {
    const UserDataRecord* record = player.readOnlyData.Find(key);
    if (!record) return Json::object();
    Json value = jsonrecord::ParseJson(record->value);
    return value.is_object() ? value : Json::object();
}

// The answer both functions give: the records and balances the player now holds.
Json PlayerState(const LocalPlayerState& player) {
    return Json{{kTierKey, ReadOnlyObject(player, kTierKey)},
                {kShopKey, ReadOnlyObject(player, kShopKey)},
                {"currencyValue", {{"TS", player.Balance("TS")}, {"TG", player.Balance("TG")}, {"TP", player.Balance("TP")}}},
                {"lotteryKey", player.Statistic("lotteryKey")}};
}

// False when the title has no tier to give.
bool GiveTier(LocalCloudContext& context) {
    const std::string tier = FirstTier(context.content);
    if (tier.empty()) return false;
    context.player.SetReadOnlyData(kTierKey, Json{{"tierId", tier}}.dump(), context.now);
    return true;
}

const Json kNoTiers = EnvelopeJson(500, "The title has no tiers");

LocalCloudOutcome NewPlayerInitialization(LocalCloudContext& context, const Json&) {
    LocalPlayerState& player = context.player;
    // A second call finds the player set up and answers what it holds.
    if (!player.readOnlyData.ContainsKey(kTierKey)) {
        if (!GiveTier(context)) return std::optional<Json>(kNoTiers);
        if (!player.readOnlyData.ContainsKey(kShopKey)) player.SetReadOnlyData(kShopKey, Json::object().dump(), context.now);
        player.AddCurrency("TS", kStartSilver - player.Balance("TS"));
        player.AddCurrency("TG", kStartGolden - player.Balance("TG"));
        player.AddCurrency("TP", kStartPlatinum - player.Balance("TP"));
        player.SetStatistic("lotteryKey", kStartLotteryKeys);
    }
    return std::optional<Json>(EnvelopeJson(200, "", PlayerState(player)));
}

LocalCloudOutcome RebalancePlayerData(LocalCloudContext& context, const Json&) {
    LocalPlayerState& player = context.player;
    if (!player.readOnlyData.ContainsKey(kShopKey))
        return std::optional<Json>(EnvelopeJson(400, "The account has no shop record to rebalance"));
    if (!player.readOnlyData.ContainsKey(kTierKey)) {
        if (!GiveTier(context)) return std::optional<Json>(kNoTiers);
        // The old account keeps its tickets and gets a new player's on top.
        player.AddCurrency("TS", kStartSilver);
        player.AddCurrency("TG", kStartGolden);
        player.SetStatistic("lotteryKey", player.Statistic("lotteryKey") + kStartLotteryKeys);
    }
    player.SetReadOnlyData(kRebalancedKey, "true", context.now);
    return std::optional<Json>(EnvelopeJson(200, "", PlayerState(player)));
}

LocalCloudOutcome CleanPlayerData(LocalCloudContext& context, const Json&) {
    LocalPlayerState& player = context.player;
    std::vector<std::string> stale;
    for (const auto& [key, record] : player.readOnlyData)
        if (key.find("game_") != std::string::npos) stale.push_back(key);
    for (const auto& key : stale) player.readOnlyData.Remove(key);
    if (!stale.empty()) ++player.readOnlyDataVersion;
    return std::optional<Json>(EnvelopeJson(200, "", Json{{"removed", stale}}));
}

} // namespace

void RegisterSignInFunctions(LocalBackend& backend) {
    backend.RegisterFunction("NewPlayerInitialization", NewPlayerInitialization);
    backend.RegisterFunction("RebalancePlayerData", RebalancePlayerData);
    backend.RegisterFunction("CleanPlayerData", CleanPlayerData);
}

} // namespace backend
