/*
 * Converts the client's records to and from JSON. Most records name their fields in one
 * ZELTO_JSON_RECORD line, while a few types have a to_json and from_json pair written by hand.
 * Conversions nest: a QuestRewardContent reads its RewardContent entries, which in turn use the
 * reward type and sprite conversions. The hand-written readers throw JsonRecordError on a wrong
 * JSON type, and those for whole records fill a fresh object first, so a failure leaves the target
 * as it was. ParseGameScheduleList starts from text instead and turns exceptions into a false
 * result with an optional error text.
 */
#pragma once
// JSON conversions of the title-data, web, match and island records. Include
// only from code that parses or writes them: it pulls in the JSON library.
#include <map>
#include <string>

#include "platform/engine/JsonRecord.hpp"

#include "client/models/AnswerSurvey.hpp"
#include "client/models/ApplovinPlacementId.hpp"
#include "client/models/AvatarProfileContent.hpp"
#include "client/models/BalanceGameAttribut.hpp"
#include "client/models/BaseGameAttribut.hpp"
#include "client/models/BasicResponFirebase.hpp"
#include "client/models/BoxEggGameAttribut.hpp"
#include "client/models/BrandPlacementList.hpp"
#include "client/models/BuildingContent.hpp"
#include "client/models/ConfigVariable.hpp"
#include "client/models/EnemyIslandDataStruct.hpp"
#include "client/models/ErrorAssetLog.hpp"
#include "client/models/EventPropertyData.hpp"
#include "client/models/EventScheduleZeltoV2.hpp"
#include "client/models/GameTimeAnalytic.hpp"
#include "client/models/GenericStruct.hpp"
#include "client/models/GooglePurchase.hpp"
#include "client/models/IAPHistory.hpp"
#include "client/models/IslandData.hpp"
#include "client/models/IslandDataStruct.hpp"
#include "client/models/ItemProfileContent.hpp"
#include "client/models/ItemSlotStructure.hpp"
#include "client/models/LeaderboardHistoryPage.hpp"
#include "client/models/LeaderboardPrizeContent.hpp"
#include "client/models/LotteryConfigData.hpp"
#include "client/models/LotterySereverKey.hpp"
#include "client/models/MatchGameAttribut.hpp"
#include "client/models/MatchHistory.hpp"
#include "client/models/MatchResult.hpp"
#include "client/models/PhoneDataFirebase.hpp"
#include "client/models/PlatinumBundleData.hpp"
#include "client/models/LimitedItemData.hpp"
#include "client/models/PurchaseHistoryUnit.hpp"
#include "client/models/PushNotifData.hpp"
#include "client/models/QuestRewardContent.hpp"
#include "client/models/RaidStorage.hpp"
#include "client/models/RedeemStorage.hpp"
#include "client/models/ResponLotteryRollout.hpp"
#include "client/models/RewardedCampaignData.hpp"
#include "client/models/RouletteData.hpp"
#include "client/models/SDKConfiguration.hpp"
#include "client/models/ShopDatabase.hpp"
#include "client/models/SlotMachineData.hpp"
#include "client/models/SurveyFirebase.hpp"
#include "client/models/SurveyList.hpp"
#include "client/models/Wilayah.hpp"
#include "client/models/URLDefinition.hpp"
#include "client/models/URLPopupLink.hpp"
#include "client/models/VoucherHistoryJSON.hpp"
#include "client/models/VoucherRedeemFirebase.hpp"
#include "client/models/VoucherReward.hpp"

namespace content {
// The sprite is written as its bare key, not as an object. Both functions sit in namespace content
// because the JSON library finds them by argument-dependent lookup, which searches the namespace
// of SpriteRef.
inline void to_json(Json& j, const SpriteRef& v) { j = v.key; }
// Accepts the two forms a sprite field may take: a string, which becomes the key, or null, which
// stands for no sprite.
inline void from_json(const Json& j, SpriteRef& v) {
    // Null replaces the whole reference, so a key held before does not survive.
    if (j.is_null()) { v = SpriteRef{}; return; }
    // Without this check a number or object would fail inside get with the library's own
    // exception; here the message names the type that was found.
    if (!j.is_string()) throw JsonRecordError(std::string("SpriteRef: expected a string, got ") + j.type_name());
    v.key = j.get<std::string>();
}
} // namespace content

