// The mission server: the reward of one finished task. The task must belong
// to the game's active category of the current mission version and must not
// have been claimed before, so a reward is paid once per task and version.
// The reward is the bundle in the custom data of the task's "miscItem" item
// ({"itemId", "itemType", "itemAmount"}); the task joins the player's cleared
// list in the read-only "gameTaskData".
#include <algorithm>
#include <optional>
#include <string>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"

namespace backend {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr const char* kMissionVersionKey = "questGameTaskVersion";
constexpr const char* kPlayerMissionKey = "gameTaskData";
constexpr const char* kRewardCatalog = "miscItem";

// The player's mission record, following the title's version: a newer version
// starts from nothing, as the client's own copy does.
Json PlayerMissions(const LocalPlayerState& player, int version) {
    const UserDataRecord* record = player.readOnlyData.Find(kPlayerMissionKey);
    Json data = ParsedObject(record ? &record->value : nullptr);
    const auto stored = data.find("currentVerison");
    if (stored == data.end() || !stored->is_number_integer() || stored->get<int>() != version)
        data = Json{{"currentVerison", version},
                    {"taskList", Json::object()},
                    {"claimedCategoryReward", Json::array()},
                    {"isClaimFinalReward", false}};
    if (!data["taskList"].is_object()) data["taskList"] = Json::object();
    return data;
}

// Adds the bundle to the wallet ("currency") or to the item's use count.
bool GrantBundle(LocalCloudContext& context, const Json& bundle) {
    const std::string itemId = Text(bundle, "itemId");
    const auto amount = bundle.find("itemAmount");
    if (itemId.empty() || amount == bundle.end() || !amount->is_number_integer() || amount->get<int>() < 0) return false;
    const int count = amount->get<int>();
    if (Text(bundle, "itemType") == "currency") {
        context.player.AddCurrency(itemId, count);
        return true;
    }
    auto owned = std::find_if(context.player.inventory.begin(), context.player.inventory.end(),
                              [&](const ItemInstance& item) { return item.itemId == itemId; });
    if (owned != context.player.inventory.end()) {
        owned->remainingUses = owned->remainingUses.value_or(0) + count;
        return true;
    }
    ItemInstance item;
    item.itemId = itemId;
    item.itemInstanceId = context.newInstanceId ? context.newInstanceId() : itemId;
    item.catalogVersion = kRewardCatalog;
    if (const CatalogItem* known = context.content.FindItem(std::string(kRewardCatalog), itemId)) {
        item.itemClass = known->itemClass;
        item.displayName = known->displayName;
    }
    item.remainingUses = count;
    item.purchaseDate = context.now;
    context.player.inventory.push_back(std::move(item));
    return true;
}

LocalCloudOutcome ClaimGameTaskReward(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string gameId = Text(parameter, "gameId");
    const std::string taskId = Text(parameter, "taskId");
    const std::string category = Text(parameter, "category");
    if (gameId.empty() || taskId.empty() || category.empty()) return Envelope(kBadRequest, "Parameter tidak lengkap");

    const Json version = ParsedObject(context.content.titleData.Find(kMissionVersionKey));
    // The game's active category is its first entry in the version's list.
    bool active = false;
    if (auto list = version.find("gameTaskList"); list != version.end() && list->is_array())
        for (const Json& entry : *list)
            if (entry.is_object() && Text(entry, "gameId") == gameId) {
                active = Text(entry, "taskCategory") == category;
                break;
            }
    if (!active) return Envelope(kBadRequest, "Kategori misi tidak aktif");

    const Json game = ParsedObject(context.content.titleData.Find(gameId));
    const Json* task = nullptr;
    if (auto set = game.find("gameTask"); set != game.end() && set->is_object())
        if (auto tasks = set->find("taskList"); tasks != set->end() && tasks->is_object())
            if (auto inCategory = tasks->find(category); inCategory != tasks->end() && inCategory->is_object())
                if (auto found = inCategory->find(taskId); found != inCategory->end() && found->is_object()) task = &*found;
    if (!task) return Envelope(kNotFound, "Misi tidak ditemukan");

    const int versionNumber = version.contains("version") && version["version"].is_number_integer() ? version["version"].get<int>() : 0;
    Json missions = PlayerMissions(context.player, versionNumber);
    Json& cleared = missions["taskList"][gameId];
    if (!cleared.is_array()) cleared = Json::array();
    if (std::find(cleared.begin(), cleared.end(), Json(taskId)) != cleared.end())
        return Envelope(kBadRequest, "Hadiah misi sudah diambil");

    const CatalogItem* reward = context.content.FindItem(std::string(kRewardCatalog), Text(*task, "rewardID"));
    const Json bundle = reward ? jsonrecord::ParseJson(reward->customData) : Json();
    if (!bundle.is_object() || !GrantBundle(context, bundle)) return Envelope(kNotFound, "Hadiah misi tidak ditemukan");

    cleared.push_back(taskId);
    context.player.SetReadOnlyData(kPlayerMissionKey, missions.dump(), context.now);
    return Envelope(kOk, "OK", Json{{"reward", bundle}});
}

} // namespace

void RegisterMissionFunctions(LocalBackend& backend) {
    backend.RegisterFunction("ClaimGameTaskReward", ClaimGameTaskReward);
}

} // namespace backend
