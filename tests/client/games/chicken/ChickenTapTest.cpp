/*
 * Checks what a tap on the field does to enemies, allies, the giant chicken and empty ground, and
 * what it changes in points, combo and mission. Every table test starts in a running match with
 * 100 points, so the expected scores read as 100 plus or minus the effect. A test places its
 * chickens, lets them settle, taps, and then reads the state. An enemy dies through the destroyer,
 * so its result is read after a second settling, while an ally's penalty is read straight after
 * the tap.
 */
#include <gtest/gtest.h>

#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/render/Animation.hpp"
#include "tests/client/games/chicken/ChickenMatchTest.hpp"

namespace testing_support {
namespace {

using ChickenTaps = ChickenMatchTest;

int Sounds(const char* clip, const char* channel) {
    return audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, clip, channel);
}

/// Destroyers shown now, and the last one's place.
int DestroyersShown(engine::Vector3* at = nullptr) {
    int shown = 0;
    for (GamePoolUnit* unit : engine::GameObject::FindObjectsOfType<GamePoolUnit>())
        if (unit->IndexPool == ChickenGamePool::OBJ_ID_DESTROYER && unit->gameObject()->activeSelf()) {
            ++shown;
            // Written for each match, so the last one found wins; with no destroyer shown the
            // caller's vector stays as it was.
            if (at) *at = unit->transform()->position();
        }
    return shown;
}

class ChickenTapTable : public ChickenTaps {
protected:
    void SetUp() override {
        Install(QuietTuning());
        ASSERT_TRUE(EnterChicken());
        StandStill();
        // Points to lose: the 30 an ally costs then show up as 70.
        Score()->IncreaseScore(100);
    }
};

TEST_F(ChickenTapTable, ATapOnAnEnemyKillsItThroughTheDestroyerForItsPointsAndACombo) {
    ChickenEnemyBehaviour* enemy = PutEnemy(1, 1.0f, 1);
    Settle();
    TapAt(Pool()->LaneX(1), 1.0f);
    Settle();
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    // Type 1 is worth 15 points; the tests that use type 0 count 10.
    EXPECT_EQ(Points(), 100 + 15);
    EXPECT_EQ(Combo(), 1);
    EXPECT_TRUE(enemy->deathObj->gameObject()->activeSelf()) << "the death mark stays where it fell";
    EXPECT_FLOAT_EQ(enemy->deathObj->position().x, Pool()->LaneX(1));
    EXPECT_EQ(DestroyersShown(), 0) << "one kill per tap: the chicken put the destroyer out";
    EXPECT_EQ(Sounds("sfx_chickenEnemy", "AudioSFX1"), 1);
}

TEST_F(ChickenTapTable, KilledEnemiesCountTowardTheMissionAndItsGoalEndsTheMatch) {
    PlayerGameTaskProgress progress;
    progress.gameId = kGameId;
    progress.taskId = "t2";
    progress.goal = QuestGoal{"COLLECT", "chickenKill", 2};
    // The goal is two kills and the match is already running. The first kill must only raise the
    // progress to 1, and the second must end the match.
    DataCenter::playerInfo.playerGameTakData.TaskProgress = progress;
    PutEnemy(0, 1.0f);
    PutEnemy(3, 1.0f);
    Settle();
    TapAt(Pool()->LaneX(0), 1.0f);
    Settle();
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->currentProgress, 1);
    EXPECT_FALSE(GameManagerPVP::IsGameOver);
    TapAt(Pool()->LaneX(3), 1.0f);
    Settle();
    EXPECT_TRUE(GameManagerPVP::IsGameOver) << "the second kill reached the goal";
}

TEST_F(ChickenTapTable, ATapOnNothingShowsTheDestroyerAndCostsNothing) {
    TapAt(0.3f, 2.0f);
    engine::Vector3 at;
    EXPECT_EQ(DestroyersShown(&at), 1);
    EXPECT_NEAR(at.x, 0.3f, 1e-3f);
    EXPECT_NEAR(at.y, 2.0f, 1e-3f);
    EXPECT_EQ(Points(), 100);
    RunFor(0.4);
    EXPECT_EQ(DestroyersShown(), 0) << "shown for its time, then back in the effect pool";
}

