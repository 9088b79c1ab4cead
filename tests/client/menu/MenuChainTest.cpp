// The menu's start on the local backend, signed in: the pop-ups of the start
// for an existing, a new, a developer and a flagged player, their order, the
// daily reward of an unclaimed period, the push registration, the announcement
// rule, and the feature buttons and exits of the controller.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

using CV = CONSTANT_VARIABLE;
constexpr const char* kRoot = "CanvasMenuRoot/CanvasRootParent";
constexpr const char* kButtons = "CanvasMainMenuEvent/MainScroll/Content/FeatureButtons";

class MenuChainTest : public testing_support::ClientTest {
protected:
    // A stand-in canvas under `key`, named by the key, counting its creations
    // and noting the frame of each.
    void StandIn(const std::string& key) {
        // Takes the place of whatever is registered under the key, so it must run after the client
        // has registered its own templates and before the canvas is wanted.
        content::TemplateCatalog::Main().RegisterTemplate(key, engine::Prefab(key, [this, key](engine::Transform* parent) {
            ++created_[key];
            createdAt_.emplace_back(key, engine::Time::frameCount());
            engine::GameObject* root = ui::CreateUIObject(key, parent, ui::RectSpec::Stretch());
            // Handed over hidden, so a canvas that is later active was switched on by the code
            // that asked for it.
            root->SetActive(false);
            return root;
        }));
    }
    bool Enter(const char* account, const std::function<void()>& beforeMenu = nullptr) {
        if (!Boot() || !SignIn(account)) return false;
        // A device where the board was never ticked away.
        storage::SettingsStore::Device().DeleteKey(CV::pref_dontShowAnnouncement);
        // The tick and its time go together; a value left on the device would change whether the
        // announcement opens.
        storage::SettingsStore::Device().DeleteKey(CV::pref_crrTimeShowAnnouncement);
        if (beforeMenu) beforeMenu();
        return EnterMenu();
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        // Looks at the whole chain of parents, so an active panel under a hidden one does not
        // count as shown.
        return go && go->activeInHierarchy();
    }
    static MenuSceneV2Manager* Controller() { return engine::GameObject::FindObjectOfType<MenuSceneV2Manager>(); }
    // Out through the loading screen and into the menu again, its curtain up.
    bool VisitAgain() {
        // Returns true once the menu has been left and entered again.
        GlobalScriptScene::Instance->OpenLoadingScreen(CV::MENU_SCENE, true);
        // The loading scene is awaited first. Without this the second wait could be met at once by
        // the menu that is still open.
        return RunUntil([] { return engine::SceneManager::GetActiveScene().name == CV::LOADING_SCENE; }, 120) &&
               RunUntil([] {
                   // The active scene alone is not enough; the loading object has to be gone as
                   // well before the menu counts as entered.
                   return engine::SceneManager::GetActiveScene().name == CV::MENU_SCENE &&
                          !GlobalScriptScene::Instance->IsActiveLoadingObject();
               }, 60 * 10);
    }
    int PushRegistrations() const {
        int count = 0;
        // The comparison adds 1 for a matching name and 0 otherwise.
        for (const std::string& name : localBackend()->RequestNames()) count += name == "AndroidDevicePushNotificationRegistration";
        return count;
    }

    // Asking for a key that was never created inserts it with 0, so a test can compare with 0
    // directly.
    std::map<std::string, int> created_;
    // Keeps the order of creation, which the map above cannot, as it sorts by key.
    std::vector<std::pair<std::string, int>> createdAt_;
};

TEST_F(MenuChainTest, AnExistingPlayerGetsTheAnnouncementButNoTour) {
    ASSERT_TRUE(Enter("AB12CD"));
    EXPECT_FALSE(TemporaryData::IsNewUser);
    EXPECT_TRUE(Find(std::string(kRoot) + "/CanvasAnnouncement")) << "created and named";
    EXPECT_FALSE(Find("CanvasOnboarding"));
    // The offer walls' entries follow the configuration; Budi is no developer.
    EXPECT_FALSE(Shown(std::string(kButtons) + "/AdjoePanel"));
    EXPECT_FALSE(Shown(std::string(kButtons) + "/TapJoyPanel"));
    EXPECT_FALSE(Shown("CanvasMainMenuEvent/DefaultBanner"));
}