// Configuration.
ZELTO_JSON_RECORD(DefaultBannerToggle, menu, slot, island, prematch, endResult, practice)
ZELTO_JSON_RECORD(PlayStreamToggle, pollfishReward, newbieQuestReward, generateToken, registerMatch, claimAdjoeReward,
                  claimMyChipsReward, spinRoulette)
ZELTO_JSON_RECORD(DelayVariable, delayChallengeLimit, delaySaveNewbieQuest, delayGetFriendList, delayGetFriendChallenge,
                  delayGetMatchHistory, delayGetPrizeInventory, delayCheckPrizeOfferwall)
ZELTO_JSON_RECORD(ConfigVariable, showComic, loginEnterDelay, adsIntersitialThreshold, useFirebaseAuth,
                  loadBannerTimeCounter, friendsLimit, friendsChallengeLimit, abilityCount, zeltoCoinPhoneReq,
                  retryAdsLimit, adsPopupTimer, phoneChangeDuration, allowEnterGame, allowPlayHighVersion,
                  downloadRetry, isPartialDownload, scriptVersion, scriptVersionHigher, versiKlien,
                  versiAddressableBundle, versiAddressableBundleHigher, maintenaceNotif, whatsappContact,
                  baseBundleURL, versiAssetBundle, defaultBannerToggle, playStreamToggle, delayVariable)
ZELTO_JSON_RECORD(AdjoeConfig, isActive, playtimeHash)
ZELTO_JSON_RECORD(SDKConfiguration, pushNotifVersion, tapJoyToggle, useOnAppQuit, initAdsOnLogin, isBannerAdaptive,
                  bannerSlotSceneToggle, intersitialMenuToggle, intersitialGamePracticeToggle,
                  forceGameTaskIntersitial, thumbnailAdScreenName, adjoeConfig)
ZELTO_JSON_RECORD(URLDefinition, URL_GetLocation, URL_SendingSurvey, URL_UpdateNoHP, URL_GetHistoryVoucher,
                  URL_VoucherRedeem, URL_VoucherRedeemV2, URL_IAPHistory, URL_LogAssetError, URL_KOMIK, URL_PRIVACY,
                  URL_EULA, URL_TNC, URL_DOWNLOADPROFILE, URL_UPLOADPROFILE, URL_ACCESSKEY, URL_FIREBASE_RTDB,
                  URL_RewardedCampaign)
ZELTO_JSON_RECORD(URLUnit, urlLink, analyticID)
ZELTO_JSON_RECORD(URLPopupLink, announcement)
ZELTO_JSON_RECORD(AdsPlacementId, placement, adsId)
ZELTO_JSON_RECORD(ApplovinPlacementId, adsPlacementIntersitial, adsPlacementBanner, adsPlacementRewardedVideo)

// Events.
ZELTO_JSON_RECORD(EventScheduleUnit, endDate, eventType, eventVersion, futureDate)
ZELTO_JSON_RECORD(EventStructureUnit, eventID, eventPropertyRefId, gameID, leaderboardID, isEkslusifContent)
ZELTO_JSON_RECORD(EventSpecialTypeGroup, groupID, groupName, memberEventIDList)
ZELTO_JSON_RECORD(EventSpecialStructureData, brandPlacementIndex, specialEventID, statusActive, eventTypeGroup)
// gameScheduleList comes from its own title-data key: ParseGameScheduleList.
ZELTO_JSON_RECORD(EventScheduleZeltoV2, onBoardingGame, challengeEventList, generalEventList, allEventList,
                  specialEventContent)
ZELTO_JSON_RECORD(TicketCostData, TG, TP)
ZELTO_JSON_RECORD(PropertyEventUnit, contentRuleId, prizePool, propertyName, propertyId, propertyType, isActive,
                  lotteryKey, ticketCost)
ZELTO_JSON_RECORD(EventPropertyData, propertyData)

