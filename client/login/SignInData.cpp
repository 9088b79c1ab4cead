/*
 * Turns a sign-in answer into game state in two phases. Parse reads the texts into a fresh
 * SignInData; its helpers throw ParseFailure at the first bad key, and Parse turns that into null
 * plus an error text, so no shared state has changed by then. The Apply methods then copy the
 * result, or parts of the answer itself, into DataCenter, TemporaryData and the login scene's
 * flags. ApplyTitleData has to come before ApplyUserData, which takes the default quest from the
 * stored quest table.
 */
#include "client/login/SignInData.hpp"

#include <fmt/format.h>

#include "client/login/LoginSceneManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/CURRENCY.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/engine/Log.hpp"

namespace {

using backend::OrderedMap;
using backend::UserDataRecord;
using CV = CONSTANT_VARIABLE;

// A parse failure: the key and why, for the log.
struct ParseFailure {
    std::string text;
};

// The reference points into `titleData`, so it is good only while the answer lives. A missing
// title key ends the whole parse, unlike a missing player key.
const std::string& Require(const OrderedMap<std::string>& titleData, std::string_view key) {
    const std::string* text = titleData.Find(key);
    if (!text) throw ParseFailure{fmt::format("title data \"{}\" is missing", key)};
    return *text;
}

template <class T>
void ParseText(std::string_view source, std::string_view key, const std::string& text, T& out) {
    std::string why;
    if (!jsonrecord::ParseRecord(text, out, &why))
        throw ParseFailure{fmt::format("{} \"{}\" does not parse: {}", source, key, why)};
}

template <class T>
void ParseTitle(const OrderedMap<std::string>& titleData, std::string_view key, T& out) {
    ParseText("title data", key, Require(titleData, key), out);
}

// A user-data or read-only key: parsed when present.
template <class T>
void ParsePlayerKey(const std::optional<OrderedMap<UserDataRecord>>& data, std::string_view source,
                    std::string_view key, std::optional<T>& out) {
    // No map or no key leaves `out` empty, which the Apply methods take as "nothing sent". A key
    // that is present but broken still throws, and `out` is filled only after the parse succeeded.
    if (!data) return;
    const UserDataRecord* record = data->Find(key);
    if (!record) return;
    T value{};
    ParseText(source, key, record->value, value);
    out = std::move(value);
}

// The entry stays raw JSON, so only its outer shape is checked here; the "gameTask" inside is read
// later, for the games that a mission category names.
Json ParseGameEntry(const OrderedMap<std::string>& titleData, const std::string& gameID) {
    const std::string& text = Require(titleData, gameID);
    Json entry = jsonrecord::ParseJson(text);
    if (entry.is_discarded() || !entry.is_object())
        throw ParseFailure{fmt::format("title data \"{}\" is not a game entry object", gameID)};
    return entry;
}

void ParseTitleData(const OrderedMap<std::string>& titleData, SignInData& d) {
    ParseTitle(titleData, CV::KEY_TITLE_QUEST, d.newbieQuestData);
    ParseTitle(titleData, CV::KEY_TITLE_TIER, d.tierData);
    // Two title keys feed this one record: the general schedule first, then the schedule list read
    // into the same object. The event loop below relies on both being in.
    ParseTitle(titleData, CV::KEY_TITLE_SCDGENERAL, d.eventSchedule);
    std::string why;
    if (!ParseGameScheduleList(Require(titleData, CV::KEY_TITLE_SCHEDULE), d.eventSchedule, &why))
        throw ParseFailure{fmt::format("title data \"{}\" does not parse: {}", CV::KEY_TITLE_SCHEDULE, why)};
    // A shared id is read once; the first event wins the event table.
    for (const EventStructureUnit& event : d.eventSchedule.allEventList) {
        // With two events of id "A", the table keeps the first, while `allEventList` still holds
        // both and the second one's property and game are read as well.
        d.eventDataList.try_emplace(event.eventID, event);
        // Several events may share a property or a game, so each is parsed once. A reference
        // without its title key fails the sign-in, since Require throws.
        if (!d.eventPropertyData.contains(event.eventPropertyRefId)) {
            EventPropertyData property;
            ParseTitle(titleData, event.eventPropertyRefId, property);
            d.eventPropertyData.emplace(event.eventPropertyRefId, std::move(property));
        }
        if (!d.gameDatabase.contains(event.gameID))
            d.gameDatabase.emplace(event.gameID, ParseGameEntry(titleData, event.gameID));
    }
    if (!d.lotteryServerKey.ParseTitleData(Require(titleData, CV::KEY_TITLE_LOTTERY_SERVER), &why))
        throw ParseFailure{fmt::format("title data \"{}\" does not parse: {}", CV::KEY_TITLE_LOTTERY_SERVER, why)};
    ParseTitle(titleData, CV::KEY_TITLE_HISTORY_LEADERBOARD, d.leaderboardHistory);
    ParseTitle(titleData, CV::KEY_TITLE_ROULETTE, d.rouletteData);
    ParseTitle(titleData, CV::KEY_TITLE_LOTTERY_CONFIG, d.lotteryData);
    ParseTitle(titleData, CV::KEY_TITLE_BRANDPLC, d.newBrandPlacements);
    ParseTitle(titleData, CV::KEY_TITLE_SHOP, d.shopData);
    ParseTitle(titleData, CV::KEY_TITLE_SURVEY, d.surveyList);
    ParseTitle(titleData, CV::KEY_TITLE_SLOTMACHINE, d.slotMachineData);
    ParseTitle(titleData, CV::KEY_TITLE_DAILY_REWARD, d.dailyReward);
    ParseTitle(titleData, CV::KEY_TITLE_URLPOPUP, d.urlPopupList);
    ParseTitle(titleData, CV::KEY_TITLE_REWARDED_CAMPAIGN, d.rewardedCampaignData);
    // The island record carries its metadata map itself, so the second
    // reading of the same key the bootstrap makes gives nothing new.
    ParseTitle(titleData, CV::KEY_TITLE_ISLAND, d.islandData);
    ParseTitle(titleData, CV::KEY_TITLE_GAME_TASK_VERSION, d.gameTaskVersion);
    ParseTitle(titleData, CV::KEY_TITLE_ADSPLACEMENT, d.adsPlacementId);
    ParseTitle(titleData, CV::KEY_TITLE_URLDEF, d.urlDefinition);
    ParseTitle(titleData, CV::KEY_TITLE_SDKCONFIG, d.sdkConfig);

    // The mission sets the completion chain installs: a category without its
    // game or without a mission set is skipped.
    for (const GameTaskCategory& category : d.gameTaskVersion.gameTaskList) {
        auto game = d.gameDatabase.find(category.gameId);
        if (game == d.gameDatabase.end() || !game->second.contains("gameTask")) {
            engine::Log::Warning(fmt::format("Mission category {} of game \"{}\" skipped: the game {}",
                                             category.taskCategory, category.gameId,
                                             game == d.gameDatabase.end() ? "is not in the game database"
                                                                          : "has no \"gameTask\""));
            continue;
        }
        GameTaskModel model;
        // A missing "gameTask" only skips the category, but a malformed one fails the sign-in.
        // Skipped categories leave no gap, so `gameTask` can be shorter than `gameTaskList` and
        // the indexes of the two need not match.
        if (!jsonrecord::FromJson(game->second["gameTask"], model, &why))
            throw ParseFailure{fmt::format("title data \"{}\" gameTask does not parse: {}", category.gameId, why)};
        d.gameTask.push_back(std::move(model));
    }
}

void ParsePlayer(const backend::GetPlayerCombinedInfoResultPayload& info, SignInData& d) {
    if (info.playerProfile && !info.playerProfile->avatarUrl.empty()) {
        PlayerCostumeProfile costume;
        // A plain address or other text in the avatar field is no avatar.
        if (jsonrecord::ParseRecord(info.playerProfile->avatarUrl, costume)) d.costumeProfile = costume;
    }
    const char* user = "user data";
    ParsePlayerKey(info.userData, user, CV::KEY_NEWBIE_QUEST, d.newbieQuest);
    ParsePlayerKey(info.userData, user, CV::KEY_PHONE_DATA, d.phoneData);
    ParsePlayerKey(info.userData, user, CV::KEY_PUNISHMENT, d.punishmentData);
    ParsePlayerKey(info.userData, user, CV::KEY_ON_BOARDING, d.onBoarding);

    const auto& readOnly = info.userReadOnlyData;
    // `decision` keeps its initial value here; ApplyReadOnlyData tests for the same absence and
    // returns before it reads `decision`.
    if (!readOnly) return;
    const char* server = "read-only data";
    ParsePlayerKey(readOnly, server, CV::KEY_PLAYER_REWARDED_CAMPAIGN, d.playerRewardedCampaign);
    ParsePlayerKey(readOnly, server, CV::KEY_GAME_TASK, d.playerGameTask);
    ParsePlayerKey(readOnly, server, CV::KEY_DAILY_REWARD, d.playerDailyReward);
    const bool hasShop = readOnly->ContainsKey(CV::KEY_PLAYER_SHOP);
    const bool hasTier = readOnly->ContainsKey(CV::KEY_PLAYER_TIER);
    const bool rebalanced = readOnly->ContainsKey(CV::KEY_REBALANCE);
    // The keys present decide the case: shop and tier give Existing; shop alone gives Rebalance;
    // shop with the rebalance key but no tier gives New, as does a missing shop, even when a tier
    // is there.
    if (hasShop && hasTier) {
        d.decision = PlayerDecision::Existing;
        // Find cannot return null here, because ContainsKey has just confirmed both keys. The shop
        // text is parsed in this case only, so a broken one does not stop a Rebalance or New
        // player.
        ParseText(server, CV::KEY_PLAYER_SHOP, readOnly->Find(CV::KEY_PLAYER_SHOP)->value, d.playerShop);
        ParseText(server, CV::KEY_PLAYER_TIER, readOnly->Find(CV::KEY_PLAYER_TIER)->value, d.playerTier);
    } else if (hasShop && !rebalanced) {
        d.decision = PlayerDecision::Rebalance;
    } else {
        d.decision = PlayerDecision::New;
    }
    ParsePlayerKey(readOnly, server, CV::KEY_LOTTERY, d.playerLottery);
    ParsePlayerKey(readOnly, server, CV::KEY_ROULETTE, d.playerRoulette);
    // The match may sit anywhere in the key, and one hit settles the flag, so the scan stops
    // there.
    for (const auto& [key, record] : *readOnly)
        if (key.find("game_") != std::string::npos) {
            d.isCleanPlayerData = true;
            break;
        }
}

// A currency code of a table, or none with a warning.
template <class T>
const T* FindCode(const OrderedMap<T>& table, const char* tableName, CURRENCY code) {
    // The currency's name is the table key. Callers treat null as "keep the present value", so a
    // missing code never sets a balance to zero.
    const T* value = table.Find(ToString(code));
    if (!value)
        engine::Log::Warning(fmt::format("Sign-in: {} has no {}; its value is left unchanged", tableName, ToString(code)));
    return value;
}

} // namespace

