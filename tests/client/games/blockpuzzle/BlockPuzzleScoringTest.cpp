// Clearing the board and scoring a drop: strikes, chain and combo, missions,
// the clear animation with its stagger and bursts, and the end sequence.
#include <gtest/gtest.h>

#include "client/models/DataCenter.hpp"
#include "client/models/PlayerGameTaskProgress.hpp"
#include "client/models/QuestGoal.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/client/games/blockpuzzle/BlockPuzzleMatchTest.hpp"

namespace testing_support {
namespace {

// The T piece (code 8) lying as drawn: three across and one above the pivot.
class BlockPuzzleScoring : public BlockPuzzleMatchTest {
protected:
    bool Start(MODE_EVENT mode = MODE_EVENT::practice) {
        // The first number of each draw is an index into {8, 0}, not a piece code. Points 0 and 1
        // therefore hold T pieces and point 2 the single, and the tests pick their piece by that
        // order.
        Install(QuietTuning({8, 0}));
        return EnterPuzzle({{0, 1, 0}, {0, 1, 0}, {1, 2, 0}}, mode);
    }
    /// Row 4 and column 4 full but for where the T goes with its pivot on (4, 4).
    static void PrepareCross() {
        // The T covers (4, 3), (4, 4), (4, 5) and (5, 4). The row is therefore left open at
        // columns 3 to 5 and the column at rows 4 and 5, so one drop completes both and nothing is
        // complete before it.
        Fill(4, 0, 2);
        Fill(4, 6, 8);
        for (int row : {0, 1, 2, 3, 6, 7, 8}) Cell(row, 4)->FillBlock("bp_block0");
    }
};

// The drop is worth 4 blocks of 10 plus 2 strikes of 100, which is 240. The cell at (4, 4) belongs
// to both sets but counts as one cell to clear. Chain and combo grow by the number of strikes, not
// by one for each drop.
TEST_F(BlockPuzzleScoring, ARowAndAColumnThroughASharedCellAreTwoStrikesAndTheSharedCellClearsOnce) {
    ASSERT_TRUE(Start());
    PrepareCross();
    DragPivotTo(Piece(0), 4, 4);
    EXPECT_EQ(Settings()->comboStrikeCount(), 2);
    EXPECT_EQ(Settings()->scoreGet(), 4 * 10 + 2 * 100);
    EXPECT_EQ(Points(), 240);
    EXPECT_EQ(Settings()->comboChainCount(), 2);
    EXPECT_EQ(Combo(), 2);
    for (int i = 0; i < 9; ++i) {
        // A cleared cell is free for the game at once, while its art is still animating. The two
        // states are separate, so a piece can be placed there before the animation ends.
        EXPECT_FALSE(Cell(4, i)->isFilled);
        EXPECT_FALSE(Cell(i, 4)->isFilled);
        EXPECT_TRUE(Cell(4, i)->isClearing());
    }
    EXPECT_FALSE(Cell(5, 3)->isClearing()) << "outside the sets";
    EXPECT_TRUE(Cell(5, 4)->isClearing()) << "the T's top block is in column 4";
    // The column clears first: its cell 4 starts at 0.16 s, not at the row's 0.16 s again but once.
    EXPECT_FLOAT_EQ(Cell(4, 4)->delayAnim(), 0.16f);
    // The stagger is 0.04 s for each place in a set, so the ninth cell waits 8 * 0.04 = 0.32 s in
    // the column and in the row alike.
    EXPECT_FLOAT_EQ(Cell(8, 4)->delayAnim(), 0.32f);
    EXPECT_FLOAT_EQ(Cell(4, 8)->delayAnim(), 0.32f);
    // The lists of completed rows and columns must be empty again after the drop, or the next drop
    // would count them once more.
    EXPECT_TRUE(Settings()->verticalIndex().empty() && Settings()->horizontalIndex().empty());
}

TEST_F(BlockPuzzleScoring, ASquareOfNineIsASetOfItsOwn) {
    ASSERT_TRUE(Start());
    // The middle square but its centre.
    for (int row = 3; row <= 5; ++row)
        for (int column = 3; column <= 5; ++column)
            if (row != 4 || column != 4) Cell(row, column)->FillBlock("bp_block0");
    // The single fills the missing centre. Rows 3 to 5 and columns 3 to 5 hold only three cells
    // each, so the square is the one set completed and the score is 10 + 100.
    DragPivotTo(Piece(2), 4, 4);
    EXPECT_EQ(Settings()->comboStrikeCount(), 1);
    EXPECT_EQ(Points(), 10 + 100);
    for (int row = 3; row <= 5; ++row)
        for (int column = 3; column <= 5; ++column) EXPECT_FALSE(Cell(row, column)->isFilled);
    EXPECT_FLOAT_EQ(Cell(5, 5)->delayAnim(), 8 * 0.04f) << "the square's cells in its own order";
}

// The combo is set before the points are added, so a drop that raises the
// jackpot level is itself multiplied.
TEST_F(BlockPuzzleScoring, TheComboIsSetFromTheChainBeforeThePointsAreAdded) {
    Json tuning = QuietTuning({8, 0});
    // A threshold of 2 is just what the two strikes of the cross reach, so this very drop enters
    // the 1.5 level. Adding the points first would count them at the old combo and leave 240
    // instead of 240 * 1.5 = 360.
    tuning["baseGameAttribut"]["jackpotTreshold"] = 2;
    tuning["baseGameAttribut"]["multiplierScore"] = {1.5};
    Install(tuning);
    ASSERT_TRUE(EnterPuzzle({{0, 1, 0}, {0, 1, 0}, {1, 2, 0}}));
    PrepareCross();
    DragPivotTo(Piece(0), 4, 4);
    EXPECT_EQ(Combo(), 2);
    // This value is the drop's score before the multiplier; only the match's points carry the 1.5.
    EXPECT_EQ(Settings()->scoreGet(), 240);
    EXPECT_EQ(Points(), 360) << "240 at the level the combo of 2 reached";
}

TEST_F(BlockPuzzleScoring, TheClearShrinksEachCellAfterItsStaggerThenShowsABurstForSixTenthsOfASecond) {
    ASSERT_TRUE(Start());
    Fill(0, 1, 8);
    // Taken before the drop, so that the later comparison shows that the clear creates no object
    // of its own.
    const int made = Spawner()->objectsCreated();
    DragPivotTo(Piece(2), 0, 0);  // a single completes row 0
    EXPECT_EQ(Settings()->comboStrikeCount(), 1);
    EXPECT_EQ(Points(), 10 + 100);
    // Frames of 1/64 s: cell 8 waits 0.32 s (21 frames), then shrinks for 0.25 s (16 frames).
    Frames(1);
    EXPECT_LT(Cell(0, 0)->art()->localScale.x, 1.0f);
    EXPECT_EQ(Cell(0, 8)->art()->localScale.x, 1.0f);
    EXPECT_LT(Cell(0, 0)->art()->rotationZ(), 0.0f) << "it turns clockwise";
    // Frame 20 lies between two events: cell 0 finished its 16 frames of shrinking, while cell 8
    // starts only at frame 21, because 0.32 s is 20.48 frames.
    Frames(19);
    EXPECT_FALSE(Cell(0, 0)->isClearing());
    EXPECT_TRUE(Cell(0, 0)->holdsBurst());
    EXPECT_EQ(Cell(0, 0)->shownSprite(), "bp_cellEmpty");
    // The art returns to full size together with the empty sprite; otherwise the empty cell would
    // stay shrunk away.
    EXPECT_EQ(Cell(0, 0)->art()->localScale.x, 1.0f);
    EXPECT_EQ(Cell(0, 8)->art()->localScale.x, 1.0f) << "still waiting";
    Frames(1);
    EXPECT_LT(Cell(0, 8)->art()->localScale.x, 1.0f);
    // This is frame 37, about 0.58 s after the drop, just past the 0.32 + 0.25 = 0.57 s that cell
    // 8 needs. The burst of cell 0 began at 0.25 s and lasts until 0.85 s, so all nine are out at
    // this moment.
    Frames(16);
    EXPECT_FALSE(Cell(0, 8)->isClearing());
    EXPECT_TRUE(Cell(0, 8)->holdsBurst());
    EXPECT_EQ(Cell(0, 8)->currentSprite(), "bp_cellEmpty");
    EXPECT_EQ(Spawner()->objectsCreated(), made) << "nine bursts are pooled at start";
    EXPECT_EQ(Spawner()->idleBursts(), 0u);
    // The last burst starts at about 0.58 s and ends near 1.18 s. This run reaches about 1.23 s,
    // when every burst must be back in the pool.
    RunFor(0.65);
    for (int column = 0; column < 9; ++column) EXPECT_FALSE(Cell(0, column)->holdsBurst());
    EXPECT_EQ(Spawner()->idleBursts(), 9u);
}

TEST_F(BlockPuzzleScoring, ACellFilledAgainDuringItsClearStopsItsAnimationWithoutABurst) {
    ASSERT_TRUE(Start());
    Fill(0, 1, 8);
    DragPivotTo(Piece(2), 0, 0);
    Frames(8);  // cell 0 is half way through its shrink
    ASSERT_TRUE(Cell(0, 0)->isClearing());
    // Filling has to cancel the running clear and undo its half-done scale and rotation. If the
    // clear ran on, its end would put the empty sprite over a filled cell.
    Cell(0, 0)->FillBlock("bp_block4");
    EXPECT_FALSE(Cell(0, 0)->isClearing());
    EXPECT_EQ(Cell(0, 0)->art()->localScale.x, 1.0f);
    EXPECT_EQ(Cell(0, 0)->art()->localEulerAngles.z, 0.0f);
    // One second outlasts the longest clear of 0.57 s, so a leftover animation would have changed
    // the sprite by now.
    RunFor(1.0);
    EXPECT_TRUE(Cell(0, 0)->isFilled);
    EXPECT_EQ(Cell(0, 0)->shownSprite(), "bp_block4") << "never shown empty while filled";
    EXPECT_FALSE(Cell(0, 0)->holdsBurst());
}

TEST_F(BlockPuzzleScoring, TheComboFollowsTheChainAndADropWithoutStrikesResetsBoth) {
    ASSERT_TRUE(Start());
    Fill(0, 1, 8);
    DragPivotTo(Piece(2), 0, 0);  // chain 1
    EXPECT_EQ(Combo(), 1);
    // Row 0 was just cleared, so this also fills (0, 4) again, a cell of the set that the first
    // drop completed.
    PrepareCross();
    DragPivotTo(Piece(0), 4, 4);  // two strikes more
    EXPECT_EQ(Settings()->comboChainCount(), 3);
    EXPECT_EQ(Combo(), 3);
    const int before = Points();
    // The T covers (7, 0), (7, 1), (7, 2) and (8, 1) and completes nothing. It earns its 40 block
    // points, but chain and combo fall from 3 to 0.
    DragPivotTo(Piece(1), 7, 1);
    EXPECT_EQ(Settings()->comboStrikeCount(), 0);
    EXPECT_EQ(Settings()->comboChainCount(), 0);
    EXPECT_EQ(Combo(), 0);
    EXPECT_EQ(Points(), before + 4 * 10) << "block points still count";
}

TEST_F(BlockPuzzleScoring, StrikesCountForTheMissionInProgress) {
    PlayerGameTaskProgress progress;
    progress.gameId = kGameId;
    progress.taskId = "t1";
    progress.goal = QuestGoal{"COLLECT", "strike", 5};
    DataCenter::playerInfo.playerGameTakData.TaskProgress = progress;
    ASSERT_TRUE(Start(MODE_EVENT::gameTask));
    PrepareCross();
    DragPivotTo(Piece(0), 4, 4);
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->currentProgress, 2);
    // A drop without strikes breaks the chain but takes nothing from the mission, whose progress
    // adds up strikes over the whole match.
    DragPivotTo(Piece(1), 7, 1);
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->currentProgress, 2);
}

