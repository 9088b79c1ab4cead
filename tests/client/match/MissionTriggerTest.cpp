// Mission triggers in a match: score, combo and time goals.
#include <gtest/gtest.h>

#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskProgressDisplayer.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/match/MatchTest.hpp"

using testing_support::StandInResultScreen;
using testing_support::TestGameManager;

namespace {

// Fixture for goals tracked during a match. Mission puts a goal into the player data, Play starts
// the match, and the test then compares the stored progress with the scoring calls it makes.
class MissionTriggerTest : public testing_support::MatchTest {
protected:
    // Replaces the tracked task as a whole, so progress starts again from the default. It can be
    // called before a match or in the middle of one.
    static void Mission(const char* itemID, const char* type, int require) {
        PlayerGameTaskProgress progress;
        progress.gameId = "game_test";
        progress.taskId = "t1";
        progress.goal = QuestGoal{type, itemID, require};
        DataCenter::playerInfo.playerGameTakData.TaskProgress = progress;
    }
    // Needs a tracked task: the optional is dereferenced without a check.
    static int Progress() { return DataCenter::playerInfo.playerGameTakData.TaskProgress->currentProgress; }
    static std::string ProgressText() { return TextOf("CanvasGame/TxtTaskProgress"); }
    // A failed ASSERT leaves only this helper. The calling test goes on with its next line.
    void Play(MODE_EVENT mode = MODE_EVENT::gameTask) {
        ASSERT_TRUE(EnterMatch(mode));
        ASSERT_TRUE(RunUntilPlaying());
    }
};

// The progress follows the score in both directions: 10 + 10 gives 20, a loss of 15 leaves 5, and
// a further 15 stops at 0. The last hit therefore has to bring the whole 30.
TEST_F(MissionTriggerTest, AScoreGoalEndsTheMatchOnTheNextFrameBeforeTheClockRunsOut) {
    Mission("score", "COLLECT", 30);
    Play();
    EXPECT_EQ(ProgressText(), "0/30");
    Manager()->Hit(10);
    Manager()->Hit(10);
    Frames(1);
    EXPECT_EQ(ProgressText(), "20/30");
    Manager()->Miss(15);
    Frames(1);
    EXPECT_EQ(Progress(), 5) << "a loss counts down";
    Manager()->Miss(15);
    Frames(1);
    EXPECT_EQ(Progress(), 0) << "never below 0";
    Manager()->Hit(30);
    Frames(1);
    EXPECT_TRUE(TestGameManager::IsGameOver);
    EXPECT_EQ(ProgressText(), "30/30");
    Frames(1);
    EXPECT_EQ(Manager()->gameState, GAME_STATE::GAME_OVER);
    Manager()->Hit(10);
    Frames(1);
    EXPECT_EQ(Progress(), 30) << "nothing counts after the end";
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(StandInResultScreen::shown.back().screen, "prfGame_matchResGameTaskVerti");
}

// Hits are not added up over the match. Three hits reach 3, the miss breaks the run, and the next
// hit stands at 1. Only three more make the 4 in a row.
TEST_F(MissionTriggerTest, AComboGoalAsksForOneComboOfN) {
    Mission("combo", "ACTION", 4);
    Play();
    for (int i = 0; i < 3; ++i) Manager()->Hit(1);
    Frames(1);
    EXPECT_EQ(Progress(), 3);
    Manager()->Miss(1);
    Manager()->Hit(1);
    Frames(1);
    EXPECT_EQ(Progress(), 1);
    for (int i = 0; i < 3; ++i) Manager()->Hit(1);
    Frames(1);
    EXPECT_TRUE(TestGameManager::IsGameOver);
}

// Counted in clock steps: 1 on the first frame, 3 more to reach 4, 1 after the reset, 8 more to
// reach 9 and the last one to reach 10. That is 14 steps, so the clock shows 60 - 14 = 46.
TEST_F(MissionTriggerTest, ATimeGoalCountsMatchSecondsAndRestartsAfterAReset) {
    Mission("time", "TIMER", 10);
    Play();
    Frames(1);
    EXPECT_EQ(Progress(), 1) << "the first clock frame is a match second";
    RunFor(3.0);
    EXPECT_EQ(Progress(), 4);
    // Only a request: the trigger acts on it at its next second, sets the count back, counts that
    // second and clears the flag.
    GameTaskTriggerEventTimer::IsResetProgress = true;
    RunFor(1.0);
    EXPECT_EQ(Progress(), 1) << "reset at the next second, then counted";
    EXPECT_FALSE(GameTaskTriggerEventTimer::IsResetProgress);
    RunFor(8.0);
    EXPECT_EQ(Progress(), 9);
    EXPECT_FALSE(TestGameManager::IsGameOver);
    RunFor(1.0);
    EXPECT_TRUE(TestGameManager::IsGameOver);
    EXPECT_EQ(Manager()->txtTimer->text, "0:46") << "14 seconds in, well before the clock ran out";
}

TEST_F(MissionTriggerTest, WithoutAMissionOrForAnotherGoalNothingCountsAndTheTextIsHidden) {
    Play(MODE_EVENT::matchmaking);
    EXPECT_EQ(Find("CanvasGame/TxtTaskProgress"), nullptr);
    Manager()->Hit(10);
    Frames(2);
    EXPECT_FALSE(DataCenter::playerInfo.playerGameTakData.TaskProgress.has_value());

    // The mode is not examined: a mission in progress counts in any match.
    Mission("enemy", "ACTION", 3);
    Manager()->Hit(10);
    RunFor(2.0);
    EXPECT_EQ(Progress(), 0) << "no trigger counts for another goal";
    // By the end the match has seen three hits of 10, but the progress is 10: only points scored
    // after the goal was set count towards it.
    Mission("score", "COLLECT", 100);
    Manager()->Hit(10);
    Frames(1);
    EXPECT_EQ(Progress(), 10);
}

} // namespace