SignInData::~SignInData() = default;

std::unique_ptr<SignInData> SignInData::Parse(const backend::LoginResult& answer, std::string& error) {
    auto data = std::make_unique<SignInData>();
    const auto& info = answer.infoResultPayload;
    try {
        // Title data is required and read first; an answer without it fails before any player
        // record is looked at. On failure the half-filled object is freed with its pointer.
        if (!info.titleData) throw ParseFailure{"the answer holds no title data"};
        ParseTitleData(*info.titleData, *data);
        ParsePlayer(info, *data);
    } catch (const ParseFailure& failure) {
        error = failure.text;
        return nullptr;
    }
    return data;
}

void SignInData::ApplyProfile(const backend::LoginResult& answer) const {
    PlayerInfo& player = DataCenter::playerInfo;
    const auto& profile = answer.infoResultPayload.playerProfile;
    if (!profile) {
        // Without a profile only the name and the linked mark are reset; email and costume stay as
        // they were.
        player.playerDisplayName.clear();
        player.isLinkedAccount = false;
        return;
    }
    // The first contact with a non-empty address wins. When there is none, the earlier email
    // stays.
    if (profile->contactEmailAddresses)
        for (const auto& contact : *profile->contactEmailAddresses)
            if (!contact.emailAddress.empty()) {
                player.playerEmail = contact.emailAddress;
                break;
            }
    player.playerDisplayName = profile->displayName;
    // No readable costume means the default one, so the costume of a previous player does not
    // linger.
    player.costumeProfile = costumeProfile.value_or(PlayerCostumeProfile{});
    player.isEmptyAvatarURL = !costumeProfile.has_value();
    // One linked account gives false, two give true; no list at all gives false.
    player.isLinkedAccount = profile->linkedAccounts && profile->linkedAccounts->size() > 1;
}

