// The sign-in road on the local backend, the way a player takes it.
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/login/RebalanceDataManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendJson.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/SocialNetworkSdk.hpp"
#include "platform/storage/CredentialStore.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// The backend's id for the player who signs in with AB12CD. It is also what the login scene shows
// as the user id.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";

storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }

// Counts whole names only, so a longer name that contains the wanted one is not included.
int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Cloud functions all reach the backend under the api name ExecuteFunction, with their own name
// inside the JSON. The quotes are part of the search, so "GetFriendsList" does not match a longer
// name that merely begins with it.
bool FunctionCalled(const backend::LocalBackend& local, const std::string& function) {
    for (const auto& r : local.Requests())
        if (r.api == "ExecuteFunction" && r.json.find("\"" + function + "\"") != std::string::npos) return true;
    return false;
}

// Adds nothing to the client fixture. The tests differ in what they put into the stores before
// Boot, in the account they use and in the answers scripted on the backend.
class SignInFlowTest : public testing_support::ClientTest {};

// Follows one sign-in from the request through the stores, the title data and the player's data to
// the calls made at its end. The sizes and values are those of the local backend's demo data, so a
// change there has to be repeated here.
TEST_F(SignInFlowTest, TheAccountIdRouteSignsBudiInAndFillsTheStores) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("  ab12cd "));
    // Sent trimmed and upper-cased, and kept in that form for the next start.
    const auto& requests = localBackend()->Requests();
    auto login = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.api == "LoginWithCustomID"; });
    // The iterator is dereferenced next, so a missing request must end the test at this point.
    ASSERT_NE(login, requests.end());
    EXPECT_NE(login->json.find("\"customId\":\"AB12CD\""), std::string::npos);
    EXPECT_EQ(storage::ProtectedKeyStore::Device().Read("P_secretIDLogin"), "AB12CD");
    EXPECT_FALSE(Settings().HasKey("P_secretIDLogin")) << "never in the plain settings";
    EXPECT_EQ(Settings().GetInt("P_loginSession"), 1);
    // Type 3 stands for LOGIN_TYPE::VORKAID, as the test of the repeated sign-in shows when it
    // starts from this number.
    EXPECT_EQ(Settings().GetInt("P_loginType"), 3);

    // The gate and the title data.
    ASSERT_TRUE(DataCenter::configVariable);
    EXPECT_EQ(DataCenter::playerInfo.playfabID, kBudi);
    EXPECT_EQ(TemporaryData::CloudScriptVersion, 12);
    EXPECT_EQ(TemporaryData::bundleVersion, "1.0.0");
    // The address is picked from the configured list by urlIndex, so the test compares with that
    // entry and not with a fixed text.
    EXPECT_EQ(TemporaryData::bundleURL, DataCenter::configVariable->baseBundleURL[TemporaryData::urlIndex]);
    // The size is asserted first because the next line dereferences begin(), which an empty
    // container does not allow.
    ASSERT_EQ(DataCenter::newbieQuestData.size(), 2u);
    EXPECT_EQ(DataCenter::newbieQuestData.begin()->first, "qZ") << "the first quest key is kept";
    EXPECT_EQ(DataCenter::tierData.size(), 2u);
    EXPECT_EQ(DataCenter::eventDataList.size(), 12u) << "eight general events and the special event's four";
    EXPECT_EQ(DataCenter::eventPropertyData.size(), 5u) << "a shared prize-tier key is read once";
    ASSERT_EQ(DataCenter::gameDatabase.size(), 7u) << "a shared game key is read once";
    EXPECT_TRUE(DataCenter::gameDatabase.contains("game_catch"));
    EXPECT_TRUE(DataCenter::gameDatabase.contains("game_blockpuzzle"));
    EXPECT_TRUE(DataCenter::gameDatabase.contains("game_box"));
    EXPECT_TRUE(DataCenter::gameDatabase.contains("game_minion"));
    EXPECT_TRUE(DataCenter::gameDatabase.contains("game_chicken"));
    EXPECT_TRUE(DataCenter::gameDatabase.contains("game_shooter"));
    EXPECT_TRUE(DataCenter::gameDatabase.contains("game_slingshot"));
    EXPECT_TRUE(TemporaryData::IsFirstLoadedEventData);
    ASSERT_TRUE(DataCenter::gameTask);
    ASSERT_EQ(DataCenter::gameTask->size(), 3u);
    EXPECT_EQ(DataCenter::gameTask->front().gameTaskId, "game_catch");
    EXPECT_EQ(DataCenter::islandData.islandMetadata.size(), 4u);
    EXPECT_EQ(DataCenter::lotteryServerKey.Units().size(), 2u) << "the running draw and the next";
    EXPECT_EQ(DataCenter::newBrandPlacements.brandLength, 3) << "the secondary brands were shuffled";

    // The player.
    const PlayerInfo& player = DataCenter::playerInfo;
    EXPECT_EQ(player.playerDisplayName, "Budi");
    EXPECT_EQ(player.playerEmail, "budi@example.test") << "the first address that is not empty";
    EXPECT_TRUE(player.isLinkedAccount);
    EXPECT_FALSE(player.isEmptyAvatarURL);
    EXPECT_EQ(player.costumeProfile.FEM, 1);
    EXPECT_EQ(player.costumeProfile.AVA, 2);
    EXPECT_EQ(player.playerTierData.tierId, "tier_1");
    EXPECT_TRUE(player.onBoardingCheckpoint.isAllComplete);
    EXPECT_EQ(player.newbieQuest.currentQuest.questID, "qZ");
    EXPECT_FALSE(LoginSceneManager::IsNullPlayerData);
    EXPECT_FALSE(LoginSceneManager::IsCleanPlayerData);
    const PlayerCurrency& wallet = player.playerCurrency;
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::TS), 10);
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::TG), 4);
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::TP), 1);
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::MC), 250);
    EXPECT_EQ(wallet.ALRechargeLimit, 5);
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::AL), 5) << "held to its recharge limit";
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::AB), 0) << "held at 0";
    // The next recharge time is optional and empty when nothing is left to recharge, so a set
    // value here would mean a countdown at a full wallet.
    EXPECT_FALSE(wallet.TSNextRecharge) << "at its limit";
    EXPECT_EQ(player.GetStatisticData("lotteryKey"), 30) << "held to the lottery's hold limit";
    // at() throws when the key is missing, so this proves both that the leaderboard has an entry
    // and that its rank value is 0.
    EXPECT_EQ(player.rankLeaderboardPlayer.at("leaderboard_ev1"), 0);
    EXPECT_TRUE(TemporaryData::redNotifPrize) << "the voucher item";
    EXPECT_EQ(player.GetItemRemainingUse("ticket_container"), 0);
    ASSERT_EQ(player.playerInventory.size(), 1u);
    EXPECT_EQ(player.playerInventory[0].itemId, "newbiePasport");

    // The completion chain.
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    ASSERT_NE(global, nullptr);
    EXPECT_NE(global->fbData, nullptr);
    const auto names = localBackend()->RequestNames();
    // Exactly one request is expected: a second would mean that the completion chain ran twice.
    EXPECT_EQ(Count(names, "GetTime"), 1);
    EXPECT_TRUE(FunctionCalled(*localBackend(), "GetFriendsList"));
    EXPECT_EQ(TextOf("CanvasLogin/TxtUserId"), kBudi);
    EXPECT_NE(Find("CanvasLogin/BtnSwitchAccount"), nullptr);
    EXPECT_EQ(Find("CanvasLogin/LoginMethods"), nullptr);
}