TEST_F(BlockPuzzleScoring, NothingMovesDropsOrScoresDuringTheEndSequence) {
    ASSERT_TRUE(Start());
    Fill(0, 1, 8);
    BlockBehvaiourGroup* single = Piece(2);
    Press(single);
    // Released here, the single would complete row 0 for 110 points. Ending the match between
    // hover and release shows that the release itself checks for the end.
    HoverPivotAt(single, CellPoint(0, 0));
    GameManagerPVP::IsGameOver = true;  // as the clock's last second does
    Release();
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(Cell(0, 0)->isFilled);
    ASSERT_TRUE(RunUntil([] { return !Piece(2)->isReturning(); }, 64));
    EXPECT_FALSE(BlockPuzzleManager::IsAllowMoveBlock) << "the flight back does not re-allow moves";
    Frames(2);
    EXPECT_EQ(Puzzle()->gameState, GAME_STATE::IDDLE) << "the end sequence runs";
    // The single is home again, but a press on another piece must not pick it up either, because
    // moves stay forbidden until the result.
    Press(Piece(0));
    EXPECT_FALSE(Settings()->currentGroup);
    Release();
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(StandInResultScreen::shown.back().score, 0);
}

TEST_F(BlockPuzzleScoring, AWholeMatchRunsToItsResultOnTheClock) {
    Json tuning = QuietTuning({8, 0});
    tuning["baseGameAttribut"]["timeGameDuration"] = 5;
    Install(tuning);
    ASSERT_TRUE(EnterPuzzle({{0, 1, 0}, {0, 1, 0}, {1, 2, 0}}));
    DragPivotTo(Piece(2), 8, 8);
    // The limit of 640 frames is 10 s, room for the 5 s clock and the end sequence. The lone block
    // completes no set, so the result is 10.
    ASSERT_TRUE(RunUntilResult(64 * 10));
    EXPECT_EQ(StandInResultScreen::shown.back().score, 10);
    EXPECT_FALSE(BlockPuzzleManager::IsAllowMoveBlock);
}

} // namespace
} // namespace testing_support
