// Accounts the sign-in treats apart: one to rebalance, one to clean up, and
// the demo data every fixture player brings.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/AssetDownloader.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/login/RebalanceDataManager.hpp"
#include "client/login/SignInData.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/services/PushMessaging.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

constexpr const char* kRebalanceButton = "CanvasRebalance/Panel/BtnRebalance";

// Signs in with demo accounts whose stored data sends them down different paths, and reads the
// backend's request record to see which server functions ran.
class SignInPlayerTest : public testing_support::ClientTest {
protected:
    // Counts ExecuteFunction requests whose JSON holds the name in quotes. The quotes keep a name
    // from matching inside a longer one, and each comparison adds 0 or 1 to the sum.
    int FunctionCalls(const std::string& function) const {
        int n = 0;
        for (const auto& r : localBackend()->Requests())
            n += r.api == "ExecuteFunction" && r.json.find("\"" + function + "\"") != std::string::npos;
        return n;
    }
};

// Follows the account from prompt to menu. An empty tierId is the state that goes with the prompt,
// and the enter button must do nothing until the rebalance has filled it.
TEST_F(SignInPlayerTest, AnAccountWithoutATierIsRebalancedBeforeItEnters) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("RB56GH"));
    EXPECT_FALSE(LoginSceneManager::IsNullPlayerData);
    ASSERT_NE(Find("CanvasRebalance"), nullptr);
    // The prompt's text comes from the configuration, so it can be checked against the loaded
    // value and not a fixed string.
    EXPECT_EQ(TextOf("CanvasRebalance/Panel/TxtTimeInfo"), DataCenter::configVariable->maintenaceNotif);
    EXPECT_TRUE(DataCenter::playerInfo.playerTierData.tierId.empty());

    // The enter button waits for the rebalance.
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    EXPECT_FALSE(ui::EventSystem::Click(Find("CanvasLogin/BtnEnterGame"))) << "the prompt covers it";
    // Calls the handler directly, past the prompt that blocks the click, to check that the handler
    // itself also refuses.
    engine::GameObject::FindObjectOfType<AssetDownloader>()->BtnAction_masukMenu();
    // Gives a wrongly started menu load some frames to show itself before the check that no
    // catalogue was set.
    Frames(10);
    EXPECT_FALSE(DataCenter::catalogVoucher);

    // Read before the rebalance, since the later check compares the wallet with this amount.
    const int coins = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC);
    // Keeps the request in flight for 5 frames so that the second press falls inside it. With an
    // immediate answer the press could come too late to exercise the guard.
    localBackend()->SetLatencyFrames(5);
    ASSERT_TRUE(Click(kRebalanceButton));
    // A second press while the request runs (the wait overlay keeps taps away; the flag guards too).
    engine::GameObject::FindObjectOfType<RebalanceDataManager>()->BtnAction_RebalancePlayer();
    // The prompt closes on success and stays on failure, so its disappearance marks an applied
    // answer.
    ASSERT_TRUE(RunUntil([] { return Find("CanvasRebalance") == nullptr; }, 60));
    // Two presses, one request.
    EXPECT_EQ(FunctionCalls("RebalancePlayerData"), 1);
    const PlayerInfo& player = DataCenter::playerInfo;
    EXPECT_EQ(player.playerTierData.tierId, "tier_1");
    EXPECT_EQ(player.playerShopData.starterPackVersion, 1);
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::TS), 4);
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::TG), 1);
    EXPECT_EQ(player.GetStatisticData("lotteryKey"), 2);
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::MC), coins) << "coins unchanged";
    // The rebalance marks the player as new on the client, yet the check after EnterMenu() shows
    // that this does not lead to the server's new player initialisation.
    EXPECT_TRUE(TemporaryData::IsNewUser);
    EXPECT_FALSE(GlobalScriptScene::Instance->popUpCanvas->activeSelf());

    // Ends the delay before the menu makes its own requests.
    localBackend()->SetLatencyFrames(0);
    ASSERT_TRUE(EnterMenu());
    EXPECT_EQ(FunctionCalls("NewPlayerInitialization"), 0) << "a rebalanced player is an existing one";
}

