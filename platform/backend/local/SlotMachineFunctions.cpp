// The slot-machine server: a paid roll drawn from the outcomes of title data
// "slotMachineGameData" (sometimes with a treasure), and the prize of a
// watched rewarded video, which spends the ad quota. Prizes are the custom
// data of catalog "SlotMachine" items; shields and cannons stay within the
// island's caps.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/ItemCounters.hpp"
#include "platform/backend/local/LocalBackend.hpp"

namespace backend {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr const char* kCatalog = "SlotMachine";
constexpr const char* kAdPrizeClass = "SlotAdsReward";
constexpr const char* kExpStatistic = "slotMachineExp";
// One roll in this many also opens a treasure.
constexpr int kTreasureOdds = 5;

// An id the catalog does not hold gives an empty object, so callers can read fields from the
// result without a null check.
Json CustomData(const LocalBackendContent& content, const std::string& itemId) {
    const CatalogItem* item = content.FindItem(std::string(kCatalog), itemId);
    return item ? ObjectOf(&item->customData) : Json::object();
}

// Credits one prize ("currency" or an island item) within the island's caps.
void GrantPrize(LocalCloudContext& context, const std::string& type, const std::string& itemId, int amount) {
    // A prize without an id or with an amount of 0 or less is dropped silently. The callers have
    // already charged the ticket or the ad quota by then, so the charge stands.
    if (amount <= 0 || itemId.empty()) return;
    const Json island = ObjectOf(context.content.titleData.Find("islandData"));
    if (type == "currency") {
        context.player.AddCurrency(itemId, amount);
    } else if (itemId == "islandShield") {
        AddItemCount(context, itemId, amount, IntOf(island, "maxShieldLimit"));
    } else if (itemId == "islandCannon") {
        AddItemCount(context, itemId, amount, IntOf(island, "maxCannonLimit"));
    } else if (itemId == "islandBrick") {
        // Bricks are the one island item added without a cap. An id that matches no branch grants
        // nothing.
        AddItemCount(context, itemId, amount);
    }
}

// A seeded draw per player and roll: the same player rolling at the same
// experience and second gets the same outcome, which keeps replays explainable.
std::mt19937 RollGenerator(const LocalCloudContext& context) {
    // The experience is multiplied by 7919 so that successive rolls in the same second get
    // different seeds: 10 contributes 79190 and 11 contributes 87109. std::hash is only guaranteed
    // stable within one run of the program, so a replay in another build or run may draw
    // differently.
    const size_t seed = std::hash<std::string>{}(context.player.playFabId) ^
                        (static_cast<size_t>(context.player.Statistic(kExpStatistic)) * 7919u) ^
                        static_cast<size_t>(context.now.ToUnixSeconds());
    return std::mt19937(static_cast<uint32_t>(seed));
}

std::vector<std::string> TreasureIds(const LocalBackendContent& content) {
    std::vector<std::string> ids;
    if (const auto* items = content.catalogs.Find(kCatalog))
        for (const CatalogItem& item : *items) {
            const Json data = ObjectOf(&item.customData);
            // A treasure is recognised by a non-empty "items" array in its custom data, not by its
            // item class. The contains check must come first, because operator[] on a const object
            // needs the key to exist.
            if (data.contains("items") && data["items"].is_array() && !data["items"].empty()) ids.push_back(item.itemId);
        }
    return ids;
}

LocalCloudOutcome RollSlotMachine(LocalCloudContext& context, const Json&) {
    const Json machine = ObjectOf(context.content.titleData.Find("slotMachineGameData"));
    const int spinCost = IntOf(machine, "spinCost");
    const int balance = context.player.Balance("TS");
    // A balance equal to the cost is enough: at a cost of 2, a balance of 2 rolls and 1 is refused
    // with that balance in the answer.
    if (balance < spinCost) return Envelope(kBadRequest, "Tiket silver tidak cukup", Json{{"ticket", balance}});
    // Repeated ids are kept and act as weights: a list of A, A, B draws A two times in three.
    std::vector<std::string> outcomes;
    if (auto list = machine.find("rewardSlotContent"); list != machine.end() && list->is_array())
        for (const Json& entry : *list)
            if (entry.is_object() && !Text(entry, "rewardID").empty()) outcomes.push_back(Text(entry, "rewardID"));
    if (outcomes.empty()) return Envelope(kBadRequest, "Slot machine belum tersedia");

    // One generator serves the outcome, the treasure chance and the treasure pick, in that order.
    // Reordering these draws, or adding one between them, changes what a given seed yields.
    // Without treasures in the catalog the chance is not drawn at all.
    std::mt19937 draw = RollGenerator(context);
    const std::string itemId = outcomes[std::uniform_int_distribution<size_t>(0, outcomes.size() - 1)(draw)];
    std::string bonusItemId;
    const std::vector<std::string> treasures = TreasureIds(context.content);
    if (!treasures.empty() && std::uniform_int_distribution<int>(1, kTreasureOdds)(draw) == 1)
        bonusItemId = treasures[std::uniform_int_distribution<size_t>(0, treasures.size() - 1)(draw)];

    // Both refusals lie above this line, so a refused roll costs nothing and leaves the experience
    // as it was.
    context.player.AddCurrency("TS", -spinCost);
    const Json prize = CustomData(context.content, itemId);
    GrantPrize(context, Text(prize, "type"), Text(prize, "itemId"), IntOf(prize, "amount"));
    if (!bonusItemId.empty())
        for (const Json& entry : CustomData(context.content, bonusItemId)["items"])
            if (entry.is_object()) {
                const std::string id = Text(entry, "itemId");
                // Treasure entries are sorted by id alone: TG and TS are paid as currency, and any
                // other id takes the island item branches.
                GrantPrize(context, id == "TG" || id == "TS" ? "currency" : "item", id, IntOf(entry, "amount"));
            }
    // Raised after the draw, since RollGenerator reads the old value; the new one gives the next
    // roll its own seed.
    const int slotExp = context.player.Statistic(kExpStatistic) + 1;
    context.player.SetStatistic(kExpStatistic, slotExp);
    return Envelope(kOk, "OK", Json{{"itemId", itemId}, {"bonusItemId", bonusItemId}, {"slotExp", slotExp}});
}

LocalCloudOutcome GrantAdsRewardSlotMachine(LocalCloudContext& context, const Json&) {
    // Must run before the quota is read, so that the check sees the balance after any recharge due
    // by now.
    context.player.ApplyRecharge(context.now);
    if (context.player.Balance("AL") <= 0) return Envelope(kBadRequest, "Kuota iklan habis");
    std::vector<std::string> prizes;
    if (const auto* items = context.content.catalogs.Find(kCatalog))
        for (const CatalogItem& item : *items)
            if (item.itemClass == kAdPrizeClass) prizes.push_back(item.itemId);
    if (prizes.empty()) return Envelope(kBadRequest, "Hadiah iklan belum tersedia");
    // An ad claim leaves the experience unchanged, so two claims within the same second draw the
    // same prize.
    std::mt19937 draw = RollGenerator(context);
    const std::string itemId = prizes[std::uniform_int_distribution<size_t>(0, prizes.size() - 1)(draw)];
    const Json prize = CustomData(context.content, itemId);
    context.player.AddCurrency("AL", -1);
    // The type is fixed here: the prize's own "type" is not read, and its item id is credited as a
    // currency code.
    GrantPrize(context, "currency", Text(prize, "itemId"), IntOf(prize, "amount"));
    return Envelope(kOk, "OK", Json{{"itemId", itemId}});
}

} // namespace

void RegisterSlotMachineFunctions(LocalBackend& backend) {
    // Both functions ignore the call's parameter; cost, odds and prizes come from the title's
    // content, so the caller cannot choose them.
    backend.RegisterFunction("RollSlotMachine", RollSlotMachine);
    backend.RegisterFunction("GrantAdsRewardSlotMachine", GrantAdsRewardSlotMachine);
}

} // namespace backend
