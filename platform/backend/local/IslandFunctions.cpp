// The island server. Each player's island lives in the read-only record
// "islandState": the level, the five buildings' built and standing levels,
// the tickets stored so far with the time they were counted, and the last
// redeem. The storage fills by the island's regeneration per hour up to its
// capacity. Upgrades and repairs charge bricks, a move needs every building
// at level 5 and the next island's cost, and a raid spends a cannon to take
// a quarter of a scouted island's storage unless the island is shielded.
#include <algorithm>
#include <array>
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
constexpr int kMaxLevel = 5;
constexpr const char* kStateKey = "islandState";
// Links two calls: ScoutEnemy writes this record on the caller, and RaidStorage reads it and then
// empties it.
constexpr const char* kRaidKey = "raidTarget";
constexpr const char* kDestroyedRefusal = "action not possible when there's destroyed building";
// These ids serve both as the keys inside buildingLevel and buildingState and as the accepted
// values of a call's "building" parameter, so a changed id would no longer match stored records.
constexpr std::array<const char*, 5> kBuildings = {"building1", "building2", "building3", "building4", "building5"};

// {code, error, message}: the plain answer of the building and move calls.
LocalCloudOutcome Plain(int code, std::string message) {
    // A refusal is returned as an ordinary JSON value like a success; the caller tells them apart
    // by "code", and "error" is empty only for kOk.
    return std::optional<Json>(Json{{"code", code}, {"error", code == kOk ? "" : "Refused"}, {"message", std::move(message)}});
}

Json Buildings(int value) {
    Json out = Json::object();
    for (const char* id : kBuildings) out[id] = value;
    return out;
}

// Returns a null value, not an empty object, when the level has no entry. UpgradeIsland relies on
// that to detect the last island, while IntOf reads each member of a null value as 0.
Json IslandMeta(const LocalBackendContent& content, int level) {
    const Json island = ObjectOf(content.titleData.Find("islandData"));
    const auto meta = island.find("islandMetadata");
    if (meta == island.end() || !meta->is_object()) return Json();
    const auto entry = meta->find("island" + std::to_string(level));
    return entry != meta->end() && entry->is_object() ? *entry : Json();
}

// The storage starts empty and is counted from `now`, so a fresh island has no regeneration behind
// it. UpgradeIsland builds the next island from this too.
Json FreshIsland(int level, engine::DateTime now) {
    return Json{{"islandLevel", level},         {"buildingLevel", Buildings(0)}, {"buildingState", Buildings(0)},
                {"storedAmount", 0},            {"countedAt", now.ToUnixSeconds()}, {"lastRedeem", int64_t(0)}};
}

// A stored island, completed member by member so that damaged records read.
Json ReadIsland(const LocalPlayerState& player, engine::DateTime now) {
    const UserDataRecord* record = player.readOnlyData.Find(kStateKey);
    Json state = ObjectOf(record ? &record->value : nullptr);
    const Json fresh = FreshIsland(0, now);
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
        if (!state.contains(it.key()) || state[it.key()].type() != it.value().type()) state[it.key()] = it.value();
    // Levels outside 0 to 5, or missing from the record, are brought into range here, so the
    // handlers can compare with kMaxLevel and subtract levels without checking again.
    for (const char* part : {"buildingLevel", "buildingState"})
        for (const char* id : kBuildings)
            state[part][id] = std::clamp(IntOf(state[part], id), 0, kMaxLevel);
    return state;
}

// Tickets per hour. The 20 is added even when the island has no metadata, but StorageAmount then
// still gives 0 because the capacity is 0.
int Regeneration(const Json& meta) { return IntOf(meta, "islandBaseRegen") + 20; }

// The storage at `now`: what was stored plus the regeneration since it was counted.
int StorageAmount(const Json& state, const Json& meta, engine::DateTime now) {
    // The capacity caps the sum of stored and grown tickets, so a stored amount above it is cut as
    // well.
    const int capacity = IntOf(meta, "islandStorage");
    // A count time later than `now` gives no growth rather than a negative one.
    const int64_t elapsed = std::max<int64_t>(0, now.ToUnixSeconds() - state.value("countedAt", int64_t(0)));
    // Multiplying before dividing keeps the part of an hour: with a base of 10 the rate is 30, and
    // 3000 seconds give 90000 / 3600 = 25 tickets, where dividing first would give 0. The fraction
    // is dropped.
    const int64_t grown = elapsed * Regeneration(meta) / 3600;
    return int(std::min<int64_t>(capacity, IntOf(state, "storedAmount") + grown));
}

