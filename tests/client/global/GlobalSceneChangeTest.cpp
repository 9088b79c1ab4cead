/*
 * Checks how a scene change runs: the curtain closes, music and banners stop, the loading scene
 * opens after 0.7 seconds of real time, and the destination follows. Built-in scenes wait a
 * further half second, while catalogue scenes wait for loading, screen orientation and an optional
 * delay. The fixture registers small scenes of both kinds, and timing checks step to just before
 * and just after a limit. The run-wide object hands the destination and its kind to the loading
 * scene through static fields. Failures and the exit use the same path.
 */
#include <string>

#include <gtest/gtest.h>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/global/GlobalFixture.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;
using engine::SceneManager;

namespace {

class GlobalSceneChangeTest : public global_test::GlobalFixture {
protected:
    // Login is registered with the scene manager and the two others with the catalogue. The flag
    // given to OpenLoadingScreen must match: true for scene_Game and scene_Menu, false for
    // scene_Login.
    GlobalSceneChangeTest() {
        SceneManager::RegisterScene("scene_Loading", [] { GameObject::Create("Loading")->AddComponent<LoadingSceneManager>(); });
        SceneManager::RegisterScene("scene_Login", [] { GameObject::Create("LoginRoot"); });
        content::SceneCatalog::Main().RegisterScene("scene_Game", [] { GameObject::Create("GameRoot"); });
        content::SceneCatalog::Main().RegisterScene("scene_Menu", [] { GameObject::Create("MenuRoot"); });
        global = CreateGlobal();
    }

    // Creates the ads manager on request and not in the constructor, because one test needs a run
    // without it.
    AppLovinBannerManager* Banners() {
        AppLovinManager::Template().Instantiate();
        return AppLovinManager::Instance()->appLovinBanner.Get();
    }
    static std::string Scene() { return SceneManager::GetActiveScene().name; }

