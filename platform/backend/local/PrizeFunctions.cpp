// The prize server: opening the cashback ticket containers of the prize tab
// (a container holds as many tickets as its remaining uses; opening it pays
// them and removes the container, so it pays once) and the redeem codes of
// the demo title, each good once per player: the code's voucher catalog item
// is granted here, and the client pays the same bundle to its own copy.
//
// The lottery runs draws back to back from the stored schedule's first draw,
// each as long as it; a draw's digits follow from its number, so every read
// of "lotteryServerDetails" and every coupon see the same ones. A player
// opens one coupon per draw. The roulette's record is renewed (a version up,
// the quotas back) each day past its stored due time.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

int Integer(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

int64_t Integer64(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

Json StoredJson(const LocalBackendContent& content, const char* key) {
    const std::string* text = content.titleData.Find(key);
    return text ? jsonrecord::ParseJson(*text) : Json();
}

Json ReadOnlyJson(const LocalPlayerState& player, const char* key) {
    const UserDataRecord* record = player.readOnlyData.Find(key);
    return record ? jsonrecord::ParseJson(record->value) : Json();
}

void CreditBundle(LocalPlayerState& player, const CatalogItem& item) {
    if (item.bundle)
        for (const auto& [currency, amount] : item.bundle->bundledVirtualCurrencies) player.AddCurrency(currency, amount);
}

std::mt19937& ServerRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// ---- lottery ----

constexpr const char* kLotteryKeyStatistic = "lotteryKey";

struct DrawRules {
    int64_t firstStartMs = 0;
    int64_t durationMs = 0;
    size_t digits = 0;
    int minRoll = 0;
    int maxRoll = 9;
};

// From the stored schedule's first draw and the lottery's config; none when
// the schedule has no usable first draw.
std::optional<DrawRules> ReadDrawRules(const Json& schedule, const Json& config) {
    if (!schedule.is_array() || schedule.empty() || !schedule.front().is_object()) return std::nullopt;
    const Json& first = schedule.front();
    DrawRules rules{.firstStartMs = Integer64(first, "timestamp"), .durationMs = Integer64(first, "duration")};
    if (auto lotto = first.find("lotto"); lotto != first.end() && lotto->is_array()) rules.digits = lotto->size();
    if (rules.durationMs <= 0 || rules.digits == 0) return std::nullopt;
    if (config.is_object()) {
        rules.minRoll = Integer(config, "minRoll");
        rules.maxRoll = std::max(rules.minRoll, Integer(config, "maxRoll"));
    }
    return rules;
}

// The draw running at `nowMs` (the first one before the schedule starts).
int64_t DrawIndex(const DrawRules& rules, int64_t nowMs) {
    return std::max<int64_t>(0, (nowMs - rules.firstStartMs) / rules.durationMs);
}

std::vector<int> DrawDigits(const DrawRules& rules, int64_t index) {
    std::mt19937_64 digits(static_cast<uint64_t>(rules.firstStartMs) ^ (static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull));
    std::uniform_int_distribution<int> pick(rules.minRoll, rules.maxRoll);
    std::vector<int> lotto(rules.digits);
    for (int& digit : lotto) digit = pick(digits);
    return lotto;
}

Json Draw(const DrawRules& rules, int64_t index) {
    return Json{{"timestamp", rules.firstStartMs + index * rules.durationMs}, {"lotto", DrawDigits(rules, index)},
                {"duration", rules.durationMs}};
}

// The running draw and the next one.
std::string RollLotterySchedule(const LocalBackendContent& content, const std::string& stored, engine::DateTime now) {
    const auto rules = ReadDrawRules(jsonrecord::ParseJson(stored), StoredJson(content, "lotteryConfig"));
    if (!rules) return stored;
    const int64_t index = DrawIndex(*rules, now.ToUnixMilliseconds());
    return Json::array({Draw(*rules, index), Draw(*rules, index + 1)}).dump();
}

// Each of the player's digits counts when the draw holds it.
int CountMatches(const std::vector<int>& player, const std::vector<int>& draw) {
    return static_cast<int>(std::count_if(player.begin(), player.end(), [&](int digit) {
        return std::find(draw.begin(), draw.end(), digit) != draw.end();
    }));
}

std::vector<int> Digits(const Json& array) {
    std::vector<int> digits;
    if (array.is_array())
        for (const Json& digit : array)
            if (digit.is_number_integer()) digits.push_back(digit.get<int>());
    return digits;
}

LocalCloudOutcome LotteryRollout(LocalCloudContext& context, const Json&) {
    const Json config = StoredJson(context.content, "lotteryConfig");
    const auto rules = ReadDrawRules(StoredJson(context.content, "lotteryServerDetails"), config);
    if (!rules || !config.is_object()) return Envelope(kNotFound, "Undian tidak tersedia");
    const int64_t index = DrawIndex(*rules, context.now.ToUnixMilliseconds());
    const int64_t drawStart = rules->firstStartMs + index * rules->durationMs;
    const std::vector<int> drawDigits = DrawDigits(*rules, index);
    const std::string prefix = Text(config, "rewardPrefix");

    const Json stored = ReadOnlyJson(context.player, "lotteryData");
    if (stored.is_object() && Integer64(stored, "serverTimestamp") == drawStart) {
        // This draw's coupon is open already: the same coupon, nothing charged or paid again.
        const std::vector<int> lotto = Digits(stored.value("lotto", Json()));
        return Envelope(kOk, "", Json{{"lotto", lotto}, {"itemId", prefix + std::to_string(CountMatches(lotto, drawDigits))}});
    }
    const int cost = Integer(config, "rollCost");
    const int keys = context.player.Statistic(kLotteryKeyStatistic);
    if (keys < cost) return Envelope(kBadRequest, "Kunci tidak cukup");

    std::uniform_int_distribution<int> pick(rules->minRoll, rules->maxRoll);
    std::vector<int> lotto(rules->digits);
    for (int& digit : lotto) digit = pick(ServerRandom());
    const std::string itemId = prefix + std::to_string(CountMatches(lotto, drawDigits));
    const CatalogItem* prize = context.content.FindItem(std::string("voucher"), itemId);
    if (!prize) return Envelope(kNotFound, "Hadiah undian tidak ditemukan");
    CreditBundle(context.player, *prize);
    context.player.SetStatistic(kLotteryKeyStatistic, keys - cost);
    context.player.SetReadOnlyData(
        "lotteryData", Json{{"lotto", lotto}, {"redeemAt", context.now.ToUnixSeconds()}, {"serverTimestamp", drawStart}}.dump(),
        context.now);
    return Envelope(kOk, "", Json{{"lotto", lotto}, {"itemId", itemId}});
}

// ---- roulette ----

constexpr int64_t kRouletteRenewalSeconds = 24 * 60 * 60;

// The record as it stands at `now`: past its due time, one version up per
// renewal period begun, due at the next renewal.
Json RolledRoulette(Json record, engine::DateTime now) {
    if (!record.is_object()) return record;
    const int64_t due = Integer64(record, "timestampVersion");
    const int64_t at = now.ToUnixSeconds();
    if (at < due) return record;
    const int64_t renewals = (at - due) / kRouletteRenewalSeconds + 1;
    record["rouletteVersion"] = Integer(record, "rouletteVersion") + renewals;
    record["timestampVersion"] = due + renewals * kRouletteRenewalSeconds;
    return record;
}

LocalCloudOutcome SpinRoulette(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object() || !parameter.contains("isPremium") || !parameter["isPremium"].is_boolean())
        return Envelope(kBadRequest, "Parameter tidak valid");
    const bool premium = parameter["isPremium"].get<bool>();
    const Json title = RolledRoulette(StoredJson(context.content, "rouletteData"), context.now);
    if (!title.is_object()) return Envelope(kNotFound, "Roulette tidak tersedia");
    Json player = ReadOnlyJson(context.player, "rouletteData");
    if (!player.is_object() || Integer(player, "rouletteVersion") < Integer(title, "rouletteVersion")) player = title;

    const char* wheel = premium ? "premiumRoulette" : "basicRoulette";
    const Json titleWheel = title.value(wheel, Json::object());
    Json& playerWheel = player[wheel];
    if (!playerWheel.is_object()) playerWheel = titleWheel;
    const int quota = Integer(playerWheel, "spinQuota");
    const int cost = Integer(titleWheel.is_object() ? titleWheel : Json::object(), "spinCost");
    if (quota <= 0) return Envelope(kBadRequest, "Kuota putaran habis");
    if (context.player.Balance("MC") < cost) return Envelope(kBadRequest, "Zelto Coin tidak cukup");

    // The wheel's prizes are the catalog items tagged with its kind.
    const std::string tag = premium ? "premium" : "basic";
    std::vector<const CatalogItem*> prizes;
    if (const auto* items = context.content.catalogs.Find("roulette"))
        for (const CatalogItem& item : *items)
            if (std::find(item.tags.begin(), item.tags.end(), tag) != item.tags.end()) prizes.push_back(&item);
    if (prizes.empty()) return Envelope(kNotFound, "Hadiah roulette tidak ditemukan");
    const CatalogItem& prize = *prizes[std::uniform_int_distribution<size_t>(0, prizes.size() - 1)(ServerRandom())];

    context.player.AddCurrency("MC", -cost);
    CreditBundle(context.player, prize);
    playerWheel["spinQuota"] = quota - 1;
    context.player.SetReadOnlyData("rouletteData", player.dump(), context.now);
    return Envelope(kOk, "", Json{{"rouletteData", player}, {"rouletteItemId", prize.itemId}});
}

} // namespace

void RegisterPrizeFunctions(LocalBackend& backend) {
    const LocalBackendContent* content = &backend.Content();
    backend.RegisterTitleDataView("lotteryServerDetails", [content](const std::string& stored, engine::DateTime now) {
        return RollLotterySchedule(*content, stored, now);
    });
    backend.RegisterTitleDataView("rouletteData", [](const std::string& stored, engine::DateTime now) {
        const Json rolled = RolledRoulette(jsonrecord::ParseJson(stored), now);
        return rolled.is_object() ? rolled.dump() : stored;
    });
    backend.RegisterFunction("LotteryRollout", LotteryRollout);
    backend.RegisterFunction("SpinRoulette", SpinRoulette);
    backend.RegisterFunction("UnlockingTicketContainer", UnlockingTicketContainer);
    for (const char* function : {"RedeemCoupon", "RedeemPromoCode"})
        backend.RegisterFunction(function, [function](LocalCloudContext& context, const Json& parameter) {
            return RedeemCode(function, context, parameter);
        });
}

} // namespace backend
