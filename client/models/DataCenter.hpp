#pragma once
// The static store of everything loaded from the backend at sign-in and kept
// for the whole run: title-data records, catalogs, the last island replies,
// the signed-in player, profile assets, the server clock and the mission
// tables; and the shared text formatters. Value records are replaced whole by
// each parse; a failed parse leaves the previous value.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/models/ApplovinPlacementId.hpp"
#include "client/models/BrandPlacementList.hpp"
#include "client/models/CURRENCY.hpp"
#include "client/models/ConfigVariable.hpp"
#include "client/models/DailyRewardModel.hpp"
#include "client/models/EnemyIslandDataStruct.hpp"
#include "client/models/EventPropertyData.hpp"
#include "client/models/EventScheduleZeltoV2.hpp"
#include "client/models/EventStructureUnit.hpp"
#include "client/models/GameTaskModel.hpp"
#include "client/models/GameTaskVersionModel.hpp"
#include "client/models/GenericStruct.hpp"
#include "client/models/IslandData.hpp"
#include "client/models/IslandDataStruct.hpp"
#include "client/models/LeaderboardHistoryPage.hpp"
#include "client/models/LotteryConfigData.hpp"
#include "client/models/LotterySereverKey.hpp"
#include "client/models/PlayerInfo.hpp"
#include "client/models/PoolQueue.hpp"
#include "client/models/QuestDataUnit.hpp"
#include "client/models/RaidStorage.hpp"
#include "client/models/RedeemStorage.hpp"
#include "client/models/RewardedCampaignData.hpp"
#include "client/models/RouletteData.hpp"
#include "client/models/SDKConfiguration.hpp"
#include "client/models/ShopDatabase.hpp"
#include "client/models/SlotMachineData.hpp"
#include "client/models/SurveyList.hpp"
#include "client/models/TierDataUnit.hpp"
#include "client/models/AvatarFrameHolder.hpp"
#include "client/models/URLDefinition.hpp"
#include "client/models/URLPopupLink.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/OrderedDict.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Object.hpp"

class GamePoolUnit;  // an in-match effect component of the match framework

class DataCenter {
public:
    DataCenter() = delete;

    using Catalog = OrderedDict<backend::CatalogItem>;  // item id -> item, catalogue order

    static std::optional<Catalog> catalogVoucher;
    static std::optional<Catalog> catalogSlotMachine;
    static std::optional<Catalog> catalogRoulette;
    static std::optional<Catalog> catalogMiscItem;
    static std::map<int, PoolQueue<engine::Handle<GamePoolUnit>>> gamePoolObject;
    static BrandPlacementList newBrandPlacements;
    static ShopDatabase shopData;
    static SurveyList surveyList;
    static std::optional<ConfigVariable> configVariable;  // none until the entry gate passed
    static URLPopupLink urlPopupList;
    static RewardedCampaignData rewardedCampaignData;
    static DailyRewardModel dailyReward;
    static URLDefinition urlDefinition;
    static std::optional<std::vector<std::string>> developerId;
    static SDKConfiguration sdkConfig;
    static RouletteData rouletteData;
    static LotteryConfigData lotteryData;
    static LotterySereverKey lotteryServerKey;
    static std::map<std::string, Json, std::less<>> gameDatabase;  // game id -> entry object
    static EventScheduleZeltoV2 eventScheduleZeltoV2;
    static std::map<std::string, EventPropertyData, std::less<>> eventPropertyData;
    static std::map<std::string, EventStructureUnit, std::less<>> eventDataList;
    static SlotMachineData slotMachineData;
    static IslandData islandData;
    static OrderedDict<QuestDataUnit> newbieQuestData;  // first key: a new player's quest
    static OrderedDict<TierDataUnit> tierData;
    static LeaderboardHistoryPage leaderboardHistory;
    static IslandDataStruct islandDataStruct;
    static EnemyIslandDataStruct enemyIslandDataStruct;
    static GenericStruct genericStruct;
    static RedeemStorage redeemStorage;
    static RaidStorage raidStorage;
    static PlayerInfo playerInfo;
    static AvatarFrameHolder avatarFrameHolder;  // other players' profile assets
    static engine::DateTime serverTime;  // UTC
    static std::optional<std::vector<GameTaskModel>> gameTask;
    static GameTaskVersionModel gameTaskVersion;
    static std::vector<std::string> analyticRecord;
    static ApplovinPlacementId adsPlacementId;

    /// The configuration, or a zero record before the entry gate has passed.
    static const ConfigVariable& Config();

    /// "#,##0" with "." between groups: 1234567 -> "1.234.567".
    static std::string GetFormatDecimalNumber(int number);
    /// "{text} <size={spriteSize}><sprite={currency value}></size>".
    static std::string GetFormatStringCurrency(CURRENCY currency, std::string_view text, int spriteSize);
    /// `prefix` followed by `game` with every space removed.
    static std::string GetGameAssetFormatName(std::string_view prefix, std::string_view game);
    /// The game entry's "sceneName" without quotes; "" (with a warning) for an
    /// unknown game or an entry without it.
    static std::string GetSceneGameName(std::string_view gameID);
    static std::string GetFrameProfileID(int code);
    static std::string GetAvatarProfileID(int code);
};