/// Replaces `schedule.gameScheduleList` with title data "eventSchedule" (an
/// object keyed by event id). On failure nothing changes.
inline bool ParseGameScheduleList(std::string_view text, EventScheduleZeltoV2& schedule, std::string* error = nullptr) {
    // Filled apart from the schedule so that a failure halfway through cannot leave a mixture of
    // old and new entries. The transparent comparator std::less<> allows lookups by string_view
    // without building a std::string.
    std::map<std::string, EventScheduleUnit, std::less<>> list;
    Json j = jsonrecord::ParseJson(text);
    // Bad text shows up as a discarded value, not as an exception, so it has to be caught here. A
    // discarded value is neither null nor an object and must not go on to the conversion.
    if (j.is_discarded()) {
        // The caller may pass no error string; the false result alone then reports the failure.
        if (error) *error = "eventSchedule: invalid JSON";
        return false;
    }
    // The conversion reports a wrong type by throwing. The try block keeps that from reaching the
    // caller, who only has to test the result.
    try {
        // The JSON text null is valid and leaves the list empty, so the function succeeds and
        // clears the schedule. An object with the keys "a" and "b" gives two entries under those
        // ids.
        if (!j.is_null()) jsonrecord::from_json_value(j, list);
    } catch (const std::exception& e) {
        // The exception's text is joined on directly, with no separator of its own.
        if (error) *error = std::string("eventSchedule") + e.what();
        return false;
    }
    // Reached only when everything was read. The old list is replaced, not merged: an id that is
    // absent from the new text is gone afterwards, and pointers or iterators to old entries must
    // not be used any more.
    schedule.gameScheduleList = std::move(list);
    return true;
}

// Game tuning.
ZELTO_JSON_RECORD(BaseGameAttribut, timeGameDuration, jackpotRequire, jackpotTreshold, difficultTimerMin,
                  difficultTimerMax, multiplierScore, abilityDuration)
ZELTO_JSON_RECORD(FoodMatchParam, boxCount, fishSpeed, switchDelay, jumpChance)
ZELTO_JSON_RECORD(MatchGameAttribut, scoreIncrease, scoreDecrease, starJackpotPoint, jackpotReq, rainbowScore,
                  jackpotDuration, rainbowFishDelay, jackpotSpeed, rainbowFishChance, abilityDuration, abilityDelay,
                  abilityChance, difficultLevelParam)
ZELTO_JSON_RECORD(BalanceGameParam, rotationSpeed, beratKasur, jarakLaser)
ZELTO_JSON_RECORD(BalanceGameAttribut, scoreIncrease, scoreDecrease, starJackpotPoint, jackpotReq, bonusPoint,
                  bonusChance, jackpotDuration, starJackpotRate, bonusDelay, abilityDuration, abilityDelay,
                  abilityChance, difficultLevelParam)
ZELTO_JSON_RECORD(EggPointValue, points, keyPoint)
ZELTO_JSON_RECORD(BoxEggGameAttribut, abilityChance, eggPoint)

// Match results and history.
ZELTO_JSON_RECORD(PlayerProfileData, AvatarUrl, DisplayName, PlayerId)
ZELTO_JSON_RECORD(ResultPlayerData, profile, rank, reward, score, mmr, streak, status)
ZELTO_JSON_RECORD(MatchResult, result, capacity, match, participant, token)
ZELTO_JSON_RECORD(MatchhistoryDetail, title, mode, rewardPools, participant, capacity, status, score, timestamp, rank,
                  reward, members)
ZELTO_JSON_RECORD(MatchHistory, profile, histories)
ZELTO_JSON_RECORD(GameTimeAnalytic, clcTime)

// Shop, surveys, lottery, roulette, leaderboard, campaigns, notifications.
ZELTO_JSON_RECORD(ReferalUnit, RECount, referalItemID, referalName)
ZELTO_JSON_RECORD(StoreUnitItem, itemId, displayName, itemType, itemCategory)
ZELTO_JSON_RECORD(ShopDatabase, activatePlatinumTicket, starterPackVersion, referalContent, listStore, listVoucher)
ZELTO_JSON_RECORD(PlatinumBundleData, ticketValue, discountPercent, originalPrice)
ZELTO_JSON_RECORD(LimitedItemData, buyLimitDays, limiterID, limitInfo, limitInfoDetail)
ZELTO_JSON_RECORD(SurveyUnitItem, surveyId, namaSurvey, rewardId)
ZELTO_JSON_RECORD(SurveyPollfishAttribut, limitReload, indicatorPadding, surveyQuota, surveyVersion, releaseMode,
                  rewardMode, offerwallMode, activePollfish)
