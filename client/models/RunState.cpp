/*
 * Overwrites the static members of DataCenter and TemporaryData line by line, one helper for each
 * class. The public function first clears the broadcast, hooks, integrity guard and address
 * classes, then calls both helpers. The state is shared by the whole process, so the reset belongs
 * before a test case starts using it.
 */
#include "client/models/RunState.hpp"

#include "client/models/AddressLocationGame.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/CurrencyNotificationHook.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GuardedInt.hpp"
#include "client/models/NotificationDisplayer.hpp"
#include "client/models/TemporaryData.hpp"

#include <nlohmann/json.hpp>

namespace {

// A static added to DataCenter needs its own line here, or its value leaks from one test case into
// the next.
void ResetDataCenter() {
    DataCenter::catalogVoucher.reset();
    DataCenter::catalogSlotMachine.reset();
    DataCenter::catalogRoulette.reset();
    DataCenter::catalogMiscItem.reset();
    DataCenter::gamePoolObject.clear();
    DataCenter::newBrandPlacements = {};
    DataCenter::shopData = {};
    DataCenter::surveyList = {};
    DataCenter::configVariable.reset();
    DataCenter::urlPopupList = {};
    DataCenter::rewardedCampaignData = {};
    DataCenter::dailyReward = {};
    DataCenter::urlDefinition = {};
    DataCenter::developerId.reset();
    DataCenter::sdkConfig = {};
    DataCenter::rouletteData = {};
    DataCenter::lotteryData = {};
    DataCenter::lotteryServerKey = {};
    DataCenter::gameDatabase.clear();
    DataCenter::eventScheduleZeltoV2 = {};
    DataCenter::eventPropertyData.clear();
    DataCenter::eventDataList.clear();
    DataCenter::slotMachineData = {};
    DataCenter::islandData = {};
    DataCenter::newbieQuestData.clear();
    DataCenter::tierData.clear();
    DataCenter::leaderboardHistory = {};
    DataCenter::islandDataStruct = {};
    DataCenter::enemyIslandDataStruct = {};
    DataCenter::genericStruct = {};
    DataCenter::redeemStorage = {};
    DataCenter::raidStorage = {};
    // This is the step that the broadcast clear in ResetRunStateForTests has to come before.
    DataCenter::playerInfo = PlayerInfo{};
    DataCenter::avatarFrameHolder = AvatarFrameHolder{};
    // No current time is put in, so a case that depends on the server time has to set one.
    DataCenter::serverTime = engine::DateTime::MinValue();
    DataCenter::gameTask.reset();
    DataCenter::gameTaskVersion = {};
    DataCenter::analyticRecord.clear();
    DataCenter::adsPlacementId = {};
}

// These values repeat the initialisers in the class, so a changed default has to be changed in
// both places. The constexpr members need no reset.
void ResetTemporaryData() {
    TemporaryData::AdsIntersitialCounter = 0;
    TemporaryData::IsOnGameplay = false;
    TemporaryData::IsNewUser = false;
    TemporaryData::IsFirstLoadedEventData = false;
    TemporaryData::CloudScriptVersion = 0;
    TemporaryData::useEffectJackpot = false;
    TemporaryData::useEffectGameScore = false;
    TemporaryData::bundleVersion.clear();
    TemporaryData::bundleURL.clear();
    TemporaryData::destinationScene.clear();
    TemporaryData::urlIndex = 0;
    TemporaryData::timeGameDurationServer = engine::DateTime::MinValue();
    TemporaryData::timeGameDurationLocal = engine::DateTime::MinValue();
    TemporaryData::timeLocalGameCalculation = 0.0f;
    TemporaryData::durationPauseGame = 0.0f;
    TemporaryData::adsGameTimer = 0.0f;
    TemporaryData::durationGameOnly = 0.0f;
    TemporaryData::eventPropertyOnScore = {};
    TemporaryData::redNotifPrize = false;
    TemporaryData::delayLoadingScene = 0.0f;
    // At 0 a counter lets TryArmCooldown accept the first request; a value of 5 left by an earlier
    // case would make it refuse.
    TemporaryData::delay_GetChallengeLimit = 0;
    TemporaryData::delay_SaveNewbieQuest = 0;
    TemporaryData::delay_GetFriendList = 0;
    TemporaryData::delay_GetFriendChallenge = 0;
    TemporaryData::delay_GetMatchHistory = 0;
    TemporaryData::delay_GetPrizeInventory = 0;
    TemporaryData::delay_CheckPrizeOfferwall = 0;
}

} // namespace

void ResetRunStateForTests() {
    // The broadcast first: the new player record replaces its handlers again.
    NotificationDisplayer::DNotificationRecieve.Clear();
    // A hook left by an earlier case could call into objects that no longer exist.
    CurrencyNotificationHook::CheckNotifTicket = nullptr;
    CurrencyNotificationHook::CheckNotifAdsSlot = nullptr;
    IntegrityGuard::ResetForTests();
    AddressLocationGame::Reset();
    AddressLocationMenu::Reset();
    ResetDataCenter();
    ResetTemporaryData();
}
