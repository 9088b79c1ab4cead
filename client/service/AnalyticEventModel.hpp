#pragma once
// The single sender of analytics events. Each operation writes a debug line
// naming itself and its arguments (e-mail addresses, phone numbers and tokens
// masked), builds the parameters in their fixed order and logs the event.
// "player_id" is the signed-in player's id, except: "resource_change" carries
// the caller's id (the signed-in player's when empty) and "match_result"
// always the caller's, so an opponent's row and a raided player's loss carry
// their own ids.
#include <cstdint>
#include <string>

/// The kind of a resource change, sent by name.
enum class ANAL_RESOURCE_CHANGE { ResourceGain = 0, ResourceLoss = 1, ResourceExceed = 2 };

/// "ResourceGain", "ResourceLoss" or "ResourceExceed".
const char* ToString(ANAL_RESOURCE_CHANGE type);

class AnalyticEventModel {
public:
    AnalyticEventModel() = delete;

    static constexpr const char* EVNAME_BRAND_IMPRESS = "BrandImpression";
    static constexpr const char* EVNAME_BRAND_EXPOSE = "BrandExposure";
    static constexpr const char* EVNAME_CAMP_IMPRESS = "CampaignImpression";
    static constexpr const char* EVNAME_CAMP_CLICK = "CampaignClick";
    static constexpr const char* EVNAME_CAMP_EXPOSE = "CampaignExposure";
    static constexpr const char* MEDIUM_GAMEPLAY = "GamePlay";
    static constexpr const char* MEDIUM_MENU_HOME = "MenuHome";
    static constexpr const char* MEDIUM_MENU_CATEGORY = "MenuCategory";
    static constexpr const char* MEDIUM_MENU_DETAIL = "MenuDetail";
    static constexpr const char* MEDIUM_CAMP_PAUSE_PRIM = "CampaignPausePrimary";
    static constexpr const char* MEDIUM_CAMP_PAUSE_SEC = "CampaignPauseSec";
    static constexpr const char* MEDIUM_CAMP_SCORE_PRIM = "CampaignScorePrimary";
    static constexpr const char* MEDIUM_CAMP_SCORE_SEC = "CampaignScoreSec";
    static constexpr const char* MEDIUM_CAMP_POPUP_PRIM = "CampaignPopupPrimary";
    static constexpr const char* MEDIUM_CAMP_POPUP_SEC = "CampaignPopupSec";

    static void SendResourceChangeData(ANAL_RESOURCE_CHANGE type, const std::string& VCName, int64_t value,
                                       const std::string& source, const std::string& playerId = "");
    static void SendMatchResultData(const std::string& playerId, const std::string& status, int64_t streak,
                                    int64_t currentMMR, int64_t score);
    /// Durations in seconds, sent rounded half to even.
    static void SendMatchStatisticData(int64_t score, double gameDuration, double pauseDuration, int64_t abilityCount,
                                       const std::string& gameAnalytic);
    static void SendMatchPracticeData(int64_t score, double gameDuration, double pauseDuration, int64_t abilityCount);
    static void SendPlayerTierTrackerData(const std::string& tierStatus, int64_t tierLevel);
    static void SendBrandAnalyticFirebase(const std::string& eventName, const std::string& brandName,
                                          const std::string& placement, int64_t value);
    static void SendBrandAnalyticFirebase(const std::string& eventName, const std::string& brandName,
                                          const std::string& placement, double value);
    /// A whole count, sent as a 64-bit integer.
    static void SendBrandAnalyticFirebase(const std::string& eventName, const std::string& brandName,
                                          const std::string& placement, int value) {
        SendBrandAnalyticFirebase(eventName, brandName, placement, static_cast<int64_t>(value));
    }
    static void SendRaidAttackTrackerData(const std::string& status);
    static void SendRaidDefendTrackerData(const std::string& status);
    static void SendLoginTrackerData();
    static void SendFriendTrackerData();
    static void SendLevelUpData(const std::string& contentType, int64_t level);
    static void SendIslandDataTrackerData(int64_t level);
    /// Not sent when `profileValue` is empty (the debug line still is).
    static void SendProfileTrackerData(const std::string& profileName, const std::string& profileValue);
    static void SendQuestTrackerData(const std::string& type, const std::string& id, const std::string& status);
    static void SendLotteryData(int64_t match, const std::string& couponPlayer, const std::string& couponServer);
    static void SendOnboardingTrackerData(const std::string& type, int64_t status);
    static void SendIAPTrackerData(const std::string& itemId, const std::string& status);
    static void SendAdsTrackerData(const std::string& adFormat, const std::string& location, const std::string& status);
    static void SendAdsErrorTrackerData(const std::string& adFormat, const std::string& adUnitId, const std::string& message);
    static void SendDeviceArchitectureData(const std::string& architecture, const std::string& graphicApi);
    static void SendDailyRewardClaimData(bool isNewbie, int64_t rewardDay);
    static void SendBonusDailyRewardClaimData(bool isNewbie, int64_t rewardDay);
    static void SendGameMissionCompletionData(const std::string& missionId, int64_t missionDay);
    static void SendGameMissionFullCompletionData(const std::string& gameId);
    static void SendDailyMissionCompletionData(int64_t missionDay);
    /// Carries the signed-in player, as every event but resource_change and
    /// match_result; `playerId` is logged only.
    /// "integrity_violation": a guarded value ("score", "combo", "ability",
    /// "newbie_quest") was changed behind the game's back.
    static void SendIntegrityViolationData(const std::string& item);
    static void SendPushNotificationTrackerData(const std::string& playerId, const std::string& type,
                                                const std::string& timestamp);
};