ZELTO_JSON_RECORD(SurveyList, surveyVersion, surveyPollfish, listSurvey)
ZELTO_JSON_RECORD(LotteryConfigData, holdLimit, minRoll, maxRoll, rollCost, rewardPrefix)
ZELTO_JSON_RECORD(LotterySereverKeyUnit, timestamp, lotto, duration)

inline void to_json(Json& j, const LotterySereverKey& v) {
    // Makes j an object before the keyed write. Indexing by a string key throws when a JSON value
    // already holds something else, such as a number or an array.
    j = Json::object();
    j["lotteryServerKey"] = v.lotteryServerKey;
}
// Reads in a fixed order: null, then the object check, then the member, then the final assignment.
// Keep the assignment last, since each earlier step may throw.
inline void from_json(const Json& j, LotterySereverKey& v) {
    // Spelled like the struct, unlike the JSON key "lotteryServerKey" used below. The two
    // spellings are separate, and changing the key would stop existing data from being read.
    static constexpr const char* zelto_record_name = "LotterySereverKey";
    // Tested before RequireObject, so null counts as an empty record and not as a wrong type.
    if (j.is_null()) { v = LotterySereverKey{}; return; }
    jsonrecord::RequireObject(j, zelto_record_name);
    // Starts from the defaults instead of the old content of v, so nothing from an earlier read is
    // mixed into the new record.
    LotterySereverKey fresh;
    jsonrecord::ReadMember(j, zelto_record_name, "lotteryServerKey", fresh.lotteryServerKey);
    // The only write to v for an object, made once nothing more can fail in the reading.
    v = std::move(fresh);
}

// The macro gets only the names written here, so a field added to the struct stays out of the JSON
// until it is added to this list as well. This record is also the detail of ResponLotteryRollout
// on the next line.
ZELTO_JSON_RECORD(PlayerLotteryRollout, lotto, itemId)
ZELTO_JSON_RECORD(ResponLotteryRollout, code, message, detail)
ZELTO_JSON_RECORD(RouletteTypeData, spinQuota, spinCost)
ZELTO_JSON_RECORD(RouletteData, rouletteVersion, timestampVersion, basicRoulette, premiumRoulette)
ZELTO_JSON_RECORD(LeaderboardHistoryPage, infoPeriode, infoTotalMC)
ZELTO_JSON_RECORD(RewardedCampaignBase, campaignId, rewardId, urlLink, token)
ZELTO_JSON_RECORD(RewardedCampaignData, rewardedCampaign)
ZELTO_JSON_RECORD(PushNotifCustomData, iconId, timeStamp, category)
ZELTO_JSON_RECORD(PushNotifData, title, message, customData)

// Web endpoints: envelope, bodies (written in this order) and payloads.
ZELTO_JSON_RECORD(BasicResponFirebase, error, message, detail, code)
ZELTO_JSON_RECORD(PhoneDataFirebase, playerID, email, phoneNumber, isUpdate)
ZELTO_JSON_RECORD(VoucherRedeemFirebase, playerID, itemInstanceID, itemClass, itemID, displayName, fullName, email,
                  expiredDate, obtainedDate, phone, voucherType, additionalData)
ZELTO_JSON_RECORD(ErrorAssetLog, playerID, logHeader, logContent, logError, updateTime)
ZELTO_JSON_RECORD(SurveyFirebase, playerID, surveyID, resultSurvey)
ZELTO_JSON_RECORD(AnswerSurvey, number, answer)
ZELTO_JSON_RECORD(AnswerSurveyResult, resultSurvey)
ZELTO_JSON_RECORD(Wilayah, name, id)
ZELTO_JSON_RECORD(ResponWilayah, code, error, message, detail)
ZELTO_JSON_RECORD(StateRequest, type)
ZELTO_JSON_RECORD(CityRequest, type, stateId)
ZELTO_JSON_RECORD(IAPHistory, playerID, email, itemCode, receiptJSON)
ZELTO_JSON_RECORD(VoucherHistoryUnit, displayName, consumedDate, isSent, itemClass, voucherType)
ZELTO_JSON_RECORD(VoucherHistoryJSON, voucherList)