TEST_F(SignInFlowTest, AnExistingPlayerEntersTheMenuWithTheVoucherCatalogue) {
    // The menu is entered in two steps, since the voucher catalogue and the new-player decision
    // belong to the enter button and not to the sign-in.
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("AB12CD"));
    ASSERT_TRUE(EnterMenu());
    ASSERT_TRUE(DataCenter::catalogVoucher);
    EXPECT_EQ(DataCenter::catalogVoucher->size(), 24u);
    EXPECT_EQ(DataCenter::catalogVoucher->begin()->first, "voucher_pulsa_10k") << "in catalogue order";
    EXPECT_FALSE(TemporaryData::IsNewUser);
    EXPECT_FALSE(FunctionCalled(*localBackend(), "NewPlayerInitialization"));
    // The 4 is the golden ticket balance, the same value that the wallet holds for CURRENCY::TG
    // after the sign-in.
    EXPECT_EQ(TextOf("CanvasUpDown/Header/ImgPanelUpCurrency/TxtGolden"), "4") << "the menu shows Budi's wallet";
}

TEST_F(SignInFlowTest, TheStoredSignInRepeatsOnTheNextStart) {
    // Session flag, login type and id are all written before Boot, as a finished sign-in would
    // have left them. Nothing is clicked afterwards, so the enter button appears only if the game
    // signs in by itself.
    Settings().SetInt("P_loginSession", 1);
    Settings().SetInt("P_loginType", 3);
    storage::CredentialStore::Write("P_secretIDLogin", "AB12CD");
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(RunUntil([] { return Find("CanvasLogin/BtnEnterGame") != nullptr; }, 60 * 5));
    EXPECT_EQ(DataCenter::playerInfo.playfabID, kBudi);
    EXPECT_EQ(DataCenter::playerInfo.PlayerLoginType, LOGIN_TYPE::VORKAID);
}

