// The score keeper in a running test-game match: levels, multipliers, the
// multiplier text, jackpot mode, decreases, the combo counter and the
// difficulty stepper.
#include <climits>

#include <gtest/gtest.h>

#include "client/match/GameComboEffect.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Random.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/MatchTest.hpp"

using testing_support::TestGameManager;
using testing_support::TestGameSingleton;

namespace {

// Fixture for the score keeper tests. Tuning values have to be set before Play(), since the match
// starts there. Later changes go through Do(), so they happen inside a frame of the running game,
// and the test checks the state after that frame.
class ScoreKeeperTest : public testing_support::MatchTest {
protected:
    // Returns void because the ASSERT macros need it. A failing ASSERT ends Play() itself, not the
    // test body that called it. After a successful return Score() is not null, which Multiple()
    // and the tests rely on.
    void Play() {
        ASSERT_TRUE(EnterMatch(MODE_EVENT::practice));
        ASSERT_TRUE(RunUntilPlaying());
        ASSERT_NE(Score(), nullptr);
    }
    // One action in the next frame of play.
    void Do(TestGameManager::Action action) {
        // The action is queued here and run by the frame below, so its effects can be checked as
        // soon as Do() returns. Return values of the score keeper are not passed back, which is
        // why some actions hold their own EXPECT.
        Manager()->Play(std::move(action));
        Frames(1);
    }
    static std::string Multiple() { return Score()->txtMultiple->text; }
};

TEST_F(ScoreKeeperTest, ThresholdStepsRaiseLevelsWithTheirMultiplierAndJackpotModeAtTheRequirement) {
    Play();
    GameScoreManagerPVP* score = Score();
    Do([](GameScoreManagerPVP& s) { s.IncreaseScore(7); });
    EXPECT_EQ(score->CurrentScore, 7) << "level 0 adds the value unchanged";
    // The combo goes 1, 2, 3. The threshold here is 3, so 1 and 2 change no level and 3 raises it
    // to 1, with the first multiplier, 1.5.
    for (int i = 0; i < 3; ++i) Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(score->jackpotLevel(), 1);
    EXPECT_EQ(Multiple(), "SKOR x150%");
    EXPECT_EQ(score->txtComboCounter->text, "X3");
    for (int i = 0; i < 3; ++i) Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(Multiple(), "SKOR x200%");
    // IncreaseScore returns the gain after the multiplier, not the new total: 7 x 2.0 = 14, and 7
    // + 14 = 21 is the score.
    Do([](GameScoreManagerPVP& s) { EXPECT_EQ(s.IncreaseScore(7), 14); });
    EXPECT_EQ(score->CurrentScore, 21);
    EXPECT_EQ(score->txtScoreUI->text, "21");
    EXPECT_FALSE(score->OnJackpotMode);
    for (int i = 0; i < 3; ++i) Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(Multiple(), "SKOR x300%");
    EXPECT_TRUE(score->OnJackpotMode) << "combo 9 equals the requirement";
    ASSERT_NE(score->jackpotEffect(), nullptr);
    EXPECT_TRUE(score->jackpotEffect()->activeSelf());
    // The mode flag and the effect are set in the frame of the ninth combo; the game's own state
    // is checked one frame later.
    Frames(1);
    EXPECT_EQ(Manager()->gameState, GAME_STATE::JACKPOT);
    // Combo 12 gives level 4, but the list has three entries. The last one, 3.0, stays in use, so
    // 5 becomes 15 below.
    for (int i = 0; i < 3; ++i) Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(score->jackpotLevel(), 4);
    EXPECT_EQ(Multiple(), "SKOR x300%") << "a level beyond the list uses its last multiplier";
    Do([](GameScoreManagerPVP& s) { EXPECT_EQ(s.IncreaseScore(5), 15); });

    // Breaking the combo resets mode, level and text in the same frame. The game state follows a
    // frame later, and the effect object stays active until its clip is over.
    Do([](GameScoreManagerPVP& s) { s.BreakJackpotCombo(); });
    EXPECT_FALSE(score->OnJackpotMode);
    EXPECT_EQ(score->jackpotLevel(), 0);
    EXPECT_EQ(Multiple(), "");
    Frames(1);
    EXPECT_EQ(Manager()->gameState, GAME_STATE::IDDLE) << "the game leaves its jackpot phase";
    EXPECT_TRUE(score->jackpotEffect()->activeSelf()) << "the effect stays until its hide clip ends";
    RunFor(0.6);
    EXPECT_FALSE(score->jackpotEffect()->activeSelf());
    RunUntilPlaying(200);
    // Reaching level 4 while already in jackpot mode started no second phase.
    EXPECT_EQ(Manager()->jackpotPhases, 1);
}

TEST_F(ScoreKeeperTest, LevelEffectsFollowTheTableAndTheBonusPitchRises) {
    TestGameManager::settings.tuning.jackpotTreshold = 1;
    // A requirement of 100 keeps jackpot mode out of the seven combos below, so the recorded clips
    // come from the level effects alone.
    TestGameManager::settings.tuning.jackpotRequire = 100;
    Play();
    // Drops the sounds of entering the match, so that index 0 is the first combo's clip and index
    // 1 its bonus clip.
    audio::AudioRecorder::Clear();
    for (int i = 0; i < 7; ++i) Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(Score()->jackpotLevel(), 7) << "with threshold 1 the level equals the combo";
    // A level starts two clips, its combo sound and then the bonus sound. Level 7 has no sound of
    // its own and repeats the sixth.
    const std::vector<std::string> expected{"sfx_combo1", "sfx_bonus_score", "sfx_combo2", "sfx_bonus_score",
                                            "sfx_combo3", "sfx_bonus_score", "sfx_combo4", "sfx_bonus_score",
                                            "sfx_combo5", "sfx_bonus_score", "sfx_combo6", "sfx_bonus_score",
                                            "sfx_combo6", "sfx_bonus_score"};
    EXPECT_EQ(audio::AudioRecorder::ClipsStarted(), expected);
    // The bonus pitch goes from 1.0 at level 1 to 1.6 at level 7, which is 0.1 a level on average.
    EXPECT_FLOAT_EQ(audio::AudioRecorder::Records().back().pitch, 1.6f);
    EXPECT_EQ(audio::AudioRecorder::Records()[1].pitch, 1.0f);
    GameComboEffect* effect = Score()->comboEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->fallStarIndex(), 3) << "levels 5, 6 and 7 dropped a star each";
    EXPECT_TRUE(effect->wave3Parent->activeSelf());
    EXPECT_TRUE(effect->comboGradeEffect[5]->activeSelf());
}