// Each table is replaced whole by a copy, and this object stays intact. The parsed mission sets in
// `gameTask` are not stored here; they remain in this object for the completion chain.
void SignInData::ApplyTitleData() const {
    DataCenter::newbieQuestData = newbieQuestData;
    DataCenter::tierData = tierData;
    DataCenter::eventScheduleZeltoV2 = eventSchedule;
    DataCenter::eventDataList = eventDataList;
    DataCenter::eventPropertyData = eventPropertyData;
    DataCenter::gameDatabase = gameDatabase;
    TemporaryData::IsFirstLoadedEventData = true;
    DataCenter::leaderboardHistory = leaderboardHistory;
    DataCenter::rouletteData = rouletteData;
    DataCenter::lotteryServerKey = lotteryServerKey;
    DataCenter::lotteryData = lotteryData;
    DataCenter::newBrandPlacements = newBrandPlacements;
    DataCenter::shopData = shopData;
    DataCenter::surveyList = surveyList;
    DataCenter::slotMachineData = slotMachineData;
    DataCenter::dailyReward = dailyReward;
    DataCenter::urlPopupList = urlPopupList;
    DataCenter::rewardedCampaignData = rewardedCampaignData;
    DataCenter::islandData = islandData;
    DataCenter::gameTaskVersion = gameTaskVersion;
    DataCenter::adsPlacementId = adsPlacementId;
    DataCenter::urlDefinition = urlDefinition;
    DataCenter::sdkConfig = sdkConfig;
}

