#pragma once
// The signed-in player: identity, route, friends count, ranks, statistics,
// item counters, inventory, wallet and every per-player record. One instance,
// DataCenter::playerInfo, filled at sign-in and changed after confirmed changes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/LOGIN_TYPE.hpp"
#include "client/models/LotteryPlayerData.hpp"
#include "client/models/ModelPlayerFriend.hpp"
#include "client/models/PQuestNewbieData.hpp"
#include "client/models/PhoneData.hpp"
#include "client/models/PlayerCostumeProfile.hpp"
#include "client/models/PlayerCostumeProfileObject.hpp"
#include "client/models/PlayerCurrency.hpp"
#include "client/models/PlayerDailyReward.hpp"
#include "client/models/PlayerDataShop.hpp"
#include "client/models/PlayerDataTier.hpp"
#include "client/models/PlayerGameTask.hpp"
#include "client/models/PlayerOnBoarding.hpp"
#include "client/models/PlayerRewardedCampaign.hpp"
#include "client/models/PunishmentData.hpp"
#include "client/models/PushNotifData.hpp"
#include "client/models/RouletteData.hpp"
#include "platform/backend/ItemInstance.hpp"
#include "platform/content/SpriteRef.hpp"

class PlayerInfo {
public:
    using CounterTable = std::map<std::string, int, std::less<>>;

    /// Replaces the notification list's arrival hook with one that does nothing.
    PlayerInfo();

    bool isEmptyAvatarURL = false;
    bool isLinkedAccount = false;
    int friendsCount = 0;
    std::string playfabID;
    std::string playerEmail;
    std::string playerDisplayName;
    LOGIN_TYPE PlayerLoginType = LOGIN_TYPE::NONE;
    content::TextureRef pictureThumbnail;  // the own uploaded photo once downloaded; empty: none
    CounterTable rankLeaderboardPlayer;
    PlayerDataTier playerTierData;
    PlayerDataShop playerShopData;
    PunishmentData punishmentData;
    std::vector<backend::ItemInstance> playerInventory;  // items of class "Functional"
    PlayerCostumeProfile costumeProfile;
    PlayerCostumeProfileObject costumeProfileObject;
    PhoneData phoneData;
    PlayerCurrency playerCurrency;
    PQuestNewbieData newbieQuest;
    PlayerOnBoarding onBoardingCheckpoint;
    std::vector<PushNotifData> notificationData;
    LotteryPlayerData lotteryData;
    RouletteData rouletteData;
    ModelPlayerFriend playerFriend;
    PlayerRewardedCampaign playerRewardedCampaign;
    PlayerGameTask playerGameTakData;
    PlayerDailyReward playerDailyReward;

    /// 0 when absent.
    int GetStatisticData(std::string_view name) const;
    /// An absent name starts at 0. SET stores, DEC subtracts (unbounded), ADD
    /// adds and, when maxLimit > 0, clamps to [0, maxLimit].
    void UpdateStatisticData(std::string_view name, int value, CHANGE_TYPE changeType, int maxLimit = 0);
    /// 0 when absent.
    int GetItemRemainingUse(std::string_view itemID) const;
    /// The same rules as UpdateStatisticData, on the item counters.
    void UpdateItemRemainingUse(std::string_view itemID, int amount, CHANGE_TYPE changeType, int maxLimit = 0);
    /// Holds "lotteryKey", when present, within [0, the lottery's hold limit].
    void ClampStatisticLimitValue();
    /// "keys/holdLimit", both grouped "#,##0".
    std::string GetLotteryKeyAmount() const;
    /// "(remaining/limit)", the remaining count in red when it is 0.
    std::string GetChallengeLimitInfo() const;
    bool IsLimitFriends() const;
    bool IsNewSurvey() const;
    bool IsCanChangeNickname() const;
    bool IsCanChangeProfilPict() const;
    /// Takes the title's roulette record when it is newer; true when it did.
    bool CheckRoletteVersion();

    const CounterTable& StatisticData() const { return _statisticData; }
    const CounterTable& ItemInventoryAmount() const { return _itemInventoryAmount; }

private:
    CounterTable _statisticData;
    CounterTable _itemInventoryAmount;
};
