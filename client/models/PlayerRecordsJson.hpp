/*
 * Ties each record's C++ members to JSON members of the same name, so a record can be written or
 * parsed as a whole. Renaming a listed member therefore changes the stored or transmitted format,
 * and a member left out of its list is not carried. Records used inside others are listed first,
 * such as QuestGoal before QuestDataUnit. FriendCategoryList has a handwritten pair of functions
 * because its C++ and JSON names differ.
 */
#pragma once
// JSON conversions of the player records (user data, read-only data and the
// claim answers), the quest and mission tables, and the friend and challenge
// replies. Include only from code that parses or writes them: it pulls in the
// JSON library. Members are written in declaration order, which is the order
// the saved records are sent in.
#include "platform/engine/JsonRecord.hpp"

#include "client/models/TitleDataJson.hpp"

#include "client/models/DailyRewardModel.hpp"
#include "client/models/FriendRequestData.hpp"
#include "client/models/GameContext.hpp"
#include "client/models/GameTaskModel.hpp"
#include "client/models/GameTaskVersionModel.hpp"
#include "client/models/ItemBundleContent.hpp"
#include "client/models/ItemBundleContentDailyReward.hpp"
#include "client/models/LotteryPlayerData.hpp"
#include "client/models/MatchChallengeRespon.hpp"
#include "client/models/PQuestNewbieData.hpp"
#include "client/models/PhoneData.hpp"
#include "client/models/PlayerCostumeProfile.hpp"
#include "client/models/PlayerDailyReward.hpp"
#include "client/models/PlayerDataShop.hpp"
#include "client/models/GuardedIntJson.hpp"
#include "client/models/PlayerDataTier.hpp"
#include "client/models/PlayerGameTask.hpp"
#include "client/models/PlayerOnBoarding.hpp"
#include "client/models/PlayerRewardedCampaign.hpp"
#include "client/models/PunishmentData.hpp"
#include "client/models/QuestDataUnit.hpp"
#include "client/models/TierDataUnit.hpp"

// Quests and missions.
ZELTO_JSON_RECORD(QuestGoal, questType, itemID, requireComplete)
ZELTO_JSON_RECORD(QuestDataUnit, nextQuestID, questName, rewardID, gapCounterLimit, questGoal)
ZELTO_JSON_RECORD(PQuestNewbieOnProgress, questID, amount)
ZELTO_JSON_RECORD(PQuestNewbieData, questClearList, currentQuest)
ZELTO_JSON_RECORD(PlayerOnBoarding, checkPoint, isAllComplete, isInitIsland)
ZELTO_JSON_RECORD(GameTaskCategory, gameId, taskCategory)
ZELTO_JSON_RECORD(GameTaskVersionModel, version, nextResetTime, gameTaskList, rewardAllClear)
ZELTO_JSON_RECORD(GameTaskModel, gameTaskId, rewardIdAllClear, gameName, assetId, taskList)
ZELTO_JSON_RECORD(ItemBundleContent, itemId, itemType, itemAmount)
ZELTO_JSON_RECORD(PlayerGameTaskProgress, gameId, taskId, goal, currentProgress)
ZELTO_JSON_RECORD(PlayerGameTask, TaskProgress, currentVerison, taskList, claimedCategoryReward, isClaimFinalReward)

// Side records.
ZELTO_JSON_RECORD(PlayerDailyReward, currentVersion, dailyId, isClaimedBonusAds)
ZELTO_JSON_RECORD(DailyRewardUnit, dailyId, rewardId)
ZELTO_JSON_RECORD(DailyRewardModel, startColumnCount, incrementalColumnCount, currentVersion, nextResetTime,
                  dailyRewardList, dailyRewardListNewbie)
ZELTO_JSON_RECORD(ItemBundleContentDailyReward, itemId, itemType, itemAmount, bonusAds)
ZELTO_JSON_RECORD(PlayerRewardedCampaign, listCampaignId)
ZELTO_JSON_RECORD(PlayerDataShop, starterPackVersion, surveyPollfishVersion, surveyPollfishQuota, surveyVersion, survey)
ZELTO_JSON_RECORD(PlayerDataTier, tierId)
ZELTO_JSON_RECORD(TierDataUnit, index, nama, expRequire, nextTier, rewardId)
ZELTO_JSON_RECORD(PunishmentData, blockDurationIGN, blockDurationProfPic)
ZELTO_JSON_RECORD(PhoneData, crrNumber, newNumber, onRequestChange, updateDate)
ZELTO_JSON_RECORD(PlayerCostumeProfile, FEM, AVA)
ZELTO_JSON_RECORD(LotteryPlayerData, lotto, redeemAt, serverTimestamp)

// Friends and challenges.
ZELTO_JSON_RECORD(FriendInfo, name, playfabId, state)

// "friend" is a C++ keyword, so that member is named by hand.
inline void to_json(Json& j, const FriendCategoryList& v) {
    // Starts from an empty object, so nothing that `j` held before is mixed into the output.
    j = Json::object();
    // The JSON name has no underscore while the C++ member has one; the reader below must use the
    // same spelling or the list would not survive a round trip.
    jsonrecord::WriteMember(j, "friend", v.friend_);
    jsonrecord::WriteMember(j, "pending", v.pending);
    jsonrecord::WriteMember(j, "request", v.request);
}
inline void from_json(const Json& j, FriendCategoryList& v) {
    // Passed to the helpers below along with each value, so the record's name has to be kept in
    // step with the type by hand.
    static constexpr const char* zelto_record_name = "FriendCategoryList";
    // A JSON null is accepted and resets the target to an empty record, so lists from an earlier
    // reply do not linger. It has to be tested before the object check, because null is not an
    // object.
    if (j.is_null()) { v = FriendCategoryList{}; return; }
    jsonrecord::RequireObject(j, zelto_record_name);
    // Members are read into a separate record, so if a read throws partway through, the caller's
    // `v` still holds its previous lists instead of a mixture of old and new.
    FriendCategoryList fresh;
    jsonrecord::ReadMember(j, zelto_record_name, "friend", fresh.friend_);
    jsonrecord::ReadMember(j, zelto_record_name, "pending", fresh.pending);
    jsonrecord::ReadMember(j, zelto_record_name, "request", fresh.request);
    // The target is replaced as a whole, once the three reads have finished; moving hands over the
    // lists without copying their entries.
    v = std::move(fresh);
}

// Stays below the handwritten pair, so those conversions are already declared at this point.
// Further down, MatchChallenge likewise comes before MatchChallengeRespon.
ZELTO_JSON_RECORD(FriendsListInfo, friendsList)
ZELTO_JSON_RECORD(FriendRequestData, code, message, detail)
ZELTO_JSON_RECORD(MatchChallenge, titleId, propertyId, lobbyId, profile, title, cost, reward, status, host, played,
                  timestamp)
ZELTO_JSON_RECORD(MatchChallengeRespon, code, message, detail)
ZELTO_JSON_RECORD(GameContext, eventId, lobbyId)