void SignInData::ApplyUserData(const backend::LoginResult& answer) const {
    PlayerInfo& player = DataCenter::playerInfo;
    // The default is the first key of the stored quest table, or an empty text when the table has
    // no quests.
    const std::string defaultQuest = DataCenter::newbieQuestData.empty() ? std::string()
                                                                          : DataCenter::newbieQuestData.begin()->first;
    // Set before the check for user data, so an answer without any still starts the player on the
    // default quest.
    player.newbieQuest = PQuestNewbieData::InitialData(defaultQuest);
    if (!answer.infoResultPayload.userData) return;
    if (newbieQuest) {
        player.newbieQuest = *newbieQuest;
        player.newbieQuest.InitialCurrentQuest();
    }
    if (phoneData) player.phoneData = *phoneData;
    if (punishmentData) player.punishmentData = *punishmentData;
    // A missing onboarding key resets the checkpoint to its initial data, while missing phone or
    // punishment keys leave the present values. With no user data at all, the checkpoint is not
    // touched either.
    player.onBoardingCheckpoint = onBoarding.value_or(PlayerOnBoarding::InitialData());
}

void SignInData::ApplyReadOnlyData(const backend::LoginResult& answer) const {
    PlayerInfo& player = DataCenter::playerInfo;
    if (!answer.infoResultPayload.userReadOnlyData) {
        // No read-only data counts as a new player; nothing else is changed.
        LoginSceneManager::IsNullPlayerData = true;
        return;
    }
    if (playerRewardedCampaign) player.playerRewardedCampaign = *playerRewardedCampaign;
    if (playerGameTask) player.playerGameTakData = *playerGameTask;
    if (playerDailyReward) player.playerDailyReward = *playerDailyReward;
    // Written for each decision, so a true left by an earlier sign-in is cleared for Existing and
    // Rebalance.
    LoginSceneManager::IsNullPlayerData = decision == PlayerDecision::New;
    if (decision == PlayerDecision::Existing) {
        player.playerShopData = playerShop;
        // Only the id is taken over; the other members of the player's tier record keep their
        // values.
        player.playerTierData.tierId = playerTier.tierId;
    }
    if (playerLottery) player.lotteryData = *playerLottery;
    if (playerRoulette) player.rouletteData = *playerRoulette;
    if (isCleanPlayerData) LoginSceneManager::IsCleanPlayerData = true;
}