TEST_F(SignInFlowTest, AnIdKeptByAnEarlierVersionInThePlainSettingsStillSignsIn) {
    Settings().SetInt("P_loginSession", 1);
    Settings().SetInt("P_loginType", 3);
    // Here the id lies in the plain settings and not in the credential store. The start must read
    // it, write it to the protected store and delete the plain copy.
    Settings().SetString("P_secretIDLogin", "AB12CD");
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(RunUntil([] { return Find("CanvasLogin/BtnEnterGame") != nullptr; }, 60 * 5));
    EXPECT_EQ(storage::ProtectedKeyStore::Device().Read("P_secretIDLogin"), "AB12CD");
    EXPECT_FALSE(Settings().HasKey("P_secretIDLogin")) << "moved out of the clear";
}

TEST_F(SignInFlowTest, AnEmptyIdIsRefusedWithoutARequest) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Click("CanvasLogin/BtnOpenLogin"));
    ASSERT_TRUE(Click("CanvasLogin/LoginMethods/BtnVorkaId"));
    // Three spaces are not an empty text, so this passes only if the id is trimmed before it is
    // tested.
    ASSERT_TRUE(Type("CanvasLogin/VorkaIdPanel/InputVorkaId", "   "));
    ASSERT_TRUE(Click("CanvasLogin/VorkaIdPanel/BtnMasuk"));
    EXPECT_EQ(PopUpText(), "ID tidak boleh kosong");
    EXPECT_EQ(Count(localBackend()->RequestNames(), "LoginWithCustomID"), 0);
}

TEST_F(SignInFlowTest, AnUnknownIdFailsAndClearsTheStoredSignInButKeepsTheId) {
    ASSERT_TRUE(Boot());
    EXPECT_FALSE(SignIn("ZZ99ZZ"));
    EXPECT_EQ(PopUpText(), "Error[AccountNotFound] : User not found");
    // With -1 as the default, a result of 0 shows that the session and the type were really
    // written back to 0 and not just missing.
    EXPECT_EQ(Settings().GetInt("P_loginSession", -1), 0);
    EXPECT_EQ(Settings().GetInt("P_loginType", -1), 0);
    EXPECT_EQ(storage::CredentialStore::Read("P_secretIDLogin"), "ZZ99ZZ");
    EXPECT_EQ(DataCenter::playerInfo.PlayerLoginType, LOGIN_TYPE::NONE);
    EXPECT_NE(Find("CanvasLogin/BtnOpenLogin"), nullptr);
    EXPECT_EQ(Find("CanvasLogin/InfoStatusPanel"), nullptr);
}

TEST_F(SignInFlowTest, MaintenanceShowsItsPromptAndNoPopUp) {
    ASSERT_TRUE(Boot());
    // Maintenance begins only after Boot, so it is the sign-in that runs into it. The session is
    // cleared as for other failures, but the canvas takes the place of the error pop-up.
    localBackend()->SetMaintenance(true);
    EXPECT_FALSE(SignIn("AB12CD"));
    EXPECT_NE(Find("CanvasMaintenance"), nullptr);
    EXPECT_EQ(PopUpText(), "");
    EXPECT_EQ(Settings().GetInt("P_loginSession", -1), 0);
}