// Damage means standing below the built level; a building never built is 0 in both and does not
// count.
int DamagedCount(const Json& state) {
    int damaged = 0;
    for (const char* id : kBuildings)
        if (IntOf(state["buildingState"], id) < IntOf(state["buildingLevel"], id)) ++damaged;
    return damaged;
}

// The amount is computed for `now` and nothing is written. GetIslandData sends lastRedeem as text
// and ScoutEnemy as a number, hence the flag.
Json StorageJson(const Json& state, const Json& meta, engine::DateTime now, bool lastRedeemAsText) {
    const int64_t lastRedeem = state.value("lastRedeem", int64_t(0));
    return Json{{"currentAmount", StorageAmount(state, meta, now)},
                {"totalAmount", IntOf(meta, "islandStorage")},
                {"lastRedeem", lastRedeemAsText ? Json(std::to_string(lastRedeem)) : Json(lastRedeem)}};
}

// The handlers work on a copy of the island, so changes to it reach the player only through this
// call.
void Store(LocalCloudContext& context, const Json& state) {
    context.player.SetReadOnlyData(kStateKey, state.dump(), context.now);
}

// Gives an empty string for a parameter that is not an object and for an unknown id. Handlers
// refuse on empty before indexing the island, so a caller cannot add a new key to the record.
std::string BuildingOf(const Json& parameter) {
    const std::string id = parameter.is_object() ? Text(parameter, "building") : std::string();
    return std::find(kBuildings.begin(), kBuildings.end(), id) != kBuildings.end() ? id : std::string();
}

// Reads only: the completed island and the computed storage go into the reply and are not stored.
LocalCloudOutcome GetIslandData(LocalCloudContext& context, const Json&) {
    const Json state = ReadIsland(context.player, context.now);
    const int level = IntOf(state, "islandLevel");
    const Json meta = IslandMeta(context.content, level);
    Json detail{{"islandLevel", level},
                {"buildingDestroyed", DamagedCount(state)},
                {"buildingLevel", state["buildingLevel"]},
                {"buildingState", state["buildingState"]},
                {"storage", StorageJson(state, meta, context.now, true)},
                {"regen", Json{{"regen", Regeneration(meta)}, {"timeToRegenerate", 3600}, {"timestamp", context.now.ToUnixSeconds()}}}};
    return std::optional<Json>(Json{{"code", kOk}, {"error", ""}, {"message", "OK"}, {"detail", std::move(detail)}});
}

// A setting that is absent or not an integer reads as 0, which makes a cost free and an interval
// zero.
int IslandSetting(const LocalCloudContext& context, const char* member) {
    return IntOf(ObjectOf(context.content.titleData.Find("islandData")), member);
}

LocalCloudOutcome UpgradeBuilding(LocalCloudContext& context, const Json& parameter) {
    const std::string id = BuildingOf(parameter);
    if (id.empty()) return Plain(kBadRequest, "Bangunan tidak dikenal");
    Json state = ReadIsland(context.player, context.now);
    // With damage ruled out on all five buildings, raising both levels below cannot repair
    // anything for free.
    if (DamagedCount(state) > 0) return Plain(kBadRequest, kDestroyedRefusal);
    const int level = IntOf(state["buildingLevel"], id.c_str());
    if (level >= kMaxLevel) return Plain(kBadRequest, "Bangunan sudah level maksimal");
    const int cost = IslandSetting(context, "buildingUpgradeCost");
    // The check must come before the charge, since AddItemCount stops at 0 and would let a player
    // with too few bricks pay only what they hold.
    if (ItemCount(context.player, "islandBrick") < cost) return Plain(kBadRequest, "Batu bata tidak cukup");
    AddItemCount(context, "islandBrick", -cost);
    state["buildingLevel"][id] = level + 1;
    state["buildingState"][id] = level + 1;
    Store(context, state);
    return Plain(kOk, "OK");
}

