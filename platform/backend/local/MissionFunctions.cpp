// The progression server: daily missions (the version that rolls over at its
// reset time, a finished task's reward, a cleared category's and the
// all-clear reward), the daily reward and its ad bonus, the newbie quests,
// tier upgrades and the sponsor campaigns. Each checks the stored state and
// grants once; the change is kept only when the handler succeeds.
//
// Mission and daily rewards are bundles in the custom data of a "miscItem"
// item ({"itemId", "itemType", "itemAmount"}, a daily one with "bonusAds");
// quest, tier and campaign rewards name a "miscItem" item whose custom data
// lists the same rewards as the client's reward asset of that key
// ({"rewardContent": [{"itemID", "itemAmount", "rewardType"}]}).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/RewardGrants.hpp"

namespace backend {

namespace {

// Status codes given to Envelope, numbered like their HTTP counterparts: 400 for a refused request
// or an unmet condition, 404 when the configuration or its reward can't be found.
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
// These strings are the stored keys and have to match the data exactly, odd spellings included.
// kDailyRewardKey and kCampaignKey each serve twice: once for the title's configuration and once
// for the player's read-only record of what was claimed.
constexpr const char* kMissionVersionKey = "questGameTaskVersion";
constexpr const char* kPlayerMissionKey = "gameTaskData";
constexpr const char* kDailyRewardKey = "dailyReward";
constexpr const char* kNewbieQuestKey = "questNewbieData";
constexpr const char* kPlayerQuestKey = "newbieQuest";
constexpr const char* kOnBoardingKey = "onBoarding";
constexpr const char* kTierKey = "tierData";
constexpr const char* kPlayerTierKey = "playerDataTier";
// Name of a player statistic, unlike the keys above, which name stored JSON records.
constexpr const char* kTierExp = "tierExp";
constexpr const char* kCampaignKey = "rewardedCampaign";
// An item id looked up in the inventory. Holding the item selects the newbie calendar of the daily
// reward.
constexpr const char* kNewbiePassport = "newbiePasport";
constexpr int64_t kDaySeconds = 86400;

// A missing member, a string such as "5" or a fraction such as 5.0 reads as 0. Callers lean on
// this: a player without a record has version 0 and day 0.
int64_t Int(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Anything but a JSON true counts as false, so a record without the flag reads as not yet claimed.
bool Flag(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// The pointer refers into `object`, so the parent must stay alive and unchanged while it is used.
// That is why callers keep the parsed parent in a named local instead of passing a temporary.
const Json* Member(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() ? &*it : nullptr;
}

Json TitleObject(const LocalCloudContext& context, const char* key) { return ParsedObject(context.content.titleData.Find(key)); }

Json ReadOnlyObject(const LocalPlayerState& player, const char* key) {
    const UserDataRecord* record = player.readOnlyData.Find(key);
    return ParsedObject(record ? &record->value : nullptr);
}

Json UserObject(const LocalPlayerState& player, const char* key) {
    const UserDataRecord* record = player.userData.Find(key);
    return ParsedObject(record ? &record->value : nullptr);
}

// Replaces the whole value under the key and raises the version counter of the user data with each
// write. Records that the handlers keep as read-only data go through SetReadOnlyData instead.
void SetUserData(LocalCloudContext& context, const char* key, const Json& value) {
    context.player.userData.Set(key, UserDataRecord{value.dump(), context.now, "Private"});
    ++context.player.userDataVersion;
}

// The title's mission version as it stands now: past its reset time it has
// rolled over once per elapsed day, as the service's scheduler would have.
Json MissionVersion(const LocalCloudContext& context) {
    // The shift is made on a local copy and the title data is left alone, so each call works it
    // out again from the stored reset time. Handlers must take the version from here, not from the
    // title directly, or they would disagree about which missions are current.
    Json version = TitleObject(context, kMissionVersionKey);
    const int64_t next = Int(version, "nextResetTime");
    const int64_t now = context.now.ToUnixSeconds();
    // A reset time of 0 or a missing one switches the rollover off. The reset second itself
    // already belongs to the new version.
    if (next > 0 && now >= next) {
        // The +1 counts the reset at `next` itself. With now 90000 seconds past it, 90000 / 86400
        // + 1 = 2, so the version rises by 2 and the new reset time lies 172800 seconds after the
        // old one, which is again later than now.
        const int64_t periods = (now - next) / kDaySeconds + 1;
        version["version"] = Int(version, "version") + periods;
        version["nextResetTime"] = next + periods * kDaySeconds;
    }
    return version;
}

// The player's mission record, following the title's version: a newer version
// starts from nothing, as the client's own copy does.
Json PlayerMissions(const LocalPlayerState& player, int64_t version) {
    // Works on a copy: a reset made here is not stored until a caller writes the record back, so a
    // refused claim leaves the old record in place.
    Json data = ReadOnlyObject(player, kPlayerMissionKey);
    // The member is spelled this way in the stored data. Reading it under another spelling would
    // make existing records look outdated and wipe their progress.
    const auto stored = data.find("currentVerison");
    if (stored == data.end() || !stored->is_number_integer() || stored->get<int>() != version)
        data = Json{{"currentVerison", version},
                    {"taskList", Json::object()},
                    {"claimedCategoryReward", Json::array()},
                    {"isClaimFinalReward", false}};
    // Callers index "taskList" by game id, which throws on a JSON value that is neither an object
    // nor null, so a damaged member is replaced here.
    if (!data["taskList"].is_object()) data["taskList"] = Json::object();
    return data;
}

// Adds the bundle to the wallet ("currency") or to the item's use count.
bool GrantBundle(LocalCloudContext& context, const Json& bundle) {
    // Every check comes before the first change, so a false result means that nothing was granted.
    // Callers rely on this and record the claim after a true result. An amount of 0 is accepted, a
    // negative one is refused.
    if (!bundle.is_object()) return false;
    const std::string itemId = Text(bundle, "itemId");
    const auto amount = bundle.find("itemAmount");
    if (itemId.empty() || amount == bundle.end() || !amount->is_number_integer() || amount->get<int>() < 0) return false;
    const int count = amount->get<int>();
    if (Text(bundle, "itemType") == "currency") context.player.AddCurrency(itemId, count);
    else GrantItem(context, itemId, count);
    return true;
}

// The active category of `gameId`: its first entry in the version's list.
std::string ActiveCategory(const Json& version, const std::string& gameId) {
    // The search stops at the first entry for the game even if a later one names another category.
    // Claim handlers refuse an empty category beforehand, so the empty result for an unlisted game
    // can't match a request.
    if (const Json* list = Member(version, "gameTaskList"); list && list->is_array())
        for (const Json& entry : *list)
            if (entry.is_object() && Text(entry, "gameId") == gameId) return Text(entry, "taskCategory");
    return {};
}

// The game's mission set ("gameTask" of its title-data entry); empty when it has none.
Json GameTaskSet(const LocalCloudContext& context, const std::string& gameId) {
    // The title entry is looked up by the game id itself. The set is returned as a copy because
    // `game` ends with this function and a pointer into it would dangle.
    const Json game = ParsedObject(context.content.titleData.Find(gameId));
    const Json* set = Member(game, "gameTask");
    return set && set->is_object() ? *set : Json::object();
}

// The tasks of one category of a mission set (id -> task); empty when missing.
Json CategoryTasks(const Json& set, const std::string& category) {
    // A missing level and a level of the wrong type both end in an empty object, so callers can
    // look up or loop without further checks. The result is a copy and may outlive `set`.
    const Json* tasks = Member(set, "taskList");
    const Json* inCategory = tasks && tasks->is_object() ? Member(*tasks, category.c_str()) : nullptr;
    return inCategory && inCategory->is_object() ? *inCategory : Json::object();
}

// The value is compared as a JSON string, so a number in the list does not match the same digits
// given as text. Anything that isn't an array contains nothing.
bool Contains(const Json& list, const std::string& value) {
    return list.is_array() && std::find(list.begin(), list.end(), Json(value)) != list.end();
}

// The checks run from the request to the active category, the task and the earlier claims. The
// grant comes after them and the record is written last, so a task id enters the list together
// with its reward.
LocalCloudOutcome ClaimGameTaskReward(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string gameId = Text(parameter, "gameId");
    const std::string taskId = Text(parameter, "taskId");
    const std::string category = Text(parameter, "category");
    if (gameId.empty() || taskId.empty() || category.empty()) return Envelope(kBadRequest, "Parameter tidak lengkap");

    const Json version = MissionVersion(context);
    if (ActiveCategory(version, gameId) != category) return Envelope(kBadRequest, "Kategori misi tidak aktif");

    const Json tasks = CategoryTasks(GameTaskSet(context, gameId), category);
    const Json* task = Member(tasks, taskId.c_str());
    if (!task || !task->is_object()) return Envelope(kNotFound, "Misi tidak ditemukan");

    Json missions = PlayerMissions(context.player, Int(version, "version"));
    // A reference into `missions`, so the push_back below changes the record that is then dumped.
    // Indexing a game without an entry inserts null, which the next line turns into an empty list.
    Json& cleared = missions["taskList"][gameId];
    if (!cleared.is_array()) cleared = Json::array();
    if (Contains(cleared, taskId))
        return Envelope(kBadRequest, "Hadiah misi sudah diambil");

    // The reward id comes from the title's task definition, not from the request, so the caller
    // can't choose the bundle.
    const Json bundle = CatalogData(context, Text(*task, "rewardID"));
    if (!GrantBundle(context, bundle)) return Envelope(kNotFound, "Hadiah misi tidak ditemukan");

    cleared.push_back(taskId);
    context.player.SetReadOnlyData(kPlayerMissionKey, missions.dump(), context.now);
    return Envelope(kOk, "OK", Json{{"reward", bundle}});
}

// Expects a record that came from PlayerMissions, since the version inside it decides whether
// later calls keep it or start over.
void StoreMissions(LocalCloudContext& context, const Json& missions) {
    context.player.SetReadOnlyData(kPlayerMissionKey, missions.dump(), context.now);
}

// The version in force; a player still on an older one starts the new one from nothing.
LocalCloudOutcome GameTaskVerification(LocalCloudContext& context, const Json&) {
    const Json version = MissionVersion(context);
    const Json missions = PlayerMissions(context.player, Int(version, "version"));
    // Compares the stored record with the one in force and writes when they differ: on a first
    // visit, after a rollover or after a repaired task list. Repeated calls within one version
    // leave the data untouched.
    if (ReadOnlyObject(context.player, kPlayerMissionKey) != missions) StoreMissions(context, missions);
    return Envelope(kOk, "OK", version);
}

LocalCloudOutcome ClaimGameTaskCategoryReward(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string gameId = Text(parameter, "gameId");
    const std::string category = Text(parameter, "category");
    if (gameId.empty() || category.empty()) return Envelope(kBadRequest, "Parameter tidak lengkap");
    const Json version = MissionVersion(context);
    if (ActiveCategory(version, gameId) != category) return Envelope(kBadRequest, "Kategori misi tidak aktif");
    const Json set = GameTaskSet(context, gameId);
    Json missions = PlayerMissions(context.player, Int(version, "version"));
    // Null when the player has cleared nothing in this game, which the loop below treats as every
    // task still being open.
    const Json* cleared = Member(missions["taskList"], gameId.c_str());
    const Json tasks = CategoryTasks(set, category);
    // Compares by task id rather than by count, so clearing other tasks can't stand in for a
    // missing one.
    for (const auto& [taskId, task] : tasks.items())
        if (!cleared || !Contains(*cleared, taskId)) return Envelope(kBadRequest, "Misi kategori belum selesai");
    Json& claimed = missions["claimedCategoryReward"];
    if (!claimed.is_array()) claimed = Json::array();
    // The list holds game ids, not categories. One entry per game is enough because a game has one
    // active category, and the list is emptied with the record when the version changes.
    if (Contains(claimed, gameId)) return Envelope(kBadRequest, "Hadiah kategori sudah diambil");
    if (!GrantBundle(context, CatalogData(context, Text(set, "rewardIdAllClear"))))
        return Envelope(kNotFound, "Hadiah kategori tidak ditemukan");
    claimed.push_back(gameId);
    StoreMissions(context, missions);
    return Envelope(kOk, "OK");
}

// Every cleared task of every game counts, against the tasks of each game's active category.
LocalCloudOutcome ClaimGameTaskCompleteReward(LocalCloudContext& context, const Json&) {
    const Json version = MissionVersion(context);
    Json missions = PlayerMissions(context.player, Int(version, "version"));
    if (Flag(missions, "isClaimFinalReward")) return Envelope(kBadRequest, "Hadiah semua misi sudah diambil");
    size_t cleared = 0;
    // Sums list lengths. That works as a count because ClaimGameTaskReward refuses an id that is
    // already listed, so a task isn't counted twice.
    for (const auto& [game, tasks] : missions["taskList"].items())
        if (tasks.is_array()) cleared += tasks.size();
    size_t total = 0;
    // Games already added to the total. A game listed twice counts once, with its first entry,
    // which is the same one ActiveCategory picks. With active categories of 3 and 2 tasks the
    // total is 5, and lists of 3 and 2 cleared ids reach it.
    std::vector<std::string> counted;
    if (const Json* list = Member(version, "gameTaskList"); list && list->is_array())
        for (const Json& entry : *list) {
            const std::string gameId = entry.is_object() ? Text(entry, "gameId") : std::string();
            if (gameId.empty() || std::find(counted.begin(), counted.end(), gameId) != counted.end()) continue;
            counted.push_back(gameId);
            total += CategoryTasks(GameTaskSet(context, gameId), Text(entry, "taskCategory")).size();
        }
    if (cleared < total) return Envelope(kBadRequest, "Misi belum selesai semua");
    if (!GrantBundle(context, CatalogData(context, Text(version, "rewardAllClear"))))
        return Envelope(kNotFound, "Hadiah semua misi tidak ditemukan");
    missions["isClaimFinalReward"] = true;
    StoreMissions(context, missions);
    return Envelope(kOk, "OK");
}

// Looks for the item id alone; the remaining uses of the instance are not considered.
bool HoldsItem(const LocalPlayerState& player, const std::string& itemId) {
    return std::any_of(player.inventory.begin(), player.inventory.end(),
                       [&](const ItemInstance& item) { return item.itemId == itemId; });
}

// The result points into `title`, which must outlive it. Null means there is no usable list, while
// an empty list is returned as it is and has to be checked by the caller.
const Json* DailyList(const Json& title, bool newbie) {
    const Json* list = Member(title, newbie ? "dailyRewardListNewbie" : "dailyRewardList");
    return list && list->is_array() ? list : nullptr;
}

// The next day of the calendar, once per period. Past the last day a new
// cycle starts from day 1; a newbie's pass then ends, and the regular
// calendar follows.
LocalCloudOutcome ClaimDailyReward(LocalCloudContext& context, const Json&) {
    const Json title = TitleObject(context, kDailyRewardKey);
    const int64_t period = Int(title, "currentVersion");
    Json record = ReadOnlyObject(context.player, kDailyRewardKey);
    // A claim stores the title's period, so a second one in the same period is refused. With the
    // title at 12, a record at 12 is refused and one at 9 passes, then jumps to 12: missed periods
    // are not made up and the calendar moves on by one day. A title without a version reads as 0
    // and refuses everyone.
    if (Int(record, "currentVersion") >= period) return Envelope(kBadRequest, "Hadiah harian sudah diambil");
    bool newbie = HoldsItem(context.player, kNewbiePassport);
    const Json* list = DailyList(title, newbie);
    // "dailyId" counts the days claimed, so it is also the zero-based index of the next one: 3
    // means that the fourth entry is due and 4 will be stored.
    int64_t day = Int(record, "dailyId");
    // On a list of 7, a stored 7 means the last day was claimed, so this claim starts over at
    // index 0. The same path handles a missing list and a negative day, and keeps the index below
    // within range.
    if (!list || day >= static_cast<int64_t>(list->size()) || day < 0) {
        day = 0;
        if (newbie) {
            // The pass goes at the first claim after the newbie calendar's last day, not on that
            // day itself. Until then ClaimBonusDailyReward still finds the pass and reads the ad
            // bonus from the newbie list.
            std::erase_if(context.player.inventory, [](const ItemInstance& item) { return item.itemId == kNewbiePassport; });
            newbie = false;
            list = DailyList(title, false);
        }
    }
    if (!list || list->empty()) return Envelope(kNotFound, "Kalender hadiah kosong");
    const Json& unit = (*list)[static_cast<size_t>(day)];
    if (!unit.is_object() || !GrantBundle(context, CatalogData(context, Text(unit, "rewardId"))))
        return Envelope(kNotFound, "Hadiah harian tidak ditemukan");
    // The record is rebuilt rather than edited, which also reopens the ad bonus for the new day.
    record = Json{{"currentVersion", period}, {"dailyId", day + 1}, {"isClaimedBonusAds", false}};
    context.player.SetReadOnlyData(kDailyRewardKey, record.dump(), context.now);
    return Envelope(kOk, "OK", record);
}

// The ad bonus of the day claimed in this period, once.
LocalCloudOutcome ClaimBonusDailyReward(LocalCloudContext& context, const Json&) {
    const Json title = TitleObject(context, kDailyRewardKey);
    Json record = ReadOnlyObject(context.player, kDailyRewardKey);
    // The bonus belongs to the current period: with the title at 12 and the record at 11, today's
    // reward has to be claimed first. An unclaimed bonus is lost once the period moves on.
    if (Int(record, "currentVersion") < Int(title, "currentVersion")) return Envelope(kBadRequest, "Hadiah harian belum diambil");
    if (Flag(record, "isClaimedBonusAds")) return Envelope(kBadRequest, "Bonus harian sudah diambil");
    const Json* list = DailyList(title, HoldsItem(context.player, kNewbiePassport));
    const int64_t day = Int(record, "dailyId");
    // The upper bound includes the list size because "dailyId" is one past the index of the
    // claimed day. After the last day of 7 it is 7, and the entry read below is index 6. A 0 means
    // no day was claimed.
    if (!list || day < 1 || day > static_cast<int64_t>(list->size())) return Envelope(kNotFound, "Hadiah harian tidak ditemukan");
    const Json& unit = (*list)[static_cast<size_t>(day - 1)];
    const Json data = unit.is_object() ? CatalogData(context, Text(unit, "rewardId")) : Json::object();
    const Json* bonus = Member(data, "bonusAds");
    if (!bonus || !GrantBundle(context, *bonus)) return Envelope(kNotFound, "Bonus harian tidak ditemukan");
    // The day and period stay as they are; the flag alone marks the bonus as taken, until
    // ClaimDailyReward writes a new record.
    record["isClaimedBonusAds"] = true;
    context.player.SetReadOnlyData(kDailyRewardKey, record.dump(), context.now);
    return Envelope(kOk, "OK", record);
}

// The player's current quest, its goal reached by the progress the client
// counted (sent in "playerQuestData"); the answer moves to the next quest.
LocalCloudOutcome ClaimNewbieQuest(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string questId = Text(parameter, "questId");
    const Json quests = TitleObject(context, kNewbieQuestKey);
    const Json* quest = questId.empty() ? nullptr : Member(quests, questId.c_str());
    if (!quest || !quest->is_object()) return Envelope(kNotFound, "Misi pemula tidak ditemukan");
    const Json stored = UserObject(context.player, kPlayerQuestKey);
    const Json* storedCurrent = Member(stored, "currentQuest");
    const std::string current = storedCurrent && storedCurrent->is_object() ? Text(*storedCurrent, "questID") : std::string();
    const Json* clearList = Member(stored, "questClearList");
    // Checked before the current quest, so a repeated claim is answered as already taken rather
    // than as not active.
    if (clearList && Contains(*clearList, questId)) return Envelope(kBadRequest, "Misi pemula sudah diambil");
    if (!current.empty() && current != questId) return Envelope(kBadRequest, "Misi pemula tidak aktif");

    // Starts from the stored amount. The sent amount is used when it belongs to this quest, and
    // the larger of the two wins: stored 2 and sent 5 give 5, while an older sent value can't
    // lower the stored one.
    int64_t progress = storedCurrent && storedCurrent->is_object() ? Int(*storedCurrent, "amount") : 0;
    if (const Json* sent = Member(parameter, "playerQuestData"); sent && sent->is_object())
        if (const Json* sentCurrent = Member(*sent, "currentQuest"); sentCurrent && sentCurrent->is_object() &&
                                                                      Text(*sentCurrent, "questID") == questId)
            progress = std::max(progress, Int(*sentCurrent, "amount"));
    const Json* goal = Member(*quest, "questGoal");
    if (!goal || !goal->is_object() || progress < Int(*goal, "requireComplete"))
        return Envelope(kBadRequest, "Misi pemula belum selesai");
    if (!GrantRewardList(context, Text(*quest, "rewardID"))) return Envelope(kNotFound, "Hadiah misi pemula tidak ditemukan");

    // A copy, since `stored` is constant. The earlier ids must be carried over because the record
    // is replaced as a whole, and losing them would open those quests to a second claim.
    Json cleared = clearList && clearList->is_array() ? *clearList : Json::array();
    cleared.push_back(questId);
    // The next quest starts at amount 0, so progress is not carried from one quest to another.
    // This same record is the answer, which keeps the client's copy equal to the stored one.
    const Json record{{"questClearList", cleared}, {"currentQuest", {{"questID", Text(*quest, "nextQuestID")}, {"amount", 0}}}};
    SetUserData(context, kPlayerQuestKey, record);
    if (Flag(parameter, "forceCompleteOBD")) {
        // Read, changed and written back, so the other members of the tour record survive.
        Json tour = UserObject(context.player, kOnBoardingKey);
        tour["isAllComplete"] = true;
        SetUserData(context, kOnBoardingKey, tour);
    }
    return Envelope(kOk, "OK", record);
}

// One tier up when "tierExp" reaches the next tier's requirement; the
// experience stays (the requirements count from the start of the chain).
LocalCloudOutcome UpgradeTier(LocalCloudContext& context, const Json&) {
    // The tiers form a chain through "nextTier", and each call moves at most one link. With
    // requirements of 100 and 250 and an experience of 260, a player below both needs two calls,
    // and the experience reads 260 in each.
    const Json tiers = TitleObject(context, kTierKey);
    const std::string tierId = Text(ReadOnlyObject(context.player, kPlayerTierKey), "tierId");
    const Json* tier = tierId.empty() ? nullptr : Member(tiers, tierId.c_str());
    if (!tier || !tier->is_object()) return Envelope(kNotFound, "Pangkat tidak ditemukan");
    const std::string nextId = Text(*tier, "nextTier");
    if (nextId.empty()) return Envelope(kBadRequest, "Pangkat sudah maksimal");
    const Json* next = Member(tiers, nextId.c_str());
    if (!next || !next->is_object()) return Envelope(kNotFound, "Pangkat tidak ditemukan");
    const int exp = context.player.Statistic(kTierExp);
    if (exp < Int(*next, "expRequire")) return Envelope(kBadRequest, "EXP belum cukup");
    const std::string rewardId = Text(*next, "rewardId");
    // A tier may have no reward, so an empty id passes. An id that is named but can't be granted
    // stops the upgrade, which keeps the tier from rising without its reward.
    if (!rewardId.empty() && !GrantRewardList(context, rewardId)) return Envelope(kNotFound, "Hadiah pangkat tidak ditemukan");
    context.player.SetReadOnlyData(kPlayerTierKey, Json{{"tierId", nextId}}.dump(), context.now);
    return Envelope(kOk, "OK", Json{{"newTierId", nextId}, {"newTierExp", exp}});
}

// The answer shape of the campaign script, different from the Envelope of the functions above:
// success is an empty "error", and failures carry a word such as "NotFound" instead of a status
// number.
Json ScriptEnvelope(std::string error, std::string message, Json detail = Json::object()) {
    return Json{{"error", std::move(error)}, {"message", std::move(message)}, {"detail", std::move(detail)}};
}

// The legacy script of a sponsor campaign: its reward once per player.
LocalCloudOutcome ClaimRewardedCampaign(LocalCloudContext& context, const Json& parameter) {
    const std::string campaignId = Text(parameter, "rewardedCampaignId");
    const Json title = TitleObject(context, kCampaignKey);
    const Json* campaigns = Member(title, "rewardedCampaign");
    // Points into `title`, which therefore stays a named local until the reward is granted. An
    // empty campaign id matches no entry, even one that has no id itself.
    const Json* campaign = nullptr;
    if (campaigns && campaigns->is_array())
        for (const Json& entry : *campaigns)
            if (entry.is_object() && !campaignId.empty() && Text(entry, "campaignId") == campaignId) {
                campaign = &entry;
                break;
            }
    if (!campaign) return std::optional<Json>(ScriptEnvelope("NotFound", "Campaign tidak ditemukan"));
    Json record = ReadOnlyObject(context.player, kCampaignKey);
    // A reference into `record`, so adding the id below changes what is stored and returned. A
    // first claim finds no list and starts an empty one.
    Json& paid = record["listCampaignId"];
    if (!paid.is_array()) paid = Json::array();
    if (Contains(paid, campaignId)) return std::optional<Json>(ScriptEnvelope("AlreadyClaimed", "Hadiah campaign sudah diklaim."));
    // The id is added after the grant succeeds, so a campaign whose reward is missing can still be
    // claimed once the reward exists.
    if (!GrantRewardList(context, Text(*campaign, "rewardId")))
        return std::optional<Json>(ScriptEnvelope("NotFound", "Hadiah campaign tidak ditemukan"));
    paid.push_back(campaignId);
    context.player.SetReadOnlyData(kCampaignKey, record.dump(), context.now);
    return std::optional<Json>(ScriptEnvelope("", "OK", record));
}

} // namespace

// Ties the handlers to the backend. The strings are the names that callers use, so renaming a C++
// function is harmless while changing its string breaks the call.
void RegisterMissionFunctions(LocalBackend& backend) {
    backend.RegisterFunction("ClaimGameTaskReward", ClaimGameTaskReward);
    backend.RegisterFunction("GameTaskVerification", GameTaskVerification);
    backend.RegisterFunction("ClaimGameTaskCategoryReward", ClaimGameTaskCategoryReward);
    backend.RegisterFunction("ClaimGameTaskCompleteReward", ClaimGameTaskCompleteReward);
    backend.RegisterFunction("ClaimDailyReward", ClaimDailyReward);
    backend.RegisterFunction("ClaimBonusDailyReward", ClaimBonusDailyReward);
    backend.RegisterFunction("ClaimNewbieQuest", ClaimNewbieQuest);
    backend.RegisterFunction("UpgradeTier", UpgradeTier);
    // The script is recognised by the shape of its parameter instead of by a name. The test also
    // ensures that ClaimRewardedCampaign receives an object, which it doesn't check itself.
    backend.RegisterScript([](const Json& parameter) { return parameter.is_object() && parameter.contains("rewardedCampaignId"); },
                           ClaimRewardedCampaign);
}

} // namespace backend