TEST_F(SignInFlowTest, ANewPlayerIsInitialisedAtTheEnterButton) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("NW78IJ"));
    // The sign-in leaves this flag set, and the enter button acts on it: it calls
    // NewPlayerInitialization and clears the flag when that succeeds.
    EXPECT_TRUE(LoginSceneManager::IsNullPlayerData);
    EXPECT_TRUE(DataCenter::playerInfo.isEmptyAvatarURL);
    EXPECT_EQ(DataCenter::playerInfo.newbieQuest.currentQuest.questID, "qZ") << "the default quest";
    // Taken before the menu is entered, so the passport can be shown to be added to the inventory
    // and not to replace it.
    const size_t itemsBefore = DataCenter::playerInfo.playerInventory.size();
    ASSERT_TRUE(EnterMenu());
    EXPECT_TRUE(FunctionCalled(*localBackend(), "NewPlayerInitialization"));
    EXPECT_TRUE(TemporaryData::IsNewUser);
    EXPECT_FALSE(LoginSceneManager::IsNullPlayerData);
    const PlayerInfo& player = DataCenter::playerInfo;
    EXPECT_EQ(player.playerTierData.tierId, "tier_1");
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::TS), 3);
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::TG), 1);
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::TP), 0);
    EXPECT_EQ(player.GetStatisticData("lotteryKey"), 2);
    // Asserted first because back() needs an inventory that is not empty.
    ASSERT_EQ(player.playerInventory.size(), itemsBefore + 1);
    EXPECT_EQ(player.playerInventory.back().itemId, "newbiePasport");
}

TEST_F(SignInFlowTest, AFailedInitialisationKeepsTheCatalogueForTheNextPress) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("NW78IJ"));
    // The failure meets the first press only; the second one, further down, reaches the real
    // function and succeeds.
    localBackend()->ScriptFailure("NewPlayerInitialization",
                                  backend::BackendError::Make(1110, "CloudScriptError", "boom"));
    // NW78IJ has no name, so the prompt covers the enter button and must go before the click can
    // reach it.
    DismissNamePrompt();
    ASSERT_TRUE(Click("CanvasLogin/BtnEnterGame"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 120));
    EXPECT_EQ(PopUpText(), "Error API [CloudScriptError] : boom");
    EXPECT_TRUE(LoginSceneManager::IsNullPlayerData);
    // The catalogue is already loaded when the initialisation fails, and it has to stay loaded for
    // the next press to skip the request.
    EXPECT_TRUE(DataCenter::catalogVoucher);
    // Clearing the record makes the count below cover the second press alone. The first press's
    // catalogue request would otherwise be counted.
    localBackend()->ClearRequests();
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    ASSERT_TRUE(EnterMenu()) << "the button can be pressed again";
    EXPECT_EQ(Count(localBackend()->RequestNames(), "GetCatalogItems"), 0) << "the catalogue is not fetched again";
    EXPECT_TRUE(TemporaryData::IsNewUser);
}

TEST_F(SignInFlowTest, AnInitialisationAnswerWithoutAMemberAppliesNothing) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("NW78IJ"));
    // The answer reports success with code 200 and lacks one member, TP in currencyValue. That
    // tells an incomplete answer from a refused one.
    localBackend()->ScriptReply("NewPlayerInitialization",
                                Json{{"code", 200}, {"message", ""},
                                     {"detail", {{"playerDataTier", {{"tierId", "tier_1"}}},
                                                 {"userShop", Json::object()},
                                                 {"currencyValue", {{"TS", 3}, {"TG", 1}}},
                                                 {"lotteryKey", 2}}}});
    DismissNamePrompt();
    ASSERT_TRUE(Click("CanvasLogin/BtnEnterGame"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 120));
    EXPECT_EQ(PopUpText(), LoginSceneManager::kDataFailureText);
    EXPECT_TRUE(log.Contains("currencyValue.TP"));
    // The answer does hold a tier and three TS, yet neither reaches the player. The whole answer
    // must therefore be checked before the first value is written, or the player would be left
    // half initialised.
    EXPECT_TRUE(DataCenter::playerInfo.playerTierData.tierId.empty());
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TS), 0);
    EXPECT_FALSE(TemporaryData::IsNewUser);
    // The flag stays set, so the player still counts as one who has yet to be initialised.
    EXPECT_TRUE(LoginSceneManager::IsNullPlayerData);
}

} // namespace