TEST_F(SignInPlayerTest, AFailedRebalanceKeepsThePromptForAnotherTry) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("RB56GH"));
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    // Scripted under the function's name, not under "ExecuteFunction", and after the sign-in, so
    // the rebalance request alone fails.
    localBackend()->ScriptFailure("RebalancePlayerData", backend::BackendError::Make(1110, "CloudScriptError", "boom"));
    ASSERT_TRUE(Click(kRebalanceButton));
    // Ends at the first non-empty text. The pop-up has to be clear before the click, or an older
    // message would end the wait at once.
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 30));
    EXPECT_EQ(PopUpText(), "Error API [CloudScriptError] : boom");
    auto* prompt = engine::GameObject::FindObjectOfType<RebalanceDataManager>();
    ASSERT_NE(prompt, nullptr);
    // The flag is what lets a press through. It has to be set again after a failure, or the prompt
    // would stay open with a dead button.
    EXPECT_TRUE(prompt->flag());
    EXPECT_TRUE(DataCenter::playerInfo.playerTierData.tierId.empty());
    EXPECT_FALSE(TemporaryData::IsNewUser);
}

// The tier in this answer is well formed and only "lotteryKey" is wrong, a text where a number
// belongs. Since tierId stays empty afterwards, the whole answer must be read before any of it is
// applied.
TEST_F(SignInPlayerTest, ARebalanceAnswerWithAnIllTypedMemberAppliesNothing) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("RB56GH"));
    GlobalScriptScene::Instance->IsActiveCanvasPopup();
    localBackend()->ScriptReply("RebalancePlayerData",
                                Json{{"code", 200}, {"message", ""},
                                     {"detail", {{"playerDataTier", {{"tierId", "tier_1"}}}, {"userShop", Json::object()},
                                                 {"currencyValue", {{"TS", 3}, {"TG", 1}, {"TP", 0}}},
                                                 {"lotteryKey", "two"}}}});
    ASSERT_TRUE(Click(kRebalanceButton));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 30));
    EXPECT_EQ(PopUpText(), LoginSceneManager::kDataFailureText);
    // The pop-up is general, so the log has to name the member at fault.
    EXPECT_TRUE(log.Contains("\"lotteryKey\""));
    EXPECT_TRUE(DataCenter::playerInfo.playerTierData.tierId.empty());
    EXPECT_TRUE(engine::GameObject::FindObjectOfType<RebalanceDataManager>()->flag());
}

// The sign-in merely sets the flag; the cleaning starts with the menu, which creates the
// CleanPlayerData object, sends the request and clears the flag.
TEST_F(SignInPlayerTest, AFlaggedAccountIsCleanedOnceTheMenuIsCreated) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("CL90KL"));
    EXPECT_TRUE(LoginSceneManager::IsCleanPlayerData);
    EXPECT_FALSE(LoginSceneManager::IsNullPlayerData);
    ASSERT_TRUE(EnterMenu());
    // The flag is static and outlives the login scene, so leaving it set would carry the clean-up
    // over to a later menu.
    EXPECT_FALSE(LoginSceneManager::IsCleanPlayerData);
    EXPECT_NE(engine::GameObject::Find("CleanPlayerData"), nullptr);
    EXPECT_EQ(FunctionCalls("CleanPlayerData"), 1);
}

