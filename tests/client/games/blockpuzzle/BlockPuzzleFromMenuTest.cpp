// The road a player takes: signed in on the local backend, the block-puzzle
// event's tier paid from the menu, and the match played on the title's tuning.
#include <gtest/gtest.h>

#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/client/games/blockpuzzle/BlockPuzzleMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using BlockPuzzleFromMenu = BlockPuzzleMatchTest;

TEST_F(BlockPuzzleFromMenu, TheDemoEventOpensTheBlockPuzzleOnTheTitlesTuning) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(PayFirstTierFromMenu("game_blockpuzzle"));

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Puzzle() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_blockpuzzle");
    ASSERT_TRUE(RunUntil([] { return Puzzle()->gameState == GAME_STATE::ON_GAME && BlockPuzzleManager::IsAllowMoveBlock; }, 64 * 20));
    EXPECT_FALSE(log.Contains("default tuning"));
    EXPECT_FALSE(log.Contains("pattern codes"));
    EXPECT_EQ(Settings()->puzzleAttribut.difficultLevelParam.size(), 6u);
    DragPivotTo(Piece(0), 4, 4);
    EXPECT_GT(Points(), 0) << "the first piece dropped in the middle of the empty board";
    ASSERT_TRUE(RunUntilResult(64 * 70));
}

} // namespace
} // namespace testing_support