// Store purchases.
ZELTO_JSON_RECORD(PurchaseHistoryUnit, isSuccessValidate, isSuccessFunctionPack, writeTime, shopCode, itemID,
                  currencyCode, purchasePrice, receiptJSON, signature, orderID)
ZELTO_JSON_RECORD(JsonDataIAP, orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken)
ZELTO_JSON_RECORD(PayloadDataIAP, JsonData, signature, json)
ZELTO_JSON_RECORD(GooglePurchase, PayloadData, Store, TransactionID, Payload)

// Slot machine and island.
ZELTO_JSON_RECORD(SlotContentUnit, rewardID, itemSlotCode)
ZELTO_JSON_RECORD(SlotMachineData, spinDelay, spinCost, maxSlotEXP, adsRechargeSecond, TSRechargeSecond, rowSpinSpeed,
                  rowBounceGap, rowBounceSpeed, rowDelayTarget, rewardSlotContent)
ZELTO_JSON_RECORD(SlotMultipleRewardID, itemId, type, amount, indexEffect)
ZELTO_JSON_RECORD(ItemSlotStructure, type, itemId, isJackpot, amount, indexSpriteIcon, indexEffect, afterDelay, items)
ZELTO_JSON_RECORD(IslandMetaData, islandName, islandSubName, islandCost, islandLevel, islandBaseRegen, islandStorage)
ZELTO_JSON_RECORD(IslandData, islandChestRedeemInterval, buildingUpgradeCost, buildingFixCost, maxShieldLimit,
                  maxCannonLimit, islandMetadata)
ZELTO_JSON_RECORD(BuildingContent, buildingId, buildingName)
ZELTO_JSON_RECORD(BuildingLevel, building1, building2, building3, building4, building5)
ZELTO_JSON_RECORD(BuildingState, building1, building2, building3, building4, building5)

/// lastRedeem arrives as a string of digits or as a JSON number; both read
/// the same.
inline void to_json(Json& j, const Storage& v) {
    // Starts from an empty object, so keys from earlier content of j do not remain beside the
    // three written here.
    j = Json::object();
    j["currentAmount"] = v.currentAmount;
    j["totalAmount"] = v.totalAmount;
    // Written as text whichever form it was read from: a number 1700000000 that was read in goes
    // out as the string "1700000000".
    j["lastRedeem"] = v.lastRedeem;
}
// Two members go through ReadMember; lastRedeem is taken by hand, because it may have more than
// one JSON type.
inline void from_json(const Json& j, Storage& v) {
    static constexpr const char* zelto_record_name = "Storage";
    // Null resets all three fields, lastRedeem included.
    if (j.is_null()) { v = Storage{}; return; }
    jsonrecord::RequireObject(j, zelto_record_name);
    // An error in any member, even the last one, leaves v with its previous amounts.
    Storage fresh;
    jsonrecord::ReadMember(j, zelto_record_name, "currentAmount", fresh.currentAmount);
    jsonrecord::ReadMember(j, zelto_record_name, "totalAmount", fresh.totalAmount);
    // find gives the end iterator for a missing key, which must be tested before the value is
    // looked at. The key is optional here.
    auto it = j.find("lastRedeem");
    // A missing key and an explicit null both leave the starting value of fresh. The old
    // lastRedeem of v is not kept, because v is replaced as a whole at the end.
    if (it != j.end() && !it->is_null()) {
        // A string is taken as it stands, with no check that it holds digits. An integer is dumped
        // as its exact digits without passing through a double. A floating number loses its
        // fraction: 1700000000.9 becomes "1700000000", and so does 1.7e9, which the parser treats
        // as floating. Calling to_string on the double itself would add decimals, as in
        // "1700000000.000000". Booleans, arrays and objects throw.
        if (it->is_string()) fresh.lastRedeem = it->get<std::string>();
        else if (it->is_number_integer()) fresh.lastRedeem = it->dump();
        else if (it->is_number_float()) fresh.lastRedeem = std::to_string(static_cast<long long>(it->get<double>()));
        else throw JsonRecordError(std::string("Storage.lastRedeem: expected a string or a number, got ") + it->type_name());
    }
    // Amounts and lastRedeem change together, so a caller does not see new amounts beside an old
    // redeem time.
    v = std::move(fresh);
}
// The macro is enough for this record, while Storage above is written by hand for its two-form
// lastRedeem.
ZELTO_JSON_RECORD(Regen, regen, timeToRegenerate, timestamp)
// The client dictionaries are not part of the answers.
ZELTO_JSON_RECORD(IslandProfile, islandLevel, buildingDestroyed, buildingLevel, buildingState, storage, regen)
ZELTO_JSON_RECORD(IslandDataStruct, code, error, message, detail)
ZELTO_JSON_RECORD(EnemyIslandProfile, islandLevel, shielded, profile, buildingLevel, buildingState, storage)
ZELTO_JSON_RECORD(EnemyIslandDataStruct, code, error, message, detail)
ZELTO_JSON_RECORD(GenericStruct, code, error, message)
ZELTO_JSON_RECORD(CurrencyChange, gain)
ZELTO_JSON_RECORD(RedeemStorage, code, message, detail)
ZELTO_JSON_RECORD(RaidStorage, code, error, message, detail)