TEST_F(MenuChainTest, TheStartsPopUpsAreCreatedInOrderEachAwaitedUntilCreated) {
    // Set before Enter so that the account signs in with its reward unclaimed; otherwise the daily
    // reward would not be among the pop-ups.
    claimedDailyReward_ = false;
    // In place of the real templates once the client has registered them.
    ASSERT_TRUE(Enter("AB12CD", [this] {
        for (const char* key : {"prfMenGlob_announcement", "prfMenDailyReward_dailyReward", "prfMenQuest_progressQuest"})
            StandIn(key);
    }));
    // A precondition: without an available quest the third pop-up would not be due, and the count
    // below would fail for a reason other than the order.
    ASSERT_TRUE(DataCenter::playerInfo.newbieQuest.IsAvailableQuest());
    ASSERT_EQ(createdAt_.size(), 3u);
    EXPECT_EQ(createdAt_[0].first, "prfMenGlob_announcement");
    EXPECT_EQ(createdAt_[1].first, "prfMenDailyReward_dailyReward");
    EXPECT_EQ(createdAt_[2].first, "prfMenQuest_progressQuest");
    // Each creation starts once the one before it has been made.
    EXPECT_LT(createdAt_[0].second, createdAt_[1].second);
    // Strictly less, so two canvases made in the same frame fail the test even if their order is
    // right.
    EXPECT_LT(createdAt_[1].second, createdAt_[2].second);
}

TEST_F(MenuChainTest, TheDailyRewardOpensOverTheBoardAndClosesByItsButton) {
    claimedDailyReward_ = false;
    ASSERT_TRUE(Enter("AB12CD"));
    const std::string panel = std::string(kRoot) + "/CanvasDailyReward";
    ASSERT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(std::string(kRoot) + "/CanvasAnnouncement")) << "both open at once";
    // The click is repeated until it lands, because the button cannot be used from the first
    // frame.
    ASSERT_TRUE(RunUntil([this, &panel] { return Click(panel + "/Panel/BtnClose"); }, 300)) << "once its calendar is in";
    // Closing removes the panel altogether; a hidden one would still be found.
    EXPECT_TRUE(RunUntil([&panel] { return !Find(panel); }, 60));
    EXPECT_TRUE(Shown(std::string(kRoot) + "/CanvasAnnouncement"));
}

// One start of the menu: who signs in, whether the reward is already claimed, and whether the
// daily reward should open.
struct DailyRewardCase {
    const char* name;
    const char* account;
    bool claimed;  // this period's reward claimed before the menu starts
    bool opened;
};

class DailyRewardAtStart : public MenuChainTest, public testing::WithParamInterface<DailyRewardCase> {};

TEST_P(DailyRewardAtStart, OpensForAnExistingPlayerWhoseRewardIsUnclaimed) {
    claimedDailyReward_ = false;
    bool unclaimedAtSignIn = false;
    ASSERT_TRUE(Enter(GetParam().account, [this, &unclaimedAtSignIn] {
        StandIn("prfMenDailyReward_dailyReward");
        PlayerDailyReward& daily = DataCenter::playerInfo.playerDailyReward;
        // Read before the line below changes it, which proves that the closed case comes from the
        // claim and not from the account's own record.
        unclaimedAtSignIn = !daily.IsClaimed();
        // A reward counts as claimed when the player's version equals the current one, so copying
        // the version is enough.
        if (GetParam().claimed) daily.currentVersion = DataCenter::dailyReward.currentVersion;
    }));
    EXPECT_TRUE(unclaimedAtSignIn) << "the account's record as signed in";
    RunFor(0.5);
    // The exact count also catches a second creation, which a check for mere presence would miss.
    EXPECT_EQ(created_["prfMenDailyReward_dailyReward"], GetParam().opened ? 1 : 0);
}

// The new player's reward is unclaimed too, yet it stays closed, so both conditions are covered:
// unclaimed and not new.
INSTANTIATE_TEST_SUITE_P(Cases, DailyRewardAtStart,
                         testing::Values(DailyRewardCase{"Unclaimed", "AB12CD", false, true},
                                         DailyRewardCase{"Claimed", "AB12CD", true, false},
                                         DailyRewardCase{"NewPlayer", "NW78IJ", false, false}),
                         [](const testing::TestParamInfo<DailyRewardCase>& info) { return std::string(info.param.name); });

TEST_F(MenuChainTest, ADeveloperSeesTheSecondOfferWallAndTheSwitchesShowTheirPanels) {
    // The two switches open the Adjoe panel and the default banner. Nothing is switched on here
    // for the TapJoy panel, which appears because of the developer's account.
    ASSERT_TRUE(Enter("DV12MN", [] {
        DataCenter::sdkConfig.adjoeConfig.isActive = true;
        DataCenter::configVariable->defaultBannerToggle.menu = true;
    }));
    RunFor(0.3);
    EXPECT_TRUE(Shown(std::string(kButtons) + "/TapJoyPanel"));
    EXPECT_TRUE(Shown(std::string(kButtons) + "/AdjoePanel"));
    EXPECT_TRUE(Shown("CanvasMainMenuEvent/DefaultBanner"));
}

