// Pausing a match, the background time, and the power-up button.
#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchTemplates.hpp"
#include "client/match/PauseManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/MatchTest.hpp"

using testing_support::StandInResultScreen;
using testing_support::TestGameManager;

namespace {

// Fixture for the pause panel of a practice match. The panel is loaded on demand, so the helpers
// let frames pass between a press and the paused state.
class PauseTest : public testing_support::MatchTest {
protected:
    void Play() {
        ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
        ASSERT_TRUE(RunUntilPlaying());
    }
    // Null until the first pause has loaded the panel. Afterwards the same panel is found again,
    // also while it is hidden.
    static PauseManager* Panel() {
        engine::GameObject* panel = Manager()->pausePanel();
        return panel ? panel->GetComponent<PauseManager>() : nullptr;
    }
    // Goes through the real button, so it works only while that button is still shown. The wait
    // covers the loading of the panel.
    void Pause() {
        ASSERT_TRUE(Click("CanvasGame/BtnPause"));
        RunUntil([] { return PauseManager::isPaused; }, 10);
    }
};

TEST_F(PauseTest, PauseFreezesTheGameAndResumeTakesTwoPointFourRealSecondsCountedAsPaused) {
    Play();
    Manager()->BtnAction_pauseGame();
    Manager()->BtnAction_pauseGame();  // while the panel loads: nothing, no pause used
    EXPECT_FALSE(Manager()->isDoneInstantiate());
    // Ten pauses are allowed and the two presses have used one. The second press came during
    // loading and was not charged.
    EXPECT_EQ(Manager()->pauseLimit(), 9);
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(PauseManager::isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const std::string clock = Manager()->txtTimer->text;
    const float before = TemporaryData::durationPauseGame;
    // Game time is frozen at scale 0, but the pause is measured in real time, so these 3 s must
    // appear in the pause duration and not on the match clock.
    RunFor(3.0);
    EXPECT_EQ(Manager()->txtTimer->text, clock) << "the clock stands still";
    EXPECT_NEAR(TemporaryData::durationPauseGame - before, 3.0f, 0.03f);

    ASSERT_TRUE(Click("CanvasPause/ContentPause/BtnResume"));
    EXPECT_TRUE(Find("CanvasPause/ContentReady321") != nullptr);
    EXPECT_EQ(Find("CanvasPause/ContentPause"), nullptr);
    // The ready-go sequence has already played the same "sfx_go" once. Without clearing, the count
    // below would be 2.
    audio::AudioRecorder::Clear();
    // Stops two frames before the end of the 2.4 s countdown to show that the game is still
    // frozen. The next wait allows only three frames for the release.
    RunFor(2.4 - 2 * kFrame);
    EXPECT_TRUE(PauseManager::isPaused);
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_go"), 1) << "the countdown's go";
    ASSERT_TRUE(RunUntil([] { return !PauseManager::isPaused; }, 3));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Manager()->pausePanel()->activeSelf());
    EXPECT_NEAR(TemporaryData::durationPauseGame - before, 3.0f + 2.4f, 0.05f) << "the countdown counts as paused";
    // Slightly more than one second of frames, enough for at least one step of the clock.
    Frames(70);
    EXPECT_NE(Manager()->txtTimer->text, clock) << "the clock runs again";

    // The panel is reused, with its pause content back.
    const size_t made = content::TemplateCatalog::Main().InstancesMade();
    Pause();
    EXPECT_TRUE(Manager()->pausePanel()->activeSelf());
    EXPECT_NE(Find("CanvasPause/ContentPause"), nullptr);
    EXPECT_EQ(Manager()->pauseLimit(), 8);
    // No new instance since the first pause: the hidden panel was switched on again.
    EXPECT_EQ(content::TemplateCatalog::Main().InstancesMade(), made);
}

// The limit goes from 10 to 0. The button disappears as the tenth pause begins, not when an
// eleventh is tried, so the tenth can still be resumed from its panel.
TEST_F(PauseTest, TenPausesAndTheButtonIsGoneTheTenthStillWorks) {
    Play();
    for (int i = 1; i <= 10; ++i) {
        // Calls the manager directly, so each round depends on the limit and not on a click
        // finding the button.
        Manager()->BtnAction_pauseGame();
        RunUntil([] { return PauseManager::isPaused; }, 10);
        ASSERT_TRUE(PauseManager::isPaused) << "pause " << i;
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Manager()->btnObjPause->activeSelf(), i < 10);
        Panel()->btnAction_pauseChoice(2);
        // Resuming takes the 2.4 s countdown, about 154 frames of 1/64 s, so 200 frames are enough
        // for it.
        ASSERT_TRUE(RunUntil([] { return !PauseManager::isPaused; }, 200));
    }
    EXPECT_EQ(Find("CanvasGame/BtnPause"), nullptr);
}

// Answers the question twice: "no" must leave everything paused, "yes" must end the match. The
// game over, the time scale and the paused flag are checked without a frame in between, as they
// change within the press.
TEST_F(PauseTest, QuittingEndsTheMatchWithTheScoreSoFarAndRestoresTheTimeScale) {
    Play();
    Manager()->Hit(25);
    Frames(1);
    Pause();
    ASSERT_TRUE(Click("CanvasPause/ContentPause/BtnQuit"));
    EXPECT_EQ(Global()->txtMessagePortraitYesNo->text, "Yakin ingin keluar ?");
    ASSERT_TRUE(Global()->btnNoPopUpPortrait->Press());
    Frames(5);
    EXPECT_TRUE(PauseManager::isPaused) << "no: the game stays paused";
    EXPECT_TRUE(Manager()->pausePanel()->activeSelf());
    ASSERT_TRUE(Click("CanvasPause/ContentPause/BtnQuit"));
    ASSERT_TRUE(Global()->btnYesPopUpPortrait->Press());
    EXPECT_TRUE(TestGameManager::IsGameOver);
    // The end sequence needs running game time, which stands still at scale 0, so the scale has to
    // be back before the wait for the result.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(PauseManager::isPaused);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(StandInResultScreen::shown.back().score, 25);
    Manager()->BtnAction_pauseGame();
    Frames(2);
    EXPECT_FALSE(PauseManager::isPaused) << "no pause after the end";
}