TEST_F(ChickenTapTable, ATapOnAnAllyCostsPointsBreaksTheComboAndCallsTheGiantChicken) {
    // A combo of 3 is set first, so that the drop to 0 is visible.
    Score()->IncreaseCombo(3, CHANGE_TYPE::SET);
    ChickenAllyBehaviour* ally = PutAlly(2, 0.0f);
    Settle();
    TapAt(Pool()->LaneX(2), 0.0f);
    EXPECT_FALSE(ally->gameObject()->activeSelf());
    EXPECT_EQ(Points(), 100 - 30);
    EXPECT_EQ(Combo(), 0);
    EXPECT_TRUE(Wumbo()->activeSelf());
    // False while the giant chicken is up; the test below finds it true when an ally was spared.
    EXPECT_FALSE(Settings()->doneWumbo());
    EXPECT_EQ(DestroyersShown(), 1) << "the destroyer comes all the same";
}

TEST_F(ChickenTapTable, AnAllyOverAnEnemyIsSparedAndTheEnemyDies) {
    ChickenEnemyBehaviour* enemy = PutEnemy(0, 0.0f, 0);
    // Both stand on the same spot, so this one tap hits the ally and the enemy together.
    ChickenAllyBehaviour* ally = PutAlly(0, 0.0f);
    Settle();
    TapAt(Pool()->LaneX(0), 0.0f);
    Settle();
    EXPECT_TRUE(ally->gameObject()->activeSelf()) << "no penalty, and the destroyer passes allies by";
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    // 100 + 10 for the type 0 enemy; a penalty for the ally would have left 80.
    EXPECT_EQ(Points(), 110);
    EXPECT_TRUE(Settings()->doneWumbo());
}

TEST_F(ChickenTapTable, TheGiantChickenSwallowsTapsOnItWhateverLiesUnder) {
    // Long enough for the giant chicken to outlast the second it gets to land and both taps after
    // it.
    Settings()->chickenAttribut.wumboChickenDuration = 5.0f;
    Settings()->SpawnWumboChicken();
    RunFor(1.0);
    ASSERT_FLOAT_EQ(Wumbo()->transform()->localScale.y, 1.0f) << "landed";
    ChickenEnemyBehaviour* enemy = PutEnemy(1, -3.5f, 0);
    ChickenAllyBehaviour* ally = PutAlly(2, -3.5f);
    Settle();
    // One tap above an enemy and one above an ally. The score staying at 100 rules out both the 10
    // points gained and the 30 lost.
    TapAt(Pool()->LaneX(1), -3.5f);
    TapAt(Pool()->LaneX(2), -3.5f);
    Settle();
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_TRUE(ally->gameObject()->activeSelf());
    EXPECT_EQ(DestroyersShown(), 0);
    EXPECT_EQ(Points(), 100);
}

TEST_F(ChickenTapTable, TwoFingersInOneFrameAreBothHandledInOrder) {
    ChickenEnemyBehaviour* left = PutEnemy(0, 1.0f, 0);
    ChickenEnemyBehaviour* right = PutEnemy(3, 1.0f, 0);
    Settle();
    // Touches are set in screen coordinates, so the lane's world position goes through the camera
    // first.
    auto screen = [](int lane) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({Pool()->LaneX(lane), 1.0f, 0.0f});
        return engine::Vector2{p.x, p.y};
    };
    // Both fingers go down in one frame and up in the next, so both taps fall in the same frame.
    // Handling only the first would leave 110 points and a combo of 1.
    engine::Input::SetTouches({Finger(0, screen(0), engine::TouchPhase::Began), Finger(1, screen(3), engine::TouchPhase::Began)});
    Frames(1);
    engine::Input::SetTouches({Finger(0, screen(0), engine::TouchPhase::Ended), Finger(1, screen(3), engine::TouchPhase::Ended)});
    Frames(1);
    Settle();
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());
    EXPECT_EQ(Points(), 120);
    EXPECT_EQ(Combo(), 2);
}

} // namespace
} // namespace testing_support