    GlobalScriptScene* global = nullptr;
};

TEST_F(GlobalSceneChangeTest, FromAPausedMatchTheChangeTakesRealTimeAndResetsTheTimeScale) {
    // Giving this a value stands for being signed in. Without it the scene change leaves the
    // banners alone, as the next test shows.
    DataCenter::configVariable = ConfigVariable{};
    AppLovinBannerManager* banners = Banners();
    int persistentCalls = 0;
    for (AdsBannerPlacement p : {AdsBannerPlacement::MainMenu, AdsBannerPlacement::SlotScene, AdsBannerPlacement::IslandScene}) {
        AppLovinBannerUnit* unit = banners->GetAdsByPlacement(p);
        ASSERT_NE(unit, nullptr);
        // One listener of each kind, so the checks below can tell that the change removes those
        // added at run time and keeps the persistent one.
        unit->OnLoadedBannerAds.AddListener([] {});
        unit->OnLoadedBannerAds.AddPersistentListener([&] { ++persistentCalls; });
    }
    global->PlayAudioMusic();
    ASSERT_TRUE(global->audioBGM->isPlaying());
    // A zero time scale stops game time. A curtain timed in game time would never finish, and the
    // player could not leave a paused match.
    engine::Time::SetTimeScale(0.0f);

    global->OpenLoadingScreen("scene_Game", true);
    EXPECT_TRUE(global->IsActiveLoadingObject());
    EXPECT_EQ(global->loadingAnime->playingClip(), "LoadingClose");
    EXPECT_FALSE(global->audioBGM->isPlaying()) << "the music stops in the same call";
    EXPECT_EQ(global->audioBGM->clip, nullptr);
    EXPECT_EQ(global->audioBGMName(), "");
    EXPECT_TRUE(LoadingSceneManager::isFromAddressable);
    for (AdsBannerPlacement p : {AdsBannerPlacement::MainMenu, AdsBannerPlacement::SlotScene, AdsBannerPlacement::IslandScene}) {
        AppLovinBannerUnit* unit = banners->GetAdsByPlacement(p);
        EXPECT_EQ(unit->OnLoadedBannerAds.listenerCount(), 0) << "run-time listeners removed";
        EXPECT_EQ(unit->OnLoadedBannerAds.persistentListenerCount(), 1);
        EXPECT_FALSE(unit->IsBannerShown());
    }

    // The two runs bracket the 0.7 second limit: at 0.68 the old scene is still active, and at
    // 0.71 the loading scene is. The time scale returns to 1 with that switch and not earlier.
    RunFor(0.68);
    EXPECT_NE(Scene(), "scene_Loading") << "0.7 s of real time, though the game is paused";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    RunFor(0.03);
    EXPECT_EQ(Scene(), "scene_Loading");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(TemporaryData::destinationScene, "scene_Game");
    EXPECT_TRUE(global->IsActiveLoadingObject()) << "the curtain stays down across the load";
}

// The configuration is not set here, so the run-time listener must survive the change and its
// count stay 1.
TEST_F(GlobalSceneChangeTest, BeforeSignInTheBannersAreNotTouched) {
    AppLovinBannerUnit* unit = Banners()->GetAdsByPlacement(AdsBannerPlacement::MainMenu);
    unit->OnLoadedBannerAds.AddListener([] {});
    global->OpenLoadingScreen("scene_Login", false);
    EXPECT_EQ(unit->OnLoadedBannerAds.listenerCount(), 1);
    EXPECT_FALSE(LoadingSceneManager::isFromAddressable);
}

TEST_F(GlobalSceneChangeTest, WithoutAnAdsManagerTheChangeGoesOn) {
    // Being signed in makes the change look for the ads manager. Its absence is logged, and the
    // change must still reach the destination.
    DataCenter::configVariable = ConfigVariable{};
    testing_support::LogCapture log;
    global->OpenLoadingScreen("scene_Login", false);
    EXPECT_TRUE(log.Contains("AppLovinManager instance not found"));
    EXPECT_TRUE(RunUntil([] { return Scene() == "scene_Login"; }, 200));
}

TEST_F(GlobalSceneChangeTest, BuiltInDestinationLoadsHalfASecondAfterTheLoadingScene) {
    // A delay of one second that the built-in path must ignore. If it were applied, the login
    // scene would not be active 0.55 seconds after the loading scene.
    TemporaryData::delayLoadingScene = 1.0f;
    global->OpenLoadingScreen("scene_Login", false);
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Loading"; }, 100));
    RunFor(0.45);
    EXPECT_EQ(Scene(), "scene_Loading");
    RunFor(0.1);
    EXPECT_EQ(Scene(), "scene_Login");
    EXPECT_EQ(TemporaryData::delayLoadingScene, 1.0f) << "the built-in path leaves the delay alone";
}

TEST_F(GlobalSceneChangeTest, TwoQuickChangesEachRecordTheirOwnDestination) {
    global->OpenLoadingScreen("scene_Login", false);
    // The second request comes while the first is still waiting. Their destinations are recorded
    // about 0.7 and 1.0 seconds after the start, so each wait must carry its own scene name; one
    // shared name would lose scene_Login.
    Step(0.3);
    global->OpenLoadingScreen("scene_Game", true);
    ASSERT_TRUE(RunUntil([] { return TemporaryData::destinationScene == "scene_Login"; }, 100));
    ASSERT_TRUE(RunUntil([] { return TemporaryData::destinationScene == "scene_Game"; }, 100));
}

TEST_F(GlobalSceneChangeTest, CloseLoadingScreenLiftsTheCurtainHalfASecondLater) {
    global->OpenLoadingScreen("scene_Login", false);
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Login"; }, 200));
    // The opening clip starts at once, but the curtain object stays active until the clip has had
    // half a second: still on at 0.45, off at 0.55.
    global->CloseLoadingScreen();
    EXPECT_EQ(global->loadingAnime->playingClip(), "LoadingOpen");
    RunFor(0.45);
    EXPECT_TRUE(global->IsActiveLoadingObject());
    RunFor(0.1);
    EXPECT_FALSE(global->IsActiveLoadingObject());

    // Again while already up: the clip replays and the curtain stays up.
    global->CloseLoadingScreen();
    // Read from the list of played clips to show that a repeated call replays the clip, although
    // the curtain object was already off.
    EXPECT_EQ(global->loadingAnime->PlayedClips().back(), "LoadingOpen");
    RunFor(0.6);
    EXPECT_FALSE(global->IsActiveLoadingObject());
}

TEST_F(GlobalSceneChangeTest, ExitGoesThroughTheCurtainAndQuitsHalfASecondAfterTheLoadingScene) {
    global->PlayAudioMusic();
    global->SetPopupWait(true);
    // The exit first hides the wait overlay, then closes the curtain and stops the music as any
    // scene change does. The quit itself is left to the loading scene.
    global->ExitApp();
    EXPECT_FALSE(global->popUpCanvas->activeSelf());
    EXPECT_TRUE(global->IsActiveLoadingObject());
    EXPECT_FALSE(global->audioBGM->isPlaying());
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Loading"; }, 100));
    global->PlayAudioMusic();  // something started music meanwhile: the loading scene stops it
    // Checks either side of half a second in the loading scene: no quit at 0.45, quit requested at
    // 0.55. The music restarted above must already be silent at the first check.
    RunFor(0.45);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(global->audioBGM->isPlaying());
    RunFor(0.1);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(Scene(), "scene_Loading") << "no scene is loaded";
}

// ---- The loading scene's catalogue path -------------------------------------

class LoadingSceneTest : public GlobalSceneChangeTest {
protected:
    /// Opens a catalogue scene, as the menu does for a game.
    void OpenCatalogueScene(const char* key, bool portrait, float delay) {
        // Both values are read by the loading scene, so they are set before the change begins. The
        // helper returns with the loading scene active, which also moves away from a destination
        // that an earlier pass left active.
        TemporaryData::eventPropertyOnScore.isPortrait = portrait;
        TemporaryData::delayLoadingScene = delay;
        global->OpenLoadingScreen(key, true);
        ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Loading"; }, 100));
    }
    /// Frames from now until the destination is active.
    int FramesUntil(const char* key, double frame, int max = 2000) {
        // The scene is tested before each step, so 0 means it was already active. The result is -1
        // when the limit runs out, which also fails the tests that expect a lower bound.
        for (int i = 0; i < max; ++i) {
            if (Scene() == key) return i;
            Step(frame);
        }
        return -1;
    }
};

TEST_F(LoadingSceneTest, RightOrientationActivatesAsSoonAsTheSceneIsLoaded) {
    OpenCatalogueScene("scene_Game", true, 0.0f);
    const int frames = FramesUntil("scene_Game", 1.0 / 60.0);
    // With the screen already right and no delay, loading and activation are the sole wait. Five
    // frames leave some room without hiding a run of the orientation counter, which takes 250.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 5);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(content::SceneCatalog::Main().LiveSceneCount(), 1u);
}

TEST_F(LoadingSceneTest, NeverTurningScreenWaitsTheCounterOutInFramesWhateverTheFrameRate) {
    // 5 / 0.02 = 250 frames of counting, at 30 or at 120 frames per second.
    for (double frame : {1.0 / 30.0, 1.0 / 120.0}) {
        SCOPED_TRACE(frame);
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        // Set after the portrait call above: the game asks for landscape, the screen never
        // follows, and the wait can end just by running its counter out.
        engine::Screen::ScriptTurn(engine::OrientationTurn::Never);
        OpenCatalogueScene("scene_Game", false, 0.0f);
        const int frames = FramesUntil("scene_Game", frame);
        EXPECT_GE(frames, 250);
        // The six frames above 250 allow for loading and activating the scene around the count.
        EXPECT_LE(frames, 256);
        // Turning works again, so the next pass can put the screen back to portrait before it
        // blocks turns once more.
        engine::Screen::ScriptTurn(engine::OrientationTurn::Immediate);
    }
}

TEST_F(LoadingSceneTest, WantedOrientationRules) {
    using engine::ScreenOrientation;
    struct Case {
        bool portrait;
        ScreenOrientation current;
        bool accepted;
    };
    // The rule is not symmetric: a landscape game accepts both landscape directions, while a
    // portrait game accepts upright portrait but not upside-down.
    const Case cases[] = {
        {true, ScreenOrientation::Portrait, true},       {true, ScreenOrientation::PortraitUpsideDown, false},
        {true, ScreenOrientation::LandscapeLeft, false}, {false, ScreenOrientation::LandscapeLeft, true},
        {false, ScreenOrientation::LandscapeRight, true}, {false, ScreenOrientation::Portrait, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadingSceneManager::IsWantedOrientation(c.portrait, c.current), c.accepted)
            << c.portrait << " " << static_cast<int>(c.current);

    // Upside-down is refused in the scene too: the counter runs out.
    engine::Screen::ScriptTurn(engine::OrientationTurn::Immediate);
    // Turns must be immediate for this call to take effect and are blocked right after it, so the
    // screen stays upside-down for the whole wait.
    engine::Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    engine::Screen::ScriptTurn(engine::OrientationTurn::Never);
    OpenCatalogueScene("scene_Menu", true, 0.0f);
    EXPECT_GE(FramesUntil("scene_Menu", 1.0 / 60.0), 250);
}

TEST_F(LoadingSceneTest, ATurnInProgressIsWaitedFor) {
    // A slow turn of 120 frames, asked by the menu just before the change.
    engine::Screen::ScriptTurn(engine::OrientationTurn::AfterFrames, 120);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    OpenCatalogueScene("scene_Game", false, 0.0f);  // about 43 frames
    const int frames = FramesUntil("scene_Game", 1.0 / 60.0);
    EXPECT_TRUE(engine::Screen::IsLandscape(engine::Screen::currentOrientation()));
    // About 43 of the 120 turn frames pass before the loading scene opens, which leaves about 77.
    // The bounds of 60 and 85 show that the wait ended with the turn, neither at once nor after
    // the 250-frame counter.
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 85);
}

TEST_F(LoadingSceneTest, PerGameDelayIsRealTimeAfterTheOrientationWaitAndThenReset) {
    // Landscape right is already accepted for a landscape game, so the orientation wait adds
    // almost nothing and the time measured below is the delay itself.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    OpenCatalogueScene("scene_Game", false, 1.0f);
    // Must follow the opening of the loading scene, because that switch sets the time scale back
    // to 1 and would undo an earlier call.
    engine::Time::SetTimeScale(0.0f);  // real time: a zero time scale does not hold it
    RunFor(0.95);
    EXPECT_EQ(Scene(), "scene_Loading");
    EXPECT_EQ(TemporaryData::delayLoadingScene, 1.0f);
    // Brings the total to 1.1 seconds, just past the delay of 1.0. The value is then cleared so
    // that the next scene does not inherit it.
    RunFor(0.15);
    EXPECT_EQ(Scene(), "scene_Game");
    EXPECT_EQ(TemporaryData::delayLoadingScene, 0.0f);
}

TEST_F(LoadingSceneTest, AFailedCatalogueLoadIsShownAndCanBeTriedAgain) {
    testing_support::LogCapture log;
    // The load fails with this reason, which must reach the log, while the player sees a general
    // message.
    content::SceneCatalog::Main().SetLoadFailure("scene_Game", "not downloaded");
    OpenCatalogueScene("scene_Game", true, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return global->popUpCanvas->activeSelf(); }, 20));
    EXPECT_EQ(global->txtMessagePortraitClose->text, "Gagal mengambil data, silahkan coba kembali.");
    EXPECT_TRUE(log.Contains("not downloaded"));

    // Cleared before the press because closing the message is what starts the second attempt. In
    // the other order that attempt could fail again.
    content::SceneCatalog::Main().ClearLoadFailure("scene_Game");
    global->btnTutupPopUpPortrait->Press();
    // Any frame count from 0 up means that the retry reached the scene; -1 means it did not within
    // 200 frames.
    EXPECT_EQ(FramesUntil("scene_Game", 1.0 / 60.0, 200) >= 0, true);
}

TEST_F(LoadingSceneTest, AMissingBuiltInSceneClosesTheAppAfterTheMessage) {
    testing_support::LogCapture log;
    TemporaryData::eventPropertyOnScore.isPortrait = true;
    global->OpenLoadingScreen("scene_Nowhere", false);
    ASSERT_TRUE(RunUntil([&] { return global->popUpCanvas->activeSelf(); }, 200));
    EXPECT_TRUE(log.Contains("scene_Nowhere"));
    // A missing built-in scene offers no retry. Closing the message starts the exit, which takes
    // some frames, so the quit request is waited for and not expected at once.
    global->btnTutupPopUpPortrait->Press();
    EXPECT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 200));
}

} // namespace
