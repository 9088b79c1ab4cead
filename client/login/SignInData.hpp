#pragma once
// Everything one accepted sign-in brings, parsed into fresh records before
// anything is stored: the title data of the bootstrap (in its reading order)
// and the player's own records. Parse stops at the first key that is missing
// or a value that does not parse, naming it, and keeps nothing; the Apply
// steps then write the parsed values into DataCenter and PlayerInfo in the
// bootstrap's order and cannot fail. Only the avatar text is lenient: one that
// does not parse counts as no avatar.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/models/ApplovinPlacementId.hpp"
#include "client/models/BrandPlacementList.hpp"
#include "client/models/DailyRewardModel.hpp"
#include "client/models/EventPropertyData.hpp"
#include "client/models/EventScheduleZeltoV2.hpp"
#include "client/models/EventStructureUnit.hpp"
#include "client/models/GameTaskModel.hpp"
#include "client/models/GameTaskVersionModel.hpp"
#include "client/models/IslandData.hpp"
#include "client/models/LeaderboardHistoryPage.hpp"
#include "client/models/LotteryConfigData.hpp"
#include "client/models/LotteryPlayerData.hpp"
#include "client/models/LotterySereverKey.hpp"
#include "client/models/PQuestNewbieData.hpp"
#include "client/models/PhoneData.hpp"
#include "client/models/PlayerCostumeProfile.hpp"
#include "client/models/PlayerDailyReward.hpp"
#include "client/models/PlayerDataShop.hpp"
#include "client/models/PlayerDataTier.hpp"
#include "client/models/PlayerGameTask.hpp"
#include "client/models/PlayerOnBoarding.hpp"
#include "client/models/PlayerRewardedCampaign.hpp"
#include "client/models/PunishmentData.hpp"
#include "client/models/QuestDataUnit.hpp"
#include "client/models/RewardedCampaignData.hpp"
#include "client/models/RouletteData.hpp"
#include "client/models/SDKConfiguration.hpp"
#include "client/models/ShopDatabase.hpp"
#include "client/models/SlotMachineData.hpp"
#include "client/models/SurveyList.hpp"
#include "client/models/TierDataUnit.hpp"
#include "client/models/URLDefinition.hpp"
#include "client/models/URLPopupLink.hpp"
#include "platform/backend/LoginResult.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/OrderedDict.hpp"

/// What the read-only data says about the account.
enum class PlayerDecision { Existing, Rebalance, New };

struct SignInData {
    // Title data, in reading order.
    OrderedDict<QuestDataUnit> newbieQuestData;
    OrderedDict<TierDataUnit> tierData;
    EventScheduleZeltoV2 eventSchedule;
    std::map<std::string, EventStructureUnit, std::less<>> eventDataList;
    std::map<std::string, EventPropertyData, std::less<>> eventPropertyData;
    std::map<std::string, Json, std::less<>> gameDatabase;
    LeaderboardHistoryPage leaderboardHistory;
    RouletteData rouletteData;
    LotterySereverKey lotteryServerKey;
    LotteryConfigData lotteryData;
    BrandPlacementList newBrandPlacements;
    ShopDatabase shopData;
    SurveyList surveyList;
    SlotMachineData slotMachineData;
    DailyRewardModel dailyReward;
    URLPopupLink urlPopupList;
    RewardedCampaignData rewardedCampaignData;
    IslandData islandData;
    GameTaskVersionModel gameTaskVersion;
    ApplovinPlacementId adsPlacementId;
    URLDefinition urlDefinition;
    SDKConfiguration sdkConfig;
    /// The mission sets of the mission version, converted from the game entries.
    std::vector<GameTaskModel> gameTask;

    // The player.
    std::optional<PlayerCostumeProfile> costumeProfile;  // none: no avatar
    std::optional<PQuestNewbieData> newbieQuest;
    std::optional<PhoneData> phoneData;
    std::optional<PunishmentData> punishmentData;
    std::optional<PlayerOnBoarding> onBoarding;
    std::optional<PlayerRewardedCampaign> playerRewardedCampaign;
    std::optional<PlayerGameTask> playerGameTask;
    std::optional<PlayerDailyReward> playerDailyReward;
    PlayerDecision decision = PlayerDecision::New;
    PlayerDataShop playerShop;  // with the tier, for an existing player
    PlayerDataTier playerTier;
    std::optional<LotteryPlayerData> playerLottery;
    std::optional<RouletteData> playerRoulette;
    bool isCleanPlayerData = false;

    /// Parses the answer; none, with `error` naming the key and the fault, when
    /// something is missing or does not parse.
    static std::unique_ptr<SignInData> Parse(const backend::LoginResult& answer, std::string& error);
    ~SignInData();

    // The bootstrap's writes, in its order.
    void ApplyProfile(const backend::LoginResult& answer) const;
    /// Replaces every title-data table (emptied first) and sets IsFirstLoadedEventData.
    void ApplyTitleData() const;
    void ApplyUserData(const backend::LoginResult& answer) const;
    /// The records and the flags; the caller creates the rebalance prompt.
    void ApplyReadOnlyData(const backend::LoginResult& answer) const;
    static void ApplyVirtualCurrency(const backend::LoginResult& answer);
    static void ApplyInventory(const backend::LoginResult& answer);
    static void ApplyStatistics(const backend::LoginResult& answer);
};