TEST_F(MenuChainTest, AFlaggedPlayerIsCleanedOnceWhenTheMenuIsCreated) {
    // Raised before the menu is created and already lowered when Enter returns, so a later visit
    // would not clean again.
    ASSERT_TRUE(Enter("AB12CD", [] { LoginSceneManager::IsCleanPlayerData = true; }));
    EXPECT_FALSE(LoginSceneManager::IsCleanPlayerData);
    EXPECT_TRUE(RunUntil([this] {
        for (const std::string& name : localBackend()->RequestNames())
            if (name == "ExecuteFunction") return true;
        return false;
    }, 200));
}

TEST_F(MenuChainTest, TwoQuickTapsCreateOneCanvasAndAMissingTemplateLeavesTheButtonsUsable) {
    ASSERT_TRUE(Enter("AB12CD"));
    // In place of the real screens: a stand-in, and a template that makes nothing.
    StandIn("prfRoulette_mainCanvas");
    content::TemplateCatalog::Main().RegisterTemplate(
        "prfLottery_mainCanvas", engine::Prefab("prfLottery_mainCanvas", [](engine::Transform*) -> engine::GameObject* { return nullptr; }));
    MenuSceneV2Manager* controller = Controller();
    ASSERT_TRUE(controller);
    controller->ButtonActionOpenRoulette();
    // Comes before any frame has passed, while the first creation is still running; it must be
    // ignored and not queued.
    controller->ButtonActionOpenRoulette();
    ASSERT_TRUE(RunUntil([this] { return created_["prfRoulette_mainCanvas"] > 0; }, 60));
    // Extra time for a wrong second canvas to turn up before the count is checked.
    RunFor(0.2);
    EXPECT_EQ(created_["prfRoulette_mainCanvas"], 1);
    EXPECT_FALSE(controller->_flag);

    {
        testing_support::LogCapture log;
        controller->BtnAction_OpenRaffleCoupon();
        RunFor(0.2);
    }
    // If the flag stayed set after the template gave null, the buttons would ignore all further
    // presses; the roulette press below shows that they still work.
    EXPECT_FALSE(controller->_flag) << "a failed creation clears the flag";
    controller->ButtonActionOpenRoulette();
    // The count goes from 1 to 2: the roulette canvas is not kept for reuse, unlike the referral
    // canvas in the next test.
    EXPECT_TRUE(RunUntil([this] { return created_["prfRoulette_mainCanvas"] == 2; }, 60)) << "created anew on each press";
}

TEST_F(MenuChainTest, TheReferralCanvasIsCreatedOnceAndShownAgain) {
    // In place of the referral page the app registers.
    ASSERT_TRUE(Enter("AB12CD", [this] { StandIn("prfMenu_Referal"); }));
    MenuSceneV2Manager* controller = Controller();
    controller->BtnAction_Referal();
    // The second press arrives before the canvas exists and must not start another creation.
    controller->BtnAction_Referal();
    ASSERT_TRUE(RunUntil([controller] { return static_cast<bool>(controller->_canvasReferal); }, 60));
    EXPECT_TRUE(controller->_canvasReferal->activeSelf());
    // Hidden but not destroyed, so the next press has a canvas to show again. The count stays at 1
    // through all three presses.
    controller->_canvasReferal->SetActive(false);
    controller->BtnAction_Referal();
    RunFor(0.2);
    EXPECT_TRUE(controller->_canvasReferal->activeSelf());
    EXPECT_EQ(created_["prfMenu_Referal"], 1);
}

TEST_F(MenuChainTest, TheIslandExitRunsTheReleaseBroadcastFirstAndOnlyOnce) {
    // A small scene under the island's name, so that the exit has a scene to arrive in.
    content::SceneCatalog::Main().RegisterScene(CV::ISLAND_SCENE, [] { engine::GameObject::Create("IslandStandIn"); });
    ASSERT_TRUE(Enter("AB12CD"));
    std::string order;
    // Notes the active scene at the moment of the broadcast. One string thus shows both how often
    // it ran and that the menu was still open.
    MenuSceneV2Manager::DReleaseReferenceMenu.Add([&order] { order += engine::SceneManager::GetActiveScene().name + ";"; });
    Controller()->BtnAction_Island();
    Controller()->BtnAction_Island();
    // Checked with no frame in between: the broadcast runs during the press itself, and the second
    // press adds nothing.
    EXPECT_EQ(order, std::string(CV::MENU_SCENE) + ";");
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == CV::ISLAND_SCENE; }, 600));
}

