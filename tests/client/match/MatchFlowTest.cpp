// Whole matches of the test game: the ready-go sequence, the clock, and each
// way a match ends opening the right result screen at the right moment.
#include <gtest/gtest.h>

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchResultDuelManager.hpp"
#include "client/match/MatchResultRumbleManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/match/PauseManager.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"
#include "tests/support/match/MatchTest.hpp"

using audio::AudioRecorder;
using testing_support::StandInResultScreen;
using testing_support::TestGameManager;

namespace {

class MatchFlowTest : public testing_support::MatchTest {
protected:
    // Dereferences Manager() unchecked, so it may be called only while a match scene is up. The
    // text has no zero padding: a full minute reads "1:0" and one second "0:1".
    static std::string Timer() { return Manager()->txtTimer->text; }
    // The notice is switched on and off at the parent of the animated sign, so the parent's own
    // flag is read rather than the sign's.
    static bool NoticeShown() { return Manager()->notifSignAnim->transform()->parent()->gameObject()->activeSelf(); }
};

TEST_F(MatchFlowTest, ReadyGoThenTheClockTicksFromTheFirstFrameOfPlay) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    EXPECT_TRUE(TemporaryData::IsOnGameplay);
    Frames(1);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    AppLovinInterstitialManager* ads = AppLovinManager::Instance()->appLovinInterstitial.Get();
    EXPECT_EQ(ads->RequestCount(InterstitialRequestKind::Load, AdsIntersitialPlacement::PostGame), 1);

    // The start frame runs the sequence's first step; 1 s later the sign.
    RunUntil([] { return Manager()->notifSignAnim->IsPlaying("SiapMulai"); });
    // Later moments are measured in game time from the frame on which the sign appears: the go
    // sound follows 0.6 s after it and play 1.1 s after it. The tolerances absorb the frame steps
    // in between.
    const float signAt = engine::Time::time();
    EXPECT_EQ(AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_ready"), 1);
    RunUntil([] { return AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_go") == 1; });
    EXPECT_NEAR(engine::Time::time() - signAt, 0.6f, 0.021f);
    EXPECT_TRUE(NoticeShown());
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_NEAR(engine::Time::time() - signAt, 1.1f, 0.041f);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Global()->audioBGMName(), "bgm_testgame");
    EXPECT_EQ(Timer(), "1:0");
    EXPECT_EQ(TemporaryData::durationGameOnly, 0.0f) << "the ready-go sequence does not count";

    // The countdown does not wait a full second before its first step: 60 becomes 59 on this
    // frame. That is why the match below runs for 59 further seconds and not 60.
    Frames(1);
    EXPECT_EQ(Timer(), "0:59") << "the first clock frame takes a second at once";
    // Stops one frame short of the 59th second, so 58 steps have been taken and 59 has come down
    // to 1. The single frame that follows takes the last step to 0 and ends the match.
    RunFor(59.0 - kFrame);
    EXPECT_EQ(Timer(), "0:1");
    EXPECT_FALSE(TestGameManager::IsGameOver);
    Frames(1);
    EXPECT_EQ(Timer(), "0:0");
    EXPECT_TRUE(TestGameManager::IsGameOver);
    // One frame, then 59 s less a frame, then one more frame add up to 59 s plus one frame, which
    // is the 1/64 s in the expected value.
    EXPECT_FLOAT_EQ(TemporaryData::durationGameOnly, 59.0f + 1.0f / 64) << "a 60 s match ends after 59 further seconds";
    EXPECT_EQ(Manager()->gameState, GAME_STATE::GAME_OVER);
    Frames(1);
    EXPECT_EQ(Manager()->gameState, GAME_STATE::IDDLE) << "the end sequence has started";
    // Taken once the end sequence is running, so any growth in the second that follows would mean
    // that its frames were counted as play.
    const float played = TemporaryData::durationGameOnly;
    RunFor(1.0);
    EXPECT_EQ(TemporaryData::durationGameOnly, played) << "only the clock frames count";
}

TEST_F(MatchFlowTest, TheInterfaceIsSeenThroughTheScenesCamera) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    Frames(1);
    engine::GameObject* hud = Find("CanvasGame");
    ASSERT_NE(hud, nullptr);
    // Checked before the comparison, because two null cameras would compare equal and let the case
    // pass without a camera.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(hud->GetComponent<ui::Canvas>()->viewCamera(), engine::Camera::main());
}

TEST_F(MatchFlowTest, PracticeWaitsTwoSecondsBeforeItsResultScreenIsEvenLoaded) {
    // Set before the match is entered, as in the other cases here, so that the clock starts from
    // the shortened duration.
    TestGameManager::settings.tuning.timeGameDuration = 5;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    ASSERT_TRUE(RunUntilPlaying());
    Manager()->Hit(10);
    Manager()->Hit(10);
    // Both conditions are needed to catch the start of the end sequence: the flag is already up
    // while the state is still GAME_OVER, and the state turns to IDDLE one frame later.
    ASSERT_TRUE(RunUntil([] { return Manager()->gameState == GAME_STATE::IDDLE && TestGameManager::IsGameOver; }));
    const float endAt = engine::Time::time();
    EXPECT_FALSE(TemporaryData::IsOnGameplay);
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(Manager()->notifSignAnim->IsPlaying("gameEnding"));
    EXPECT_EQ(AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_finish"), 1);
    EXPECT_EQ(TestGameManager::GameAnalyticString, "hits:2");
    EXPECT_EQ(Manager()->endCleanUps, 1) << "the end sequence starts once";

    // Stops just under the 2 s wait, so a screen that was loaded early but kept hidden would be
    // found by the lookup below.
    RunFor(1.98);
    EXPECT_EQ(content::TemplateCatalog::Main().InstancesMade() > 0, true);
    EXPECT_EQ(Find("CanvasResult"), nullptr) << "not loaded before 2 s";
    ASSERT_TRUE(RunUntilResult());
    const auto& shown = StandInResultScreen::shown.back();
    EXPECT_EQ(shown.screen, "prfGame_matchResPracticeVerti");
    EXPECT_NEAR(shown.gameTime - endAt, 2.0f, 0.05f);
    EXPECT_EQ(shown.score, 20);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Global()->audioBGMName(), "");
    EXPECT_EQ(Manager()->endCleanUps, 1);
}

// One competitive match and the result screen it must lead to. The property type and not the mode
// decides between duel and rumble.
struct CompetitiveCase {
    MODE_EVENT mode;
    const char* propertyType;
    bool portrait;
    bool duel;  // the duel screen, else the rumble one
};

// Runs the end sequence of the competitive modes against a fake backend, once for each case of the
// table below.
class CompetitiveEndTest : public MatchFlowTest, public ::testing::WithParamInterface<CompetitiveCase> {
protected:
    void SetUp() override {
        // The registration stays unanswered: only the end sequence is watched here.
        backend_.SetUnscripted(testing_support::FakeBackendClient::Unscripted::Hold);
        backend_.Install();
        DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete = true;
    }
    // A member and not a local of SetUp, because it stays installed while the test body runs the
    // match.
    testing_support::FakeBackendClient backend_;
};

// Follows one screen object from loading to showing. Unlike practice, which waits 2 s and then
// loads, these modes load at once and keep the loaded screen hidden for the 2 s.
TEST_P(CompetitiveEndTest, TheScreenLoadsAtOnceAndShowsTwoSecondsAfterItLoaded) {
    const CompetitiveCase& c = GetParam();
    TestGameManager::settings.tuning.timeGameDuration = 3;
    ASSERT_TRUE(EnterMatch(c.mode, c.propertyType, c.portrait));
    // The waiting countdown of the competitive modes comes first.
    ASSERT_TRUE(RunUntilPlaying(2000));
    Manager()->Hit(7);
    ASSERT_TRUE(RunUntil([] { return TestGameManager::IsGameOver; }));
    // The small limit is what makes this a check of "at once": a screen that came only after the 2
    // s wait would miss it.
    ASSERT_TRUE(RunUntil([] { return Find("CanvasResult") != nullptr; }, 10)) << "loaded at once";
    const float loadedAt = engine::Time::time();
    auto* screen = engine::GameObject::FindObjectOfType<MatchResultManager>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isShowUIResult());
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(ResultScreen(), screen);
    EXPECT_NEAR(engine::Time::time() - loadedAt, 2.0f, 0.05f);
    // Both casts are tested, so exactly one of the two screen types must match. A screen of
    // neither type fails one of the checks in each case.
    EXPECT_EQ(dynamic_cast<MatchResultDuelManager*>(screen) != nullptr, c.duel);
    EXPECT_EQ(dynamic_cast<MatchResultRumbleManager*>(screen) != nullptr, !c.duel);
    const ui::Canvas* canvas = screen->GetComponent<ui::Canvas>();
    EXPECT_TRUE(canvas->enabled()) << "hidden until shown";
    // The canvas is laid out for the orientation of the match: a portrait case needs a reference
    // resolution that is taller than wide, a landscape case one that is not.
    EXPECT_EQ(canvas->referenceResolution.x < canvas->referenceResolution.y, c.portrait);
    EXPECT_EQ(screen->scoreTemp, 7);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<MatchResultManager>().size(), 1u);
}

