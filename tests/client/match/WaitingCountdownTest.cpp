// The waiting countdown of matchmaking and leaderboard matches.
#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/MatchMakingWaitingManager.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/MatchTest.hpp"

using testing_support::kTestGameIcon;
using testing_support::TestGameManager;

namespace {

// Fixture for the countdown shown before a matchmaking match. The tests enter the match, wait for
// the screen to start, and take its disappearance as the end of the countdown.
class WaitingCountdownTest : public testing_support::MatchTest {
protected:
    // Looks the screen up anew on each call and gives null when it is not there. Waiting loops
    // need this, since a pointer kept from earlier cannot tell that the screen is gone.
    static MatchMakingWaitingManager* Screen() {
        engine::GameObject* go = Find("CanvasMatchWait");
        return go ? go->GetComponent<MatchMakingWaitingManager>() : nullptr;
    }
    // Waits for started() as well as for the object, so the texts can be checked right after this
    // returns true.
    bool ReachScreen() {
        return EnterMatch(MODE_EVENT::matchmaking) && RunUntil([] { return Screen() && Screen()->started(); }, 200);
    }
};

TEST_F(WaitingCountdownTest, ShowsTheMatchAndCountsTwoThenOneInRealTimeBeforeTheReadyGo) {
    ASSERT_TRUE(ReachScreen());
    MatchMakingWaitingManager* screen = Screen();
    EXPECT_EQ(screen->txtGameName->text, "Test Game");
    EXPECT_EQ(screen->txtModeName->text, "Tier Emas");
    EXPECT_EQ(screen->txtPrizeValue->text, "1.250.000 <size=75><sprite=3></size>");
    EXPECT_EQ(TextOf("CanvasMatchWait/ProfileSelf/TxtName"), "Budi");
    EXPECT_EQ(screen->txtWaitCounter->text, "2") << "the 3 is replaced in the same frame";
    EXPECT_FALSE(screen->objectDefaultBanner->activeSelf());
    // The sword clash object and the icon are checked one frame later than the texts.
    Frames(1);
    EXPECT_NE(Find("CanvasMatchWait/SwordParent/SwordClash"), nullptr);
    EXPECT_EQ(screen->gameIcon->sprite, kTestGameIcon);

    // Real time: a slowed game does not stretch it.
    engine::Time::SetTimeScale(0.5f);
    const double startedAt = engine::Time::realtimeSinceStartup();
    Manager()->BtnAction_pauseGame();
    EXPECT_EQ(Manager()->pauseLimit(), 10) << "no pause during the countdown";
    RunFor(1.0);
    EXPECT_EQ(screen->txtWaitCounter->text, "1");
    ASSERT_TRUE(RunUntil([] { return Screen() == nullptr; }, 200));
    // Two steps of one real second, "2" and then "1". The tolerance covers the frames around the
    // start and the end.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - startedAt, 2.0, 0.05);
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount(kTestGameIcon), 0u) << "the icon is given back";
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(RunUntilPlaying());
    // Two real seconds at half speed are 1.0 s of game time, less than the 1.7 s the clash needs.
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_sword_clash"), 0)
        << "the clash waits 1.7 s of game time: at half speed the screen is gone first";
}

TEST_F(WaitingCountdownTest, TheSwordClashsAfterOnePointSevenSecondsOfGameTime) {
    ASSERT_TRUE(ReachScreen());
    // At normal speed 1.7 s falls within the two seconds of the countdown. Stopping one frame
    // early pins the sound to the exact frame.
    RunFor(1.7 - kFrame);
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_sword_clash"), 0);
    Frames(1);
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_sword_clash"), 1);
}

TEST_F(WaitingCountdownTest, TheBuiltInBannerFollowsItsSwitchAndALateIconIsStillGivenBack) {
    DataCenter::configVariable->defaultBannerToggle.prematch = true;
    // The delay outlasts the countdown, so the icon is still loading when the screen goes away.
    content::ContentCatalog::Main().SetLoadDelayFrames(400);
    ASSERT_TRUE(ReachScreen());
    EXPECT_TRUE(Screen()->objectDefaultBanner->activeSelf());
    ASSERT_TRUE(RunUntil([] { return Screen() == nullptr; }, 300));
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount(kTestGameIcon), 1u) << "still on its way";
    // Gives the load time to finish. Its late result must be released although no screen is left
    // to show it, or the count would stay at 1.
    RunFor(5.0);
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount(kTestGameIcon), 0u);
}

TEST_F(WaitingCountdownTest, WithoutTheWaitingScreenTheCurtainLiftsAndTheReadyGoStartsAtOnce) {
    // Cleared before the match is entered, so the screen's prefab has no location to load from.
    // The match must log this and still reach play.
    AddressLocationGame::locPrefabMatchWaitVerti.reset();
    testing_support::LogCapture log;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::matchmaking));
    ASSERT_TRUE(RunUntilPlaying(400));
    EXPECT_TRUE(log.Contains("Match template match wait cannot be loaded"));
    // Leaves the curtain time to lift after play has begun; if it stayed, the loading object would
    // still be active here.
    RunFor(1.0);
    EXPECT_FALSE(Global()->IsActiveLoadingObject());
}

} // namespace