TEST_F(MenuChainTest, APushRegistrationWaitsForATokenAndAFailedOneIsTriedAgainOnTheNextVisit) {
    auto& settings = storage::SettingsStore::Device();
    // Starts from a device with neither token nor registered version, whatever an earlier run left
    // in the settings.
    ASSERT_TRUE(Enter("AB12CD", [&settings] {
        settings.DeleteKey(CV::pref_pushNotifToken);
        settings.DeleteKey(CV::pref_pushNotifVersion);
    }));
    RunFor(0.5);
    EXPECT_EQ(PushRegistrations(), 0) << "no token yet";
    EXPECT_FALSE(settings.HasKey(CV::pref_pushNotifVersion));

    settings.SetString(CV::pref_pushNotifToken, "device-token-1");
    // Fails one registration; the one on the visit after it gets the backend's normal answer.
    localBackend()->ScriptFailure("AndroidDevicePushNotificationRegistration", backend::BackendError::Transport("no route"));
    {
        testing_support::LogCapture log;
        ASSERT_TRUE(VisitAgain());
        // The visit can be over before the registration has failed, so the test waits for the log
        // line and then looks at the rest.
        ASSERT_TRUE(RunUntil([&log] { return log.Contains("Push notification registration failed: "); }, 60));
        EXPECT_FALSE(log.Contains("device-token-1")) << "the token is never logged";
    }
    EXPECT_EQ(PushRegistrations(), 1);
    // The version is the mark of a finished registration. Saving it after a failure would keep the
    // device unregistered until the configuration changes.
    EXPECT_FALSE(settings.HasKey(CV::pref_pushNotifVersion)) << "not advanced: the next visit tries again";

    ASSERT_TRUE(VisitAgain());
    ASSERT_TRUE(RunUntil([&settings] { return settings.HasKey(CV::pref_pushNotifVersion); }, 60));
    // The configuration's version is stored, so later visits can tell that this version is done.
    EXPECT_EQ(settings.GetInt(CV::pref_pushNotifVersion), DataCenter::sdkConfig.pushNotifVersion);
    EXPECT_EQ(PushRegistrations(), 2);
    // Token and version are both in place now, so a third visit must leave the count at 2.
    ASSERT_TRUE(VisitAgain());
    RunFor(0.5);
    EXPECT_EQ(PushRegistrations(), 2) << "done for this configuration";
}

// The device's stored answer to the announcement and whether the board is due for it.
struct AnnouncementCase {
    const char* name;
    bool ticked;              // "P_notifStarter" = 1
    const char* tickedAt;     // "P_timeStarter"; null: absent
    bool due;
};

// Needs neither sign-in nor menu: the rule is a static function that works from the settings and
// the server's time.
class AnnouncementRule : public testing_support::ClientTest, public testing::WithParamInterface<AnnouncementCase> {};

TEST_P(AnnouncementRule, TheBoardShowsUnlessTickedLessThanAWholeDayAgo) {
    // A fixed noon, from which the times in the cases are counted.
    DataCenter::serverTime = engine::DateTime(2026, 12, 27, 12, 0, 0);
    auto& settings = storage::SettingsStore::Device();
    settings.DeleteKey(CV::pref_dontShowAnnouncement);
    settings.DeleteKey(CV::pref_crrTimeShowAnnouncement);
    if (GetParam().ticked) settings.SetInt(CV::pref_dontShowAnnouncement, 1);
    if (GetParam().tickedAt) settings.SetString(CV::pref_crrTimeShowAnnouncement, GetParam().tickedAt);
    EXPECT_EQ(MenuSceneV2Manager::IsAnnouncementDue(), GetParam().due);
    // Asking also tidies up: when the board is due the tick reads 0 afterwards, even where it was
    // 1 before. When it is not due, the tick stays at 1.
    EXPECT_EQ(settings.GetInt(CV::pref_dontShowAnnouncement), GetParam().due ? 0 : 1);
}

// Times are month/day/year. With the clock at 12/27 12:00, a tick at 12/26 13:00 is 23 hours old
// and still holds, while 12/26 12:00 is exactly 24 hours and no longer does. A tick without a time
// keeps the board closed; a time in another format opens it.
INSTANTIATE_TEST_SUITE_P(Cases, AnnouncementRule,
                         testing::Values(AnnouncementCase{"Absent", false, nullptr, true},
                                         AnnouncementCase{"TickedWithoutTime", true, nullptr, false},
                                         AnnouncementCase{"TickedAnHourAgo", true, "12/27/2026 11:00:00", false},
                                         AnnouncementCase{"Ticked23HoursAgo", true, "12/26/2026 13:00:00", false},
                                         AnnouncementCase{"TickedADayAgo", true, "12/26/2026 12:00:00", true},
                                         AnnouncementCase{"TickedLastWeek", true, "12/20/2026 08:30:00", true},
                                         AnnouncementCase{"Unparsable", true, "2026-12-26 12:00", true}),
                         [](const testing::TestParamInfo<AnnouncementCase>& info) { return std::string(info.param.name); });

} // namespace