TEST_F(ScoreKeeperTest, ASetThatIsNoMultipleRaisesNoLevelAndDecreasesStopAtZero) {
    Play();
    GameScoreManagerPVP* score = Score();
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(2, CHANGE_TYPE::SET); });
    // Going from 2 to 7 jumps over 3 and 6. The new value itself is tested, not the multiples
    // passed on the way, and 7 is no multiple of 3.
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(7, CHANGE_TYPE::SET); });
    EXPECT_EQ(score->jackpotLevel(), 0);
    EXPECT_EQ(score->txtComboCounter->text, "X7");
    Do([](GameScoreManagerPVP& s) { s.IncreaseScore(5); });
    // 5 - 9 stops at 0 instead of going negative. With true as the last argument the combo of 7 is
    // lost too.
    Do([](GameScoreManagerPVP& s) { s.DecreaseScore(9, {1.0f, 2.0f}, true); });
    EXPECT_EQ(score->CurrentScore, 0);
    EXPECT_EQ(score->ComboCounter, 0);
    // The floating text still shows the whole loss.
    bool shown = false;
    for (render::TextMesh* text : render::TextMesh::Active())
        if (text->text == "-9") shown = true;
    EXPECT_TRUE(shown);
}

TEST_F(ScoreKeeperTest, TheComboCounterHidesAfterItsOutClipAndANewComboCancelsTheHide) {
    Play();
    GameScoreManagerPVP* score = Score();
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_TRUE(score->objComboCounter->activeSelf());
    Do([](GameScoreManagerPVP& s) { s.BreakJackpotCombo(); });
    auto* anim = score->objComboCounter->GetComponent<render::Animation>();
    EXPECT_TRUE(anim->IsPlaying(GameScoreManagerPVP::ANIM_COMBO_OUT));
    // The new combo arrives while the out clip is playing, so the hide is still pending at this
    // point.
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_TRUE(anim->IsPlaying(GameScoreManagerPVP::ANIM_COMBO_IN));
    // Well past the 0.4 s that is enough for the hide further down, so a hide left pending would
    // show here.
    RunFor(1.0);
    EXPECT_TRUE(score->objComboCounter->activeSelf()) << "the pending hide was cancelled";
    Do([](GameScoreManagerPVP& s) { s.BreakJackpotCombo(); });
    RunFor(0.4);
    EXPECT_FALSE(score->objComboCounter->activeSelf());
    Do([](GameScoreManagerPVP& s) { s.BreakJackpotCombo(); });  // hidden: only the values reset
    EXPECT_FALSE(score->objComboCounter->activeSelf());
}

TEST_F(ScoreKeeperTest, ThresholdEdgesAndAnEmptyMultiplierList) {
    TestGameManager::settings.tuning.jackpotTreshold = 0;
    TestGameManager::settings.tuning.multiplierScore.clear();
    // Has to exist before Play(), because the message is already expected once the match is
    // running.
    testing_support::LogCapture log;
    Play();
    EXPECT_EQ(log.Count("no multiplierScore"), 1);
    GameScoreManagerPVP* score = Score();
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(score->jackpotLevel(), 0) << "threshold 0: only a combo of 0 is a step";
    // Setting the combo to 0 counts as a step, so the level rises although the combo is empty.
    // Without a multiplier list the factor is 1: the text says 100% and 9 stays 9.
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(0, CHANGE_TYPE::SET); });
    EXPECT_EQ(score->jackpotLevel(), 1);
    EXPECT_EQ(Multiple(), "SKOR x100%");
    Do([](GameScoreManagerPVP& s) { EXPECT_EQ(s.IncreaseScore(9), 9); });
    EXPECT_EQ(log.Count("no multiplierScore"), 1) << "logged once";
}