// Brand placement; currentBrandContent is chosen on the client.
ZELTO_JSON_RECORD(BrandPlacementUnit, clientName, clientURL, objectAdsID, statusActive)
ZELTO_JSON_RECORD(BrandPlacementContent, useBrandPopupCampaign, brandID, primaryBrand, secondaryBrand,
                  currentIndexSecondary)
ZELTO_JSON_RECORD(BrandPlacementList, campaignWaitTime, currentIndexBrand, defaultBrandIndex, brandLength, brandList)

// Content assets, as authored in the content bundles.
inline void to_json(Json& j, const REWARD_TYPE& v) { j = static_cast<int>(v); }
// Unlike the record readers, this one has no null case: a null reward type throws like any other
// value that is not an integer.
inline void from_json(const Json& j, REWARD_TYPE& v) {
    // A name such as "ITEM" is refused, and so is 1.0, which the library holds as a floating
    // number.
    if (!j.is_number_integer()) throw JsonRecordError(std::string("REWARD_TYPE: expected an integer, got ") + j.type_name());
    int value = j.get<int>();
    // The cast below would accept a number that names no enumerator.
    // QuestRewardContent::UpdateRewardValue treats whatever is not ITEM as a currency, so a 2 let
    // through here would be paid into the wallet. A new reward type has to be admitted here too.
    if (value != 0 && value != 1) throw JsonRecordError("REWARD_TYPE: no reward type " + std::to_string(value));
    // Only 0 and 1 get this far, giving CURRENCY and ITEM. After a throw v still has its old
    // value.
    v = static_cast<REWARD_TYPE>(value);
}
// Relies on the conversions above for two fields: rewardType is an integer and itemIcon a string
// key or null. An entry with itemAmount 50, itemID "islandBrick" and rewardType 1 is read as an
// ITEM, and granting its bundle then adds 50 to that item's counter.
ZELTO_JSON_RECORD(RewardContent, itemAmount, itemID, rewardType, itemIcon)
ZELTO_JSON_RECORD(QuestRewardContent, rewardContent)
ZELTO_JSON_RECORD(ItemProfileContent, itemName, itemInfo, itemCode, itemIcon, requireUnlock, requireInfo)
ZELTO_JSON_RECORD(AvatarProfileContent, itemCode, itemIcon)
ZELTO_JSON_RECORD(VoucherReward, formName, iconVoucher, bannerVoucher)
ZELTO_JSON_RECORD(PrizeGroup, minRank, maxRank, prizeImage)
ZELTO_JSON_RECORD(LeaderboardPrizeContent, maxRankCount, buttonIcon, prizeGroups)