// Challenge appears with two property types to show that the type decides: only "RUMBLE" gives the
// rumble screen, and both "DUEL" and "PRACTICE" give the duel screen.
INSTANTIATE_TEST_SUITE_P(
    Modes, CompetitiveEndTest,
    ::testing::Values(CompetitiveCase{MODE_EVENT::matchmaking, "DUEL", true, true},
                      CompetitiveCase{MODE_EVENT::leaderboard, "RUMBLE", false, false},
                      CompetitiveCase{MODE_EVENT::challenge, "DUEL", false, true},
                      // A tier of another type still registers its score, as a duel.
                      CompetitiveCase{MODE_EVENT::challenge, "PRACTICE", true, true}));

// The property type is "DUEL", yet the mission screen opens, so for this mode the type has no say.
// The landscape flag selects the "Hori" template.
TEST_F(MatchFlowTest, AMissionMatchOpensTheMissionResultAfterItsWait) {
    TestGameManager::settings.tuning.timeGameDuration = 2;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::gameTask, "DUEL", false));
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(StandInResultScreen::shown.back().screen, "prfGame_matchResGameTaskHori");
}

TEST_F(MatchFlowTest, AGamesOwnEndRuleEndsTheMatchThroughTheSameSequence) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
    ASSERT_TRUE(RunUntilPlaying());
    Manager()->Hit(4);
    // The flag is raised from inside the game's own play step, as a game with its own end rule
    // would do it. One frame runs the action and the next lets the clock see the flag.
    Manager()->Play([](GameScoreManagerPVP&) { TestGameManager::IsGameOver = true; });
    Frames(2);
    EXPECT_EQ(Manager()->gameState, GAME_STATE::GAME_OVER) << "seen by the next clock frame";
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(StandInResultScreen::shown.back().score, 4);
    // Shows that the clock did not end the match: it took its first step to 59 and stopped there.
    EXPECT_EQ(Timer(), "0:59") << "well before the clock ran out";
}

} // namespace