TEST_F(ScoreKeeperTest, EveryComboIsAStepWithThresholdMinusOneAndTheScoreSaturates) {
    TestGameManager::settings.tuning.jackpotTreshold = -1;
    Play();
    GameScoreManagerPVP* score = Score();
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(score->jackpotLevel(), 2);
    // Back to level 0, so that the large value below is added unchanged and leaves exactly 5 up to
    // INT_MAX.
    Do([](GameScoreManagerPVP& s) { s.BreakJackpotCombo(); });
    Do([](GameScoreManagerPVP& s) { s.IncreaseScore(INT_MAX - 5); });
    Do([](GameScoreManagerPVP& s) { s.IncreaseScore(100); });
    EXPECT_EQ(score->CurrentScore, INT_MAX) << "saturates instead of wrapping";
    // INT_MAX - 1 is still far above MAX_SCORE, so the result is the cap and not the difference.
    // Increases do not apply this cap, as the line above shows.
    Do([](GameScoreManagerPVP& s) { s.DecreaseScore(1, {}, false); });
    EXPECT_EQ(score->CurrentScore, GameScoreManagerPVP::MAX_SCORE) << "a decrease holds it at 999999999";
}

TEST_F(ScoreKeeperTest, PopUpsAreReusedWithNoObjectCreatedDuringTheMatch) {
    Play();
    Frames(2);
    // The baseline is taken with the match running, so objects made while entering it do not count
    // as growth.
    const size_t live = engine::Object::LiveCount();
    for (int round = 0; round < 3; ++round) {
        // Five pop-ups at once use the whole pool of five. They have to be back before the next
        // round, or that round would create more.
        for (int i = 0; i < 5; ++i) Manager()->Hit(1, {0.5f * i, 1.0f});
        Frames(1);
        RunFor(1.0);  // the rise ends and puts them back
    }
    EXPECT_EQ(engine::Object::LiveCount(), live);
    EXPECT_EQ(Score()->popupScorePool.size(), 5u);
    // All six are asked for within one action, so none of the first five can return in time for
    // the sixth.
    Manager()->Play([](GameScoreManagerPVP& s) {
        for (int i = 0; i < 6; ++i) s.IncreaseScore(1, {0, 0});
    });
    Frames(1);
    EXPECT_GT(engine::Object::LiveCount(), live) << "a sixth at once needs one more";
}

TEST_F(ScoreKeeperTest, DifficultyStepsWithAScriptedRandomSource) {
    Play();
    TestGameSingleton* game = TestGameSingleton::Instance.Get();
    EXPECT_EQ(game->levels, (std::vector<int>{0})) << "level 0 once at start";
    EXPECT_FLOAT_EQ(game->difficultManager->timerDelay(), 10.0f);
    // Stops just short of the 10 s delay to show that the step does not come early; the two frames
    // after it cross the limit.
    RunFor(10.0 - 2 * kFrame);
    EXPECT_EQ(game->levels.size(), 1u);
    Frames(2);
    EXPECT_EQ(game->levels, (std::vector<int>{0, 1}));
    // Fixed draws for the next two steps, a 10.0 and a 4 for each. They make both the wait and the
    // level predictable, and drawing 4 twice covers the repeated level.
    engine::Random::Script({10.0, 4, 10.0, 4});
    RunFor(10.0);
    EXPECT_EQ(game->levels, (std::vector<int>{0, 1, 4}));
    RunFor(10.0);
    EXPECT_EQ(game->levels, (std::vector<int>{0, 1, 4, 4})) << "a repeated draw still calls the change";
}

TEST_F(ScoreKeeperTest, TheMultiplierTextRoundsHalvesToEvenAndGainsRoundUpInSinglePrecision) {
    // 1.125 is exact in binary, so 112.5 is a true tie. 1.135 is not exact, so its result depends
    // on the precision of the multiplication.
    TestGameManager::settings.tuning.multiplierScore = {1.125f, 1.135f};
    TestGameManager::settings.tuning.jackpotTreshold = 1;
    Play();
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    EXPECT_EQ(Multiple(), "SKOR x112%") << "112.5 goes to the even neighbour";
    Do([](GameScoreManagerPVP& s) { EXPECT_EQ(s.IncreaseScore(3), 4); });  // 3.375 up to 4
    Do([](GameScoreManagerPVP& s) { s.IncreaseCombo(1, CHANGE_TYPE::ADD); });
    // 1.135f x 100 is 113.5 in single precision (113.4999... in double), and
    // 113.5 goes to the even 114.
    EXPECT_EQ(Multiple(), "SKOR x114%");
    // Gains round up while the text rounds halves to even. Here both give 114, but at level 1 a
    // gain of 112.5 would become 113 beside a text of 112%.
    Do([](GameScoreManagerPVP& s) { EXPECT_EQ(s.IncreaseScore(100), 114); });
}

} // namespace