LocalCloudOutcome FixBuilding(LocalCloudContext& context, const Json& parameter) {
    const std::string id = BuildingOf(parameter);
    if (id.empty()) return Plain(kBadRequest, "Bangunan tidak dikenal");
    Json state = ReadIsland(context.player, context.now);
    const int level = IntOf(state["buildingLevel"], id.c_str());
    const int standing = IntOf(state["buildingState"], id.c_str());
    if (standing >= level) return Plain(kBadRequest, "Bangunan tidak rusak");
    // The price is per missing level: built 4 and standing 1 at a fix cost of 10 comes to 30
    // bricks, and one call restores the building fully.
    const int cost = IslandSetting(context, "buildingFixCost") * (level - standing);
    if (ItemCount(context.player, "islandBrick") < cost) return Plain(kBadRequest, "Batu bata tidak cukup");
    AddItemCount(context, "islandBrick", -cost);
    state["buildingState"][id] = level;
    Store(context, state);
    return Plain(kOk, "OK");
}

LocalCloudOutcome RedeemStorage(LocalCloudContext& context, const Json&) {
    Json state = ReadIsland(context.player, context.now);
    const Json meta = IslandMeta(context.content, IntOf(state, "islandLevel"));
    // lastRedeem and the interval added to it are in milliseconds, while countedAt is in seconds;
    // mixing the two would break the comparison below.
    const int64_t nowMs = context.now.ToUnixSeconds() * 1000;
    if (state.value("lastRedeem", int64_t(0)) + IslandSetting(context, "islandChestRedeemInterval") >= nowMs)
        return std::optional<Json>(Json{{"code", kBadRequest}, {"message", "Storage belum bisa diambil"}});
    const int gain = StorageAmount(state, meta, context.now);
    if (gain <= 0) return std::optional<Json>(Json{{"code", kBadRequest}, {"message", "Storage masih kosong"}});
    context.player.AddCurrency("TG", gain);
    // The stored amount and the count time change together: StorageAmount adds growth since
    // countedAt to storedAmount, so resetting just one would count redeemed tickets again.
    state["storedAmount"] = 0;
    state["countedAt"] = context.now.ToUnixSeconds();
    state["lastRedeem"] = nowMs;
    Store(context, state);
    return std::optional<Json>(Json{{"code", kOk}, {"message", "OK"}, {"detail", Json{{"gain", gain}}}});
}

LocalCloudOutcome UpgradeIsland(LocalCloudContext& context, const Json&) {
    const Json state = ReadIsland(context.player, context.now);
    const int level = IntOf(state, "islandLevel");
    // Tests the standing levels, so a damaged building blocks the move just as an unfinished one
    // does.
    for (const char* id : kBuildings)
        if (IntOf(state["buildingState"], id) < kMaxLevel) return Plain(kBadRequest, "Semua bangunan harus level maksimal");
    const Json next = IslandMeta(context.content, level + 1);
    if (!next.is_object()) return Plain(kBadRequest, "Tidak ada pulau berikutnya");
    // The price belongs to the island being moved to, not the one being left.
    const int cost = IntOf(next, "islandCost");
    if (ItemCount(context.player, "islandBrick") < cost) return Plain(kBadRequest, "Batu bata tidak cukup");
    AddItemCount(context, "islandBrick", -cost);
    // The new island starts with its buildings at 0 and an empty storage, so tickets not redeemed
    // before the move are not carried over.
    Json moved = FreshIsland(level + 1, context.now);
    // FreshIsland sets the last redeem to 0, so it is copied from the old island to keep a move
    // from clearing it.
    moved["lastRedeem"] = state["lastRedeem"];
    Store(context, moved);
    return Plain(kOk, "OK");
}

