/*
 * Drives the client from launch through the splash and loading scenes to the login scene, and
 * checks what each stage leaves behind. StartClient() only begins the run; the tests then advance
 * it themselves with Step, Frames, RunFor or RunUntil, so every expectation belongs to a definite
 * point in that sequence. Tests that need a failing fetch or dependency script it before
 * StartClient(), because the splash consults the services early. The loading curtain, read through
 * IsActiveLoadingObject, marks the end of the splash's work, and it lifts again once the login
 * scene is ready. Scenes, settings, services and GlobalScriptScene are process-wide state, reached
 * through statics rather than through the fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "client/ads/AppLovinManager.hpp"
#include "client/global/HistoryBackupManager.hpp"
#include "client/login/ClientScenes.hpp"
#include "client/login/SplashManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/global/GlobalFixture.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;
using engine::SceneManager;

namespace {

class StartUpFlowTest : public global_test::GlobalFixture {
protected:
    // The frame rate and vsync start at values the client does not want (-1 and 1). The first test
    // later expects 60 and 0, so it can pass only if the start-up code really set them.
    StartUpFlowTest() {
        engine::Application::SetTargetFrameRate(-1);
        engine::Screen::SetVSyncCount(1);
        RegisterClientScenes();
    }
    static std::string Scene() { return SceneManager::GetActiveScene().name; }
    static services::RemoteConfig& Config() { return services::RemoteConfig::DefaultInstance(); }
    /// Real seconds until `done` holds; negative when it never does within `limit`.
    double SecondsUntil(const std::function<bool()>& done, double limit = 10.0) {
        const double start = engine::Time::realtimeSinceStartup();
        // The condition is tested before the first Step, so one that already holds returns almost
        // zero. The limit is also checked before stepping, so a failing wait can overrun it by
        // about one frame.
        while (!done()) {
            if (engine::Time::realtimeSinceStartup() - start > limit) return -1.0;
            Step();
        }
        return engine::Time::realtimeSinceStartup() - start;
    }
};

TEST_F(StartUpFlowTest, TheAppPassesTheSplashAndTheLoadingSceneOpensTheLogin) {
    StartClient();
    Step();
    ASSERT_EQ(Scene(), "scene_Splash");
    Step();  // the splash starts
    ASSERT_NE(GlobalScriptScene::Instance.Get(), nullptr);
    EXPECT_NE(HistoryBackupManager::Instance.Get(), nullptr);
    ASSERT_NE(AppLovinManager::Instance(), nullptr);
    // The ad manager exists from the splash on, but its initialisation must not have happened this
    // early.
    EXPECT_FALSE(AppLovinManager::Instance()->IsInitialized());
    EXPECT_TRUE(TemporaryData::eventPropertyOnScore.isPortrait);

    // Read before the wait, so a server time seeded during the wait cannot lie behind it. Seeding
    // 0.2 s later gives a difference of 0.2, inside the 0 to 0.5 range checked below.
    const engine::DateTime utcAtChange = engine::DeviceClock::UtcNow();
    ASSERT_TRUE(RunUntil([] { return GlobalScriptScene::Instance->IsActiveLoadingObject(); }, 60));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::vSyncCount(), 0);
    const double seeded = (DataCenter::serverTime - utcAtChange).TotalSeconds();
    EXPECT_GE(seeded, 0.0) << "seeded with the device's UTC time";
    EXPECT_LE(seeded, 0.5) << "seeded with the device's UTC time";
    // This test gives the server no values, so the key has to answer with its built-in default.
    EXPECT_EQ(services::RemoteConfig::DefaultInstance().GetValue("example_key"), "default_value");

    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Loading"; }, 60));
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Login"; }, 60));
    Step();  // the login scene starts
    EXPECT_EQ(Config().ConfigUpdateListenerCount(), 0u) << "the splash unsubscribed when it was unloaded";

    // The run-wide objects came along.
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    ASSERT_NE(global, nullptr);
    EXPECT_NE(AppLovinManager::Instance(), nullptr);
    EXPECT_TRUE(global->IsServerClockRunning()) << "the login scene starts the clock";

    GameObject* openLogin = GameObject::Find("CanvasLogin/BtnOpenLogin");
    EXPECT_EQ(openLogin, nullptr) << "hidden until the services are set up";
    RunFor(0.35);
    // The first lookup returned null because the button was inactive, so it has to be looked up
    // again once it is shown.
    openLogin = GameObject::Find("CanvasLogin/BtnOpenLogin");
    ASSERT_NE(openLogin, nullptr);
    EXPECT_EQ(openLogin->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>()->text, "Masuk");
    EXPECT_EQ(GameObject::Find("CanvasLogin/TxtVersion")->GetComponent<ui::Text>()->text,
              "Versi Aplikasi: " + engine::Application::version() + " [0, 0] - Android");

    // The order matters from here: the curtain is still down and the music silent, then the music
    // starts, and only afterwards does the curtain lift and leave the button free to be clicked.
    EXPECT_TRUE(global->IsActiveLoadingObject());
    EXPECT_FALSE(global->audioBGM->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return global->audioBGM->isPlaying(); }, 90)) << "menu music 1 s after the start";
    EXPECT_EQ(global->audioBGMName(), "bgm_menu");
    // The fallback of -1 differs from the expected 1, so a key that was never written fails the
    // check.
    EXPECT_EQ(storage::SettingsStore::Device().GetInt("P_cnfEffGameGlb", -1), 1) << "settings loaded";
    EXPECT_TRUE(TemporaryData::useEffectJackpot);
    EXPECT_TRUE(RunUntil([&] { return !global->IsActiveLoadingObject(); }, 40)) << "the curtain lifts";

    EXPECT_TRUE(ui::EventSystem::Click(openLogin)) << "nothing covers the button any more";
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::Play, "sfx_click"), 1);
}

TEST_F(StartUpFlowTest, AQuickFetchStillWaitsTheFifthOfASecond) {
    StartClient();
    Step();
    const double seconds = SecondsUntil([] { return GlobalScriptScene::Instance->IsActiveLoadingObject(); });
    // Timing starts after the first Step, so up to one frame of the 0.2 s wait may already have
    // passed; the lower bound is therefore about 0.183. A timeout returns -1.0 and fails here too.
    EXPECT_GE(seconds, 0.2 - 1.0 / 60.0);
    EXPECT_LT(seconds, 0.25);
}

TEST_F(StartUpFlowTest, WithoutNetworkTheFetchFailsAndTheLoginStillOpens) {
    testing_support::LogCapture log;
    // The server holds a different value from the default, so reading "default_value" at the end
    // proves that the failed fetch activated nothing.
    Config().SetServerValues({{"example_key", "server"}});
    Config().ScriptFetch(services::FetchOutcome::Faulted, 40);  // gives up after a while
    StartClient();
    Step();
    // These frames must end before the scripted fetch gives up at 40; otherwise the curtain could
    // already be down.
    Frames(30);
    EXPECT_FALSE(GlobalScriptScene::Instance->IsActiveLoadingObject()) << "waits for the chain";
    ASSERT_TRUE(RunUntil([] { return GlobalScriptScene::Instance->IsActiveLoadingObject(); }, 30));
    EXPECT_TRUE(log.Contains("Remote Config fetch failed. Proceeding anyway."));
    EXPECT_FALSE(log.Contains("Remote Config activated."));
    EXPECT_EQ(Config().GetValue("example_key"), "default_value");
    EXPECT_TRUE(RunUntil([] { return Scene() == "scene_Login"; }, 200));
}

TEST_F(StartUpFlowTest, ACancelledFetchCountsAsFailed) {
    testing_support::LogCapture log;
    Config().ScriptFetch(services::FetchOutcome::Canceled);
    StartClient();
    EXPECT_TRUE(RunUntil([] { return Scene() == "scene_Login"; }, 200));
    EXPECT_TRUE(log.Contains("Remote Config fetch failed. Proceeding anyway."));
}

TEST_F(StartUpFlowTest, AnUnavailableDependencyStopsOnTheSplashWithItsName) {
    services::ClientServices::ScriptDependencyStatus(services::DependencyStatus::UnavailableUpdateRequired);
    StartClient();
    // Five seconds of frames, far more than the normal splash needs, so a client that was going to
    // move on would have done so.
    Frames(300);
    EXPECT_EQ(Scene(), "scene_Splash");
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    ASSERT_TRUE(global->popUpCanvas->activeSelf());
    EXPECT_EQ(global->txtMessagePortraitClose->text, "Could not resolve all dependencies: UnavailableUpdateRequired");
    // The dependency check comes before the fetch, so a failed check must leave the fetch count at
    // zero.
    EXPECT_EQ(Config().FetchCount(), 0);
    EXPECT_TRUE(ui::EventSystem::Click(global->btnTutupPopUpPortrait->gameObject()));
    EXPECT_FALSE(global->popUpCanvas->activeSelf());
    Frames(60);
    EXPECT_EQ(Scene(), "scene_Splash") << "no action is bound to the message";
}

TEST_F(StartUpFlowTest, TheUpdateListenerActivatesUpdatedKeys) {
    testing_support::LogCapture log;
    StartClient();
    // The splash object may not be there on every poll, so the lookup is tested for null before it
    // is used.
    ASSERT_TRUE(RunUntil([] { return GameObject::FindObjectOfType<SplashManager>() &&
                                      GameObject::FindObjectOfType<SplashManager>()->IsDoneFirebase(); }, 60));
    EXPECT_EQ(Config().ConfigUpdateListenerCount(), 1u);
    // The new values go in before the update is published, because the listener reacts by fetching
    // and activating whatever the server holds then.
    Config().SetServerValues({{"a", "1"}, {"b", "2"}});
    Config().PublishUpdate({"a", "b"});
    Step();
    Step();
    EXPECT_TRUE(log.Contains("Updated keys: a, b"));
    EXPECT_TRUE(log.Contains("Async fetch successful"));
    EXPECT_EQ(Config().GetValue("b"), "2");
    Config().PublishUpdateError(services::RemoteConfigError::StreamError);
    Step();
    EXPECT_TRUE(log.Contains("Error occurred while listening: StreamError"));
}

TEST_F(StartUpFlowTest, ALaterLoginSceneDoesNotStartASecondClock) {
    StartClient();
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Login"; }, 200));
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    global->OpenLoadingScreen("scene_Login", false);
    // The active scene is already scene_Login, so waiting for it alone would succeed at once.
    // Seeing scene_Loading first proves that the scene was really reopened.
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Loading"; }, 200));
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Login"; }, 200));
    const int before = TemporaryData::delay_GetFriendChallenge;
    Frames(300);  // five seconds
    // One clock takes 1 off the countdown each second, so 300 frames take off 5. A second clock
    // running alongside would take off 10.
    EXPECT_EQ(before - TemporaryData::delay_GetFriendChallenge, 5);
}

} // namespace
