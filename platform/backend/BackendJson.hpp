/*
 * Gives the backend's plain structs their `to_json` and `from_json` functions, mostly by naming
 * each struct's members in a macro, so that code handling JSON needs no conversion of its own. The
 * functions stand in the namespace of the types they convert because the JSON library finds them
 * by argument-dependent lookup. Smaller records come before those that hold them, such as
 * ItemInstance before GetPlayerCombinedInfoResultPayload and that before LoginResult, so a nested
 * conversion is already declared where it is needed. Structs without members use a local macro,
 * removed again at the end, that accepts null or an object and rejects other JSON.
 */
#pragma once
// JSON conversions of every backend request, result and type, for code that
// turns them to or from JSON: the local backend's data files and store, the
// test double's request log and scripted replies. Member names are the JSON
// keys; an unset optional is left out when writing and reads back as unset.
// Dates are ISO 8601 UTC text ("2024-05-01T00:00:00.000Z").
//
// The sign-in and push requests carry secrets: never log their JSON.
// Heavy: include only where JSON is built or parsed.
#include <string>

#include "platform/backend/BackendClient.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/DateTimeJson.hpp"
#include "platform/engine/JsonRecord.hpp"


namespace backend {

// OrderedMap converts through JsonRecord.hpp's OrderedDict conversions.

void to_json(Json& j, CloudScriptRevisionOption value);
// Throws `JsonRecordError` for anything but one of the three names, so a mistyped selection in a
// data file is reported instead of silently becoming `Live`. Both enum functions must be declared
// before the ExecuteCloudScriptRequest record below, which has a member of this type. Without them
// the JSON library would fall back to its built-in enum conversion and write the underlying
// number, 1 in place of "Latest", which ties stored data to the order of the enumerators. They are
// not inline because the name table they share is private to the .cpp file.
void from_json(const Json& j, CloudScriptRevisionOption& value);

// Records without members read from an object (or null) and write {}.
#define ZELTO_BACKEND_EMPTY_RECORD(Type)                                                   \
    inline void to_json(Json& j, const Type&) { j = Json::object(); }                      \
    inline void from_json(const Json& j, Type& v) {                                        \
        if (!j.is_null()) ::jsonrecord::RequireObject(j, #Type);                           \
        v = Type{};                                                                        \
    }

// A member takes part in the JSON only if it is named in its record's list. A field added to a
// struct but forgotten here still compiles, yet it is neither written nor read, so change the
// struct and its list together. Renaming a member renames its key as well, and data stored under
// the old key no longer matches. For this record `httpCode` has to be in the list because
// `IsTransport` is worked out from it: a transport failure is written with `errorCode` 2 and
// `httpCode` 0, and reads back as a transport failure.
ZELTO_JSON_RECORD(BackendError, errorCode, errorCodeName, errorMessage, httpCode)
ZELTO_JSON_RECORD(EntityKey, id, type)
ZELTO_JSON_RECORD(ItemInstance, itemId, itemInstanceId, itemClass, catalogVersion, displayName, remainingUses,
                  usesIncrementedBy, purchaseDate, expiration, unitCurrency, unitPrice, bundleParent, customData)
ZELTO_JSON_RECORD(CatalogItemBundleInfo, bundledItems, bundledVirtualCurrencies)
ZELTO_JSON_RECORD(CatalogItemContainerInfo, keyItemId, itemContents, virtualCurrencyContents)
ZELTO_JSON_RECORD(CatalogItemConsumableInfo, usageCount, usagePeriodSeconds)
ZELTO_JSON_RECORD(CatalogItem, itemId, itemClass, catalogVersion, displayName, description, itemImageUrl, tags,
                  customData, virtualCurrencyPrices, bundle, container, consumable, isStackable, isTradable)
ZELTO_JSON_RECORD(StatisticValue, statisticName, value, version)
ZELTO_JSON_RECORD(ContactEmailInfoModel, emailAddress, name, verificationStatus)
ZELTO_JSON_RECORD(LinkedPlatformAccountModel, platform, platformUserId, username, email)
ZELTO_JSON_RECORD(PlayerProfileModel, playerId, titleId, displayName, avatarUrl, created, lastLogin,
                  contactEmailAddresses, linkedAccounts)
ZELTO_JSON_RECORD(PlayerProfileViewConstraints, showAvatarUrl, showContactEmailAddresses, showCreated,
                  showDisplayName, showLastLogin, showLinkedAccounts)
ZELTO_JSON_RECORD(UserDataRecord, value, lastUpdated, permission)
ZELTO_JSON_RECORD(VirtualCurrencyRechargeTime, rechargeMax, rechargeTime, secondsToRecharge)
ZELTO_JSON_RECORD(UserTitleInfo, displayName, avatarUrl, created, lastLogin, isBanned)
ZELTO_JSON_RECORD(UserAccountInfo, playFabId, created, titleInfo)
ZELTO_JSON_RECORD(GetPlayerCombinedInfoRequestParams, getPlayerProfile, profileConstraints, getPlayerStatistics,
                  playerStatisticNames, getTitleData, titleDataKeys, getUserData, userDataKeys, getUserInventory,
                  getUserReadOnlyData, userReadOnlyDataKeys, getUserVirtualCurrency, getUserAccountInfo,
                  getCharacterList, getCharacterInventories)
ZELTO_JSON_RECORD(GetPlayerCombinedInfoResultPayload, playerProfile, accountInfo, titleData, userData,
                  userDataVersion, userReadOnlyData, userReadOnlyDataVersion, userVirtualCurrency,
                  userVirtualCurrencyRechargeTimes, userInventory, playerStatistics)
ZELTO_JSON_RECORD(LoginResult, playFabId, entity, newlyCreated, infoResultPayload, lastLoginTime)
ZELTO_JSON_RECORD(PlayerLeaderboardEntry, playFabId, displayName, statValue, position, profile)
ZELTO_JSON_RECORD(FriendListEntry, friendPlayFabId, titleDisplayName, tags, profile)

// Sign-in.
ZELTO_JSON_RECORD(LoginWithCustomIDRequest, titleId, customId, createAccount, infoRequestParameters)
ZELTO_JSON_RECORD(LoginWithGoogleAccountRequest, titleId, serverAuthCode, accessToken, createAccount,
                  infoRequestParameters)
ZELTO_JSON_RECORD(LoginWithFacebookRequest, titleId, accessToken, createAccount, infoRequestParameters)

// Player data.
ZELTO_JSON_RECORD(GetPlayerCombinedInfoRequest, playFabId, infoRequestParameters)
ZELTO_JSON_RECORD(GetPlayerCombinedInfoResult, playFabId, infoResultPayload)
ZELTO_JSON_RECORD(GetTitleDataRequest, keys)
ZELTO_JSON_RECORD(GetTitleDataResult, data)
ZELTO_JSON_RECORD(GetUserDataRequest, keys, playFabId, ifChangedFromDataVersion)
ZELTO_JSON_RECORD(GetUserDataResult, data, dataVersion)
ZELTO_JSON_RECORD(UpdateUserDataRequest, data, keysToRemove, permission)
ZELTO_JSON_RECORD(UpdateUserDataResult, dataVersion)

// Economy.
ZELTO_JSON_RECORD(GetCatalogItemsRequest, catalogVersion)
ZELTO_JSON_RECORD(GetCatalogItemsResult, catalog)
ZELTO_BACKEND_EMPTY_RECORD(GetUserInventoryRequest)
ZELTO_JSON_RECORD(GetUserInventoryResult, inventory, virtualCurrency, virtualCurrencyRechargeTimes)
ZELTO_JSON_RECORD(PurchaseItemRequest, catalogVersion, itemId, virtualCurrency, price, storeId)
ZELTO_JSON_RECORD(PurchaseItemResult, items)
ZELTO_JSON_RECORD(ConsumeItemRequest, itemInstanceId, consumeCount)
ZELTO_JSON_RECORD(ConsumeItemResult, itemInstanceId, remainingUses)
ZELTO_JSON_RECORD(UnlockContainerInstanceRequest, catalogVersion, containerItemInstanceId, keyItemInstanceId)
ZELTO_JSON_RECORD(UnlockContainerItemRequest, catalogVersion, containerItemId)
ZELTO_JSON_RECORD(UnlockContainerItemResult, grantedItems, unlockedItemInstanceId, unlockedWithItemInstanceId,
                  virtualCurrency)
ZELTO_JSON_RECORD(ValidateGooglePlayPurchaseRequest, currencyCode, purchasePrice, receiptJson, signature)
ZELTO_JSON_RECORD(ValidateGooglePlayPurchaseResult, fulfilledItems)

// Statistics.
ZELTO_JSON_RECORD(GetPlayerStatisticsRequest, statisticNames)
ZELTO_JSON_RECORD(GetPlayerStatisticsResult, statistics)
ZELTO_JSON_RECORD(GetLeaderboardRequest, statisticName, startPosition, maxResultsCount, profileConstraints)
ZELTO_JSON_RECORD(GetLeaderboardAroundPlayerRequest, statisticName, playFabId, maxResultsCount, profileConstraints)
ZELTO_JSON_RECORD(GetLeaderboardResult, leaderboard, version)

// Account.
ZELTO_JSON_RECORD(GetAccountInfoRequest, playFabId, titleDisplayName, email, username)
ZELTO_JSON_RECORD(GetAccountInfoResult, accountInfo)
ZELTO_JSON_RECORD(GetFriendsListRequest, profileConstraints, includeFacebookFriends, includeSteamFriends)
ZELTO_JSON_RECORD(GetFriendsListResult, friends)
ZELTO_JSON_RECORD(UpdateUserTitleDisplayNameRequest, displayName)
ZELTO_JSON_RECORD(UpdateUserTitleDisplayNameResult, displayName)
ZELTO_JSON_RECORD(UpdateAvatarUrlRequest, imageUrl)
ZELTO_BACKEND_EMPTY_RECORD(UpdateAvatarUrlResult)
ZELTO_JSON_RECORD(AddOrUpdateContactEmailRequest, emailAddress)
ZELTO_BACKEND_EMPTY_RECORD(AddOrUpdateContactEmailResult)
ZELTO_JSON_RECORD(AndroidDevicePushNotificationRegistrationRequest, deviceToken, sendPushNotificationConfirmation,
                  confirmationMessage)
ZELTO_BACKEND_EMPTY_RECORD(AndroidDevicePushNotificationRegistrationResult)
ZELTO_BACKEND_EMPTY_RECORD(GetTimeRequest)
ZELTO_JSON_RECORD(GetTimeResult, time)

// Server code.
ZELTO_JSON_RECORD(ExecuteFunctionRequest, entity, functionName, functionParameter, generatePlayStreamEvent)
ZELTO_JSON_RECORD(ExecuteFunctionResult, functionResult, functionName, executionTimeMilliseconds,
                  functionResultTooLarge)
ZELTO_JSON_RECORD(ExecuteCloudScriptRequest, revisionSelection, specificRevision, functionParameter,
                  generatePlayStreamEvent)
ZELTO_JSON_RECORD(ScriptExecutionError, error, message, stackTrace)
ZELTO_JSON_RECORD(ExecuteCloudScriptResult, functionResult, error, functionName, revision, executionTimeSeconds)

#undef ZELTO_BACKEND_EMPTY_RECORD

} // namespace backend