// A spell in the background is added to the pause time in one piece, 5 s here. While the panel is
// up, pause time is already counted frame by frame, so the 7 s are left out and only about two
// frames are added.
TEST_F(PauseTest, BackgroundTimeCountsOnlyWhenThePanelIsNotUp) {
    Play();
    Background(5.0);
    EXPECT_NEAR(TemporaryData::durationPauseGame, 5.0f, 0.03f);
    Pause();
    const float before = TemporaryData::durationPauseGame;
    Background(7.0);
    EXPECT_NEAR(TemporaryData::durationPauseGame - before, kFrame + 1.0f / 60, 0.02f)
        << "only the panel's frames count, not the spell";
}

TEST_F(PauseTest, AFailedPanelLoadLetsTheButtonWorkAgain) {
    // The failure is scripted for the portrait panel and stays in force until it is cleared below,
    // so the first press must meet it and the second must not.
    content::TemplateCatalog::Main().SetLoadFailure(match_keys::PauseVertical, "no such bundle");
    testing_support::LogCapture log;
    Play();
    Manager()->BtnAction_pauseGame();
    EXPECT_FALSE(Manager()->isDoneInstantiate());
    Frames(2);
    // The flag blocks further presses while a load is running. It has to be set again after a
    // failed load too, or the button would stay dead for the rest of the match.
    EXPECT_TRUE(Manager()->isDoneInstantiate());
    EXPECT_FALSE(PauseManager::isPaused);
    EXPECT_TRUE(log.Contains("Match template pause panel cannot be loaded"));
    content::TemplateCatalog::Main().ClearLoadFailure(match_keys::PauseVertical);
    Manager()->BtnAction_pauseGame();
    Frames(2);
    EXPECT_TRUE(PauseManager::isPaused);
}

// Reuses the match start of PauseTest. The pause tests are not run again for this class, because
// each TEST_F belongs to the fixture it names.
class AbilityTest : public PauseTest {
protected:
    // Finds the power-up only while it is active in the scene, so null also means that it has been
    // hidden.
    static AbilityManager* Ability() { return engine::GameObject::FindObjectOfType<AbilityManager>(); }
};

TEST_F(AbilityTest, UsesRunOneAtATimeAndTheButtonLocksAfterTheLast) {
    Play();
    Frames(1);
    AbilityManager* ability = Ability();
    EXPECT_EQ(ability->txtCounterAbility->text, "3");
    audio::AudioRecorder::Clear();
    ASSERT_TRUE(Click("CanvasGame/Ability/BtnAbility"));
    EXPECT_EQ(AbilityManager::UsedAbility, 1);
    EXPECT_TRUE(AbilityManager::IsActiveAbility);
    EXPECT_EQ(ability->txtCounterAbility->text, "2");
    EXPECT_TRUE(ability->touchEffect->activeSelf());
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_ability"), 1);
    EXPECT_EQ(Manager()->abilityEffects, 1);
    // Called directly while the first use is running. The running power-up is what refuses the
    // press, as two uses are still left.
    ability->BtnAction_activeAbility();
    EXPECT_EQ(AbilityManager::UsedAbility, 1) << "a press during a running power-up does nothing";
    EXPECT_EQ(Manager()->abilityEffects, 1);

    // A power-up runs for 3 s. The two extra frames step past its end before the next use.
    RunFor(3.0 + 2 * kFrame);
    EXPECT_FALSE(AbilityManager::IsActiveAbility);
    ability->BtnAction_activeAbility();
    RunFor(3.1);
    ability->BtnAction_activeAbility();
    EXPECT_EQ(ability->abilityCounter(), 0);
    // The button locks when the last use begins, not when it ends, so locked and active hold at
    // the same time.
    EXPECT_FALSE(ability->GetComponentInChildren<ui::Button>()->interactable) << "locked at once";
    EXPECT_TRUE(AbilityManager::IsActiveAbility) << "while the last one still runs";
    EXPECT_EQ(AbilityManager::UsedAbility, 3);
}

TEST_F(AbilityTest, NoUsesWithACountOfZeroNorAfterTheEnd) {
    DataCenter::configVariable->abilityCount = 0;
    TestGameManager::settings.tuning.timeGameDuration = 2;
    Play();
    Frames(1);
    EXPECT_EQ(Ability()->txtCounterAbility->text, "0");
    Ability()->BtnAction_activeAbility();
    EXPECT_EQ(AbilityManager::UsedAbility, 0);

    DataCenter::configVariable->abilityCount = 2;
    // Takes the changed count over into the running match, so the refusal checked after the end
    // comes from the end of the match and not from an empty count.
    Ability()->InitialAbility();
    ASSERT_TRUE(RunUntil([] { return TestGameManager::IsGameOver; }));
    Ability()->BtnAction_activeAbility();
    EXPECT_EQ(AbilityManager::UsedAbility, 0);
    Frames(2);
    EXPECT_EQ(Ability(), nullptr) << "the end sequence hides the power-up";
    // The end sequence asks for the stop once, even though no power-up was started in this match.
    EXPECT_EQ(Manager()->forcedAbilityStops, 1);
}

} // namespace