void SignInData::ApplyVirtualCurrency(const backend::LoginResult& answer) {
    const auto& info = answer.infoResultPayload;
    // Recharge times without balances are ignored as well. With both present the order is limits,
    // balances, then times; with balances alone the wallet is still filled.
    if (!info.userVirtualCurrency) return;
    PlayerCurrency& wallet = DataCenter::playerInfo.playerCurrency;
    const auto& balances = *info.userVirtualCurrency;
    const auto* times = info.userVirtualCurrencyRechargeTimes ? &*info.userVirtualCurrencyRechargeTimes : nullptr;
    if (!times) engine::Log::Warning("Sign-in: no recharge times; the recharge limits and times are left as they are");
    if (times) {
        if (const auto* t = FindCode(*times, "the recharge times", CURRENCY::AL)) wallet.ALRechargeLimit = t->rechargeMax;
        if (const auto* t = FindCode(*times, "the recharge times", CURRENCY::AB)) wallet.ABRechargeLimit = t->rechargeMax;
        if (const auto* t = FindCode(*times, "the recharge times", CURRENCY::TS)) wallet.TSRechargeLimit = t->rechargeMax;
    }
    for (CURRENCY code : {CURRENCY::TS, CURRENCY::TP, CURRENCY::TG, CURRENCY::MC})
        if (const int* value = FindCode(balances, "the wallet", code))
            wallet.UpdateCurrencyValue(code, *value, CHANGE_TYPE::SET);
    // The two ad codes go through UpdateAdsLimit, not through UpdateCurrencyValue as the four
    // balances above do.
    for (CURRENCY code : {CURRENCY::AL, CURRENCY::AB})
        if (const int* value = FindCode(balances, "the wallet", code)) wallet.UpdateAdsLimit(code, *value, CHANGE_TYPE::SET);
    if (!times) return;
    // A plain Find is enough: a code missing from the recharge times was already logged while the
    // limits were read.
    for (CURRENCY code : {CURRENCY::TS, CURRENCY::AL, CURRENCY::AB})
        if (const auto* t = times->Find(ToString(code))) wallet.SetRechargeTime(code, t->rechargeTime);
}

void SignInData::ApplyInventory(const backend::LoginResult& answer) {
    const auto& inventory = answer.infoResultPayload.userInventory;
    if (!inventory) return;
    PlayerInfo& player = DataCenter::playerInfo;
    for (const auto& item : *inventory) {
        // Tested before the other classes, so a cashback item only raises the prize mark even if
        // its class is consumable. The voucher class may be part of a longer class name; the two
        // classes below must match exactly, and items of other classes are passed over.
        const bool isPrize = item.itemId == CV::ITEM_GOLDEN_CASHBACK || item.itemId == CV::ITEM_SILVER_CASHBACK ||
                             item.itemClass.find(CV::CLASS_VOUCHER) != std::string::npos;
        if (isPrize) {
            TemporaryData::redNotifPrize = true;
        } else if (item.itemClass == CV::CLASS_CONSUMABLE) {
            if (item.remainingUses) player.UpdateItemRemainingUse(item.itemId, *item.remainingUses, CHANGE_TYPE::SET);
            else engine::Log::Warning("Sign-in: consumable item " + item.itemId + " has no remaining uses; not counted");
        } else if (item.itemClass == CV::CLASS_FUNCTIONAL) {
            player.playerInventory.push_back(item);
        }
    }
}

void SignInData::ApplyStatistics(const backend::LoginResult& answer) {
    const auto& statistics = answer.infoResultPayload.playerStatistics;
    if (!statistics) return;
    PlayerInfo& player = DataCenter::playerInfo;
    for (const auto& statistic : *statistics) {
        // A name new to the rank table starts at 0, while a rank already held is kept; only the
        // statistic's value is overwritten.
        player.rankLeaderboardPlayer.try_emplace(statistic.statisticName, 0);
        player.UpdateStatisticData(statistic.statisticName, statistic.value, CHANGE_TYPE::SET);
    }
    // Runs once after the loop, when all received values are in.
    player.ClampStatisticLimitValue();
}
