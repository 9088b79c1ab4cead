/*
 * Defines the process-wide records and the text helpers that go with them. The optional records
 * start as none, so a reader can tell "not loaded" from a loaded but empty value; Config() hides
 * that difference for the configuration. Of the helpers, only GetSceneGameName reads the store,
 * looking a game up in gameDatabase, while the other formatters work from their arguments alone.
 */
#include "client/models/DataCenter.hpp"

#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Before playerInfo below: its constructor resets this broadcast, so the
// broadcast must be initialised first.
#include "client/models/NotificationDisplayer.hpp"
#include "platform/engine/Log.hpp"

std::optional<DataCenter::Catalog> DataCenter::catalogVoucher;
std::optional<DataCenter::Catalog> DataCenter::catalogSlotMachine;
std::optional<DataCenter::Catalog> DataCenter::catalogRoulette;
std::optional<DataCenter::Catalog> DataCenter::catalogMiscItem;
std::map<int, PoolQueue<engine::Handle<GamePoolUnit>>> DataCenter::gamePoolObject;
BrandPlacementList DataCenter::newBrandPlacements;
ShopDatabase DataCenter::shopData;
SurveyList DataCenter::surveyList;
std::optional<ConfigVariable> DataCenter::configVariable;
URLPopupLink DataCenter::urlPopupList;
RewardedCampaignData DataCenter::rewardedCampaignData;
DailyRewardModel DataCenter::dailyReward;
URLDefinition DataCenter::urlDefinition;
std::optional<std::vector<std::string>> DataCenter::developerId;
SDKConfiguration DataCenter::sdkConfig;
RouletteData DataCenter::rouletteData;
LotteryConfigData DataCenter::lotteryData;
LotterySereverKey DataCenter::lotteryServerKey;
std::map<std::string, Json, std::less<>> DataCenter::gameDatabase;
EventScheduleZeltoV2 DataCenter::eventScheduleZeltoV2;
std::map<std::string, EventPropertyData, std::less<>> DataCenter::eventPropertyData;
std::map<std::string, EventStructureUnit, std::less<>> DataCenter::eventDataList;
SlotMachineData DataCenter::slotMachineData;
IslandData DataCenter::islandData;
OrderedDict<QuestDataUnit> DataCenter::newbieQuestData;
OrderedDict<TierDataUnit> DataCenter::tierData;
LeaderboardHistoryPage DataCenter::leaderboardHistory;
IslandDataStruct DataCenter::islandDataStruct;
EnemyIslandDataStruct DataCenter::enemyIslandDataStruct;
GenericStruct DataCenter::genericStruct;
RedeemStorage DataCenter::redeemStorage;
RaidStorage DataCenter::raidStorage;
PlayerInfo DataCenter::playerInfo;
AvatarFrameHolder DataCenter::avatarFrameHolder;
engine::DateTime DataCenter::serverTime;
std::optional<std::vector<GameTaskModel>> DataCenter::gameTask;
GameTaskVersionModel DataCenter::gameTaskVersion;
std::vector<std::string> DataCenter::analyticRecord;
ApplovinPlacementId DataCenter::adsPlacementId;

const ConfigVariable& DataCenter::Config() {
    // One shared zero record that lives for the rest of the run, so a reference to it can be
    // returned.
    static const ConfigVariable zero{};
    // The reference points into configVariable itself: resetting the optional ends its life, and
    // assigning over a held value changes what the caller sees.
    return configVariable ? *configVariable : zero;
}

std::string DataCenter::GetFormatDecimalNumber(int number) {
    // Widened so that the lowest int keeps its digits when negated.
    const int64_t value = number;
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits still to come form whole groups of three: for 1234567 at
        // i = 1 (6 left) and i = 4 (3 left). The i > 0 test keeps 123456 from starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back('.');
        grouped.push_back(digits[i]);
    }
    // The sign is added after grouping so that it never counts as a digit: -123 stays "-123"
    // instead of becoming "-.123".
    return value < 0 ? "-" + grouped : grouped;
}

std::string DataCenter::GetFormatStringCurrency(CURRENCY currency, std::string_view text, int spriteSize) {
    // The enum's number selects the sprite, so renumbering CURRENCY changes the icons. Text "50",
    // size 40 and currency value 2 give "50 <size=40><sprite=2></size>".
    return fmt::format("{0} <size={1}><sprite={2}></size>", text, spriteSize, static_cast<int>(currency));
}

std::string DataCenter::GetGameAssetFormatName(std::string_view prefix, std::string_view game) {
    std::string name(prefix);
    // Only the space character is dropped, and only from `game`: "ui " with "Box Egg" gives "ui
    // BoxEgg".
    for (char c : game)
        if (c != ' ') name.push_back(c);
    return name;
}

std::string DataCenter::GetSceneGameName(std::string_view gameID) {
    auto entry = gameDatabase.find(gameID);
    if (entry == gameDatabase.end() || !entry->second.is_object() || !entry->second.contains("sceneName")) {
        engine::Log::Warning(fmt::format("DataCenter: game \"{}\" has no sceneName in the game database", gameID));
        return "";
    }
    // The const operator[] of nlohmann::json requires an existing key, so the contains test above
    // has to come first.
    const Json& sceneName = entry->second["sceneName"];
    if (sceneName.is_string()) return sceneName.get<std::string>();
    // Any other JSON type is returned as its serialised text, so the number 12 gives "12" and null
    // gives "null".
    std::string text = sceneName.dump();
    std::erase(text, '"');
    return text;
}

std::string DataCenter::GetFrameProfileID(int code) { return "profileItem_frame" + std::to_string(code); }

std::string DataCenter::GetAvatarProfileID(int code) { return "profileItem_avatar" + std::to_string(code); }