TEST_F(SignInPlayerTest, TheMenuRegistersThePushTokenOnceForTheConfiguration) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    // Published between Boot() and SignIn(), so the token is already in the settings when the menu
    // looks for one to register.
    services::PushMessaging::DefaultInstance().PublishToken("device-token-1");
    ASSERT_TRUE(SignIn("AB12CD"));
    EXPECT_EQ(storage::SettingsStore::Device().GetString("P_pushNotifToken"), "device-token-1");
    ASSERT_TRUE(EnterMenu());
    // The registration finishes some frames after the menu opens; the stored version is checked
    // once success is logged.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Push notification registration successful"); }, 30));
    // Stores which configuration's push version the token was registered for.
    EXPECT_EQ(storage::SettingsStore::Device().GetInt("P_pushNotifVersion"), DataCenter::sdkConfig.pushNotifVersion);
}

TEST_F(SignInPlayerTest, TheMenuIsReachedThroughTheLoadingSceneAndLiftsTheCurtainASecondLater) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("AB12CD"));
    ASSERT_TRUE(Click("CanvasLogin/BtnEnterGame"));
    // Stops at the moment the menu becomes the active scene, because the curtain's time is
    // measured from there.
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "scene_Menu"; }, 600));
    EXPECT_TRUE(GlobalScriptScene::Instance->IsActiveLoadingObject());
    RunFor(0.9);
    EXPECT_TRUE(GlobalScriptScene::Instance->IsActiveLoadingObject()) << "still down before 1 s";
    // 0.9 + 1.0 = 1.9 s in total, so the lift must fall between 0.9 s and 1.9 s after the menu
    // became active.
    RunFor(1.0);
    EXPECT_FALSE(GlobalScriptScene::Instance->IsActiveLoadingObject());
    EXPECT_EQ(TextOf("CanvasUpDown/Header/ImgPanelUpCurrency/TxtGolden"), "4") << "the menu shows Budi's wallet";
}

// Every demo player's data reads into its records, and holds no key the sign-in does not know.
TEST_F(SignInPlayerTest, EveryDemoPlayerReadsIntoItsRecords) {
    std::string error;
    auto local = backend::LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
    ASSERT_TRUE(local) << error;
    const auto all = LoginSceneManager::CombinedInfoParams();
    // A key added to the demo players has to be listed here as well, or the check below fails and
    // names it. Keys containing "game_" pass unlisted.
    const std::set<std::string> known{"newbieQuest",    "phoneData",    "punishmentData", "onBoarding",
                                      "rewardedCampaign", "gameTaskData", "dailyReward",    "userShop",
                                      "playerDataTier", "doneRebalance", "lotteryData",    "rouletteData",
                                      "islandState",    "raidTarget",
                                      // the local backend's own records of relations, challenges and
                                      // matches, which the sign-in leaves alone
                                      "friendRequests", "friendChallenges", "matchHistory"};
    // Guards against an empty or shortened list, with which the loop would pass while checking
    // little or nothing.
    ASSERT_GE(local->Content().demoPlayers.size(), 6u);
    for (const auto& demo : local->Content().demoPlayers) {
        SCOPED_TRACE(demo.playFabId);
        // Has to stop the test, since front() on an empty list is undefined.
        ASSERT_FALSE(demo.credentials.empty());
        // Declared inside the loop so that each player starts without an answer; a leftover one
        // would end the wait at once and be parsed again.
        std::optional<backend::LoginResult> answer;
        local->LoginWithCustomID({.customId = demo.credentials.front().value, .infoRequestParameters = all},
                                 [&](const backend::LoginResult& r) { answer = r; }, [](const backend::BackendError&) {});
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 10));
        std::string why;
        EXPECT_TRUE(SignInData::Parse(*answer, why)) << why;
        for (const auto* data : {&answer->infoResultPayload.userData, &answer->infoResultPayload.userReadOnlyData}) {
            // Either section may be absent from an answer. The first star reaches the optional
            // behind the pointer and the second the map inside it.
            if (!*data) continue;
            for (const auto& [key, record] : **data)
                EXPECT_TRUE(known.contains(key) || key.find("game_") != std::string::npos) << key;
        }
    }
}

} // namespace