LocalCloudOutcome ScoutEnemy(LocalCloudContext& context, const Json&) {
    std::vector<std::string> candidates;
    // Only demo players other than the caller, and with an island record in the content, can be
    // drawn.
    for (const LocalPlayerState& demo : context.content.demoPlayers)
        if (demo.playFabId != context.player.playFabId && demo.readOnlyData.ContainsKey(kStateKey))
            candidates.push_back(demo.playFabId);
    if (candidates.empty()) return Envelope(kBadRequest, "Tidak ada pulau yang bisa diserang");
    // Seeded from the second and the caller's id, so repeated calls within one second draw the
    // same enemy from the same candidates.
    std::mt19937 draw(static_cast<uint32_t>(context.now.ToUnixSeconds() ^ std::hash<std::string>{}(context.player.playFabId)));
    const std::string enemyId = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(draw)];
    // The player found through findPlayer takes precedence over the content's demo entry. `stored`
    // must outlive `enemy`, which may point into it.
    const std::optional<LocalPlayerState> stored = context.findPlayer ? context.findPlayer(enemyId) : std::nullopt;
    const LocalPlayerState* enemy = stored ? &*stored : nullptr;
    // The fallback always finds an entry, because enemyId was taken from this same list; the
    // dereference below depends on that.
    for (const LocalPlayerState& demo : context.content.demoPlayers)
        if (!enemy && demo.playFabId == enemyId) enemy = &demo;
    const Json state = ReadIsland(*enemy, context.now);
    const int level = IntOf(state, "islandLevel");
    const Json meta = IslandMeta(context.content, level);
    const bool shielded = ItemCount(*enemy, "islandShield") > 0;
    const Json storage = StorageJson(state, meta, context.now, false);
    // Keeps the shield and the amount as they are at scouting time, which is what the raid is
    // settled from. Scouting again replaces the previous target.
    context.player.SetReadOnlyData(
        kRaidKey, Json{{"playerId", enemyId}, {"shielded", shielded}, {"currentAmount", storage["currentAmount"]}}.dump(),
        context.now);
    Json detail{{"islandLevel", level},
                {"shielded", shielded},
                {"profile", Json{{"DisplayName", enemy->profile.displayName},
                                 {"AvatarUrl", enemy->profile.avatarUrl},
                                 {"PlayerId", enemyId}}},
                {"buildingLevel", state["buildingLevel"]},
                {"buildingState", state["buildingState"]},
                {"storage", storage}};
    return std::optional<Json>(Json{{"code", kOk}, {"error", ""}, {"message", "OK"}, {"detail", std::move(detail)}});
}

LocalCloudOutcome RaidStorage(LocalCloudContext& context, const Json& parameter) {
    const UserDataRecord* record = context.player.readOnlyData.Find(kRaidKey);
    const Json target = ObjectOf(record ? &record->value : nullptr);
    const auto refused = [](std::string message) {
        return std::optional<Json>(Json{{"code", kBadRequest}, {"error", "Refused"}, {"message", std::move(message)}});
    };
    if (Text(target, "playerId").empty()) return refused("Tidak ada pulau yang sedang diintai");
    // The building is optional and null counts as absent; a given one must be known, but it does
    // not affect the gain.
    if (parameter.is_object() && parameter.contains("building") && !parameter["building"].is_null() && BuildingOf(parameter).empty())
        return refused("Bangunan tidak dikenal");
    if (ItemCount(context.player, "islandCannon") <= 0) return refused("Meriam tidak cukup");
    // The cannon is spent before the shield is looked at, so a raid on a shielded or empty island
    // costs one too.
    AddItemCount(context, "islandCannon", -1);
    const int amount = IntOf(target, "currentAmount");
    // A quarter rounded down, but at least 1 if there was anything: 10 gives 2, 3 gives 1, and an
    // empty or shielded island gives 0.
    const int gain = target.value("shielded", false) || amount <= 0 ? 0 : std::max(1, amount / 4);
    context.player.AddCurrency("TG", gain);
    // An emptied record has no playerId, so the next raid is refused until ScoutEnemy runs again;
    // one scouting pays for one raid.
    context.player.SetReadOnlyData(kRaidKey, "{}", context.now);
    return std::optional<Json>(Json{{"code", kOk}, {"error", ""}, {"message", "OK"}, {"detail", Json{{"gain", gain}}}});
}

} // namespace

// The handlers are local to this source, so these names are how calls reach them; renaming one
// here breaks callers that use the old name.
void RegisterIslandFunctions(LocalBackend& backend) {
    backend.RegisterFunction("GetIslandData", GetIslandData);
    backend.RegisterFunction("UpgradeBuilding", UpgradeBuilding);
    backend.RegisterFunction("FixBuilding", FixBuilding);
    backend.RegisterFunction("RedeemStorage", RedeemStorage);
    backend.RegisterFunction("UpgradeIsland", UpgradeIsland);
    backend.RegisterFunction("ScoutEnemy", ScoutEnemy);
    backend.RegisterFunction("RaidStorage", RaidStorage);
}

} // namespace backend
