// The tray: what it draws, how it slides in, its refill and the no-fit end.
#include <gtest/gtest.h>

#include <cmath>

#include "client/games/blockpuzzle/BlockBehvaiour.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/blockpuzzle/BlockPuzzleMatchTest.hpp"

namespace testing_support {
namespace {

using BlockPuzzleTray = BlockPuzzleMatchTest;

// Brings an angle into the range from 0 to 360. fmod keeps the sign of its argument, hence the
// added full turn: -90 becomes 270, and -450 becomes -90 and then 270.
float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

/// At its tray point (the physics write-back leaves a rounding error).
bool AtHome(const BlockBehvaiourGroup* piece) {
    // The position is local to the tray point, so zero means home wherever the tray itself stands,
    // even during its slide-in.
    return engine::Vector3::Distance(piece->transform()->localPosition, {0, 0, 0}) < 1e-5f;
}

/// Fills the centre cell of every square: no square of nine fits anywhere.
void FillSquareCentres() {
    // The filled cells are those in rows 1, 4 and 7 at columns 1, 4 and 7. Any three neighbouring
    // rows contain one of these rows, and any three columns one of these columns, so each 3 by 3
    // placement meets a filled cell. Smaller pieces still find room, and no set is completed.
    for (int row = 1; row < 9; row += 3)
        for (int column = 1; column < 9; column += 3) BlockPuzzleMatchTest::Cell(row, column)->FillBlock("bp_block1");
}

TEST_F(BlockPuzzleTray, EachPointDrawsACodeFromTheLevelsListWithOneArtAndAQuarterTurnItsArtUpright) {
    // Code 1 is listed twice: index 1 and 2 both draw it.
    Install(QuietTuning({6, 1, 1}));
    // Each point takes an index, an art and a turn: {2, 4, 3} gives the third entry of the list,
    // which is code 1, with bp_block4 turned by 270 degrees.
    ASSERT_TRUE(EnterPuzzle({{0, 2, 1}, {1, 0, 2}, {2, 4, 3}}));
    // Nothing may be left of the script, or the next tray would start with draws meant for this
    // one.
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 0u);
    const int expectedCode[] = {6, 1, 1};
    const char* expectedArt[] = {"bp_block2", "bp_block0", "bp_block4"};
    const float expectedTurn[] = {90.0f, 180.0f, 270.0f};
    for (int point = 0; point < 3; ++point) {
        SCOPED_TRACE(point);
        BlockBehvaiourGroup* piece = Piece(point);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->groupIndex(), expectedCode[point]);
        EXPECT_EQ(piece->pointIndex(), point);
        EXPECT_TRUE(piece->isActiveBlock);
        EXPECT_NEAR(Turn(piece->transform()->rotationZ()), expectedTurn[point], 1e-3f);
        EXPECT_TRUE(AtHome(piece));
        EXPECT_FLOAT_EQ(piece->realBlocksTransform()->localScale.x, 0.6f);
        for (const auto& block : piece->realBlocks()) {
            EXPECT_EQ(block->sprite(), expectedArt[point]);
            EXPECT_EQ(block->spriteRenderer()->sprite, expectedArt[point]);
            // The piece is turned, but the art of each block has to be turned back. A rounding
            // error just below zero comes out of Turn near 360, so both ends of the range count as
            // upright.
            const float upright = Turn(block->spriteRenderer()->transform()->rotationZ());
            EXPECT_TRUE(upright < 1e-3f || upright > 360.0f - 1e-3f) << upright;
        }
    }
    // Points 1 and 2 share a template but must hold two objects, or moving one piece would move
    // the other.
    EXPECT_NE(Piece(1), Piece(2));
    // One piece per template at start plus the nine bursts; the second domino was made on demand.
    EXPECT_EQ(Spawner()->objectsCreated(), 12 + 9 + 1);
}

TEST_F(BlockPuzzleTray, AListOfOneCodeMakesEveryTrayOfThatTemplate) {
    Install(QuietTuning({2}));
    ASSERT_TRUE(EnterPuzzle());
    for (int tray = 0; tray < 2; ++tray) {
        for (int point = 0; point < 3; ++point) EXPECT_EQ(Piece(point)->groupIndex(), 2);
        for (int point = 0; point < 3; ++point) {
            BlockBehvaiourGroup* piece = Piece(point);
            // A line of three through the centre of a square of its own, upright or across.
            const int square = 3 * tray + point;
            // Six pieces go to six different squares, so none blocks another whatever turn was
            // drawn. Tray 1, point 2 is square 5, whose centre is row 4, column 7.
            const int before = Points();
            DragPivotTo(piece, 3 * (square / 3) + 1, 3 * (square % 3) + 1);
            // Three blocks give 30 points. Three lines that all lie across complete a row and add
            // a strike, so the check allows more than 30.
            ASSERT_GE(Points(), before + 30) << "dropped: tray " << tray << ", point " << point;
        }
        // The next round may only start once the slide-in is over, because presses are ignored
        // until then.
        ASSERT_TRUE(RunUntil([] { return BlockPuzzleManager::IsAllowMoveBlock && !BlockPuzzleManager::IsSpawnBlocksGroup; }, 100));
    }
}

TEST_F(BlockPuzzleTray, TheLastDropBringsANewTrayThatSlidesInWhileTheClockAndTheLevelStandStill) {
    Install(QuietTuning({0}));
    ASSERT_TRUE(EnterPuzzle());
    DragPivotTo(Piece(0), 0, 0);
    DragPivotTo(Piece(1), 0, 2);
    // The counter holds the pieces dropped from the present tray. The third drop refills the tray
    // and sets it back to 0 within the same call, before any frame runs.
    EXPECT_EQ(Spawner()->dropBlockCounter(), 2);
    EXPECT_TRUE(AtHome(Piece(2)));
    Frames(30);  // the clock moves on meanwhile
    // Clock and level timer are read just before the drop that refills the tray, so any time
    // counted during the slide-in would show in the comparison at the end.
    const auto clock = Puzzle()->gameTimer();
    const float level = Settings()->difficultManager->timerDelay();
    DragPivotTo(Piece(2), 0, 4);
    EXPECT_EQ(Spawner()->dropBlockCounter(), 0) << "refilled at once";
    for (int point = 0; point < 3; ++point) ASSERT_NE(Piece(point), nullptr);
    EXPECT_TRUE(BlockPuzzleManager::IsSpawnBlocksGroup);

    Frames(1);
    EXPECT_EQ(Puzzle()->gameState, GAME_STATE::WAIT);
    EXPECT_FALSE(BlockPuzzleManager::IsAllowMoveBlock);
    const engine::Transform* tray = Puzzle()->blockSelectContainer.Get();
    EXPECT_EQ(tray->localPosition.x, 6.0f) << "it starts 6 to the right";
    Frames(1);
    // The first moving frame covers 11/64 of the 6 units, which leaves about 4.97.
    EXPECT_NEAR(tray->localPosition.x, 6.0f * (1.0f - 11.0f / 64.0f), 1e-4f);
    // No piece moves during the slide-in.
    Press(Piece(0));
    EXPECT_FALSE(Settings()->currentGroup);
    Release();
    ASSERT_TRUE(RunUntil([] { return Puzzle()->gameState == GAME_STATE::ON_GAME; }, 100));
    EXPECT_EQ(tray->localPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(BlockPuzzleManager::IsAllowMoveBlock);
    EXPECT_FALSE(BlockPuzzleManager::IsSpawnBlocksGroup);
    EXPECT_EQ(Puzzle()->gameTimer().Seconds(), clock.Seconds()) << "the clock stood still for the 0.6 s";
    EXPECT_EQ(Settings()->difficultManager->timerDelay(), level);
}

TEST_F(BlockPuzzleTray, ANewTrayInWhichNothingFitsEndsTheMatchBeforeItsSlideIn) {
    Install(QuietTuning({0}));
    ASSERT_TRUE(EnterPuzzle());
    // Done after entering, so the three singles of the first tray still fit and only the coming
    // squares of nine do not.
    FillSquareCentres();
    DragPivotTo(Piece(0), 0, 0);
    DragPivotTo(Piece(1), 0, 2);
    // The current level points into this record, so the change reaches the very next draw. The
    // list holds one code, which makes all three new pieces template 11 without a script.
    Settings()->puzzleAttribut.difficultLevelParam[0].blockGroupPatternCode = {11};  // squares of nine next
    DragPivotTo(Piece(2), 0, 4);
    // No frame has run since the release: the fit test belongs to the drop itself.
    EXPECT_TRUE(GameManagerPVP::IsGameOver) << "the new tray is tested before it slides in";
    for (int point = 0; point < 3; ++point) {
        EXPECT_FALSE(Piece(point)->isActiveBlock);
        EXPECT_FLOAT_EQ(Piece(point)->realBlocks()[0]->spriteRenderer()->color.a, 100.0f / 255.0f);
    }
    Frames(1);
    EXPECT_EQ(Puzzle()->gameState, GAME_STATE::GAME_OVER) << "through GAME_OVER as the clock's end";
    // A slide-in would have put the tray at x = 6 on this first frame, as it does for a tray that
    // can be played.
    EXPECT_EQ(Puzzle()->blockSelectContainer->localPosition.x, 0.0f) << "no slide-in";
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(StandInResultScreen::shown.back().score, Points());
}

class BlockPuzzleNoFit : public BlockPuzzleMatchTest {
protected:
    /// A single and two squares of nine; only the single fits, until row 1 is cleared.
    bool Start() {
        Install(QuietTuning({0, 11}));
        if (!EnterPuzzle({{0, 0, 0}, {1, 1, 0}, {1, 2, 0}})) return false;
        FillSquareCentres();
        // With the centres at columns 1, 4 and 7 this leaves only column 0 of row 1 open, so a
        // single there completes the row.
        for (int column : {2, 3, 5, 6, 8}) Cell(1, column)->FillBlock("bp_block1");
        // The cells were filled by hand and not by a drop, so the fit test has to be called here;
        // otherwise the squares would still count as playable.
        Spawner()->CheckingAllDropBlock();
        return true;
    }
};

TEST_F(BlockPuzzleNoFit, AFadedPieceIgnoresTouchesUntilALaterTestFindsRoom) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(GameManagerPVP::IsGameOver) << "one piece still fits";
    EXPECT_TRUE(Piece(0)->isActiveBlock);
    BlockBehvaiourGroup* square = Piece(1);
    EXPECT_FALSE(square->isActiveBlock);
    Press(square);
    EXPECT_FALSE(Settings()->currentGroup);
    EXPECT_FLOAT_EQ(square->realBlocksTransform()->localScale.x, 0.6f) << "not lifted";
    HoverPivotAt(square, CellPoint(4, 4));
    Release();
    EXPECT_TRUE(AtHome(square)) << "not dragged";

    // Clearing row 1 also removes its three centres. A 3 by 3 piece then fits in rows 0 to 2, and
    // the test that follows the drop wakes the faded pieces although the clear is still animating.
    DragPivotTo(Piece(0), 1, 0);  // completes row 1: rows 0 to 2 are free now
    EXPECT_EQ(Settings()->comboStrikeCount(), 1);
    EXPECT_FALSE(GameManagerPVP::IsGameOver);
    EXPECT_TRUE(square->isActiveBlock);
    EXPECT_FLOAT_EQ(square->realBlocks()[0]->spriteRenderer()->color.a, 1.0f);
    Press(square);
    EXPECT_EQ(Settings()->currentGroup.Get(), square);
    Release();
}

TEST_F(BlockPuzzleNoFit, WhenTheLastPieceThatFitsIsDroppedAndTheRestStillFitNowhereTheMatchEnds) {
    ASSERT_TRUE(Start());
    // The single goes to row 0 and leaves the gap in row 1 open, so no set clears and no room
    // appears for the squares.
    DragPivotTo(Piece(0), 0, 0);
    EXPECT_EQ(Settings()->comboStrikeCount(), 0);
    EXPECT_TRUE(GameManagerPVP::IsGameOver);
    // Two pieces are still in the tray, so it is not refilled. The match ends because none of
    // those left can be placed, not because the tray is empty.
    EXPECT_EQ(Spawner()->dropBlockCounter(), 1) << "no new tray";
    ASSERT_TRUE(RunUntilResult());
}

} // namespace
} // namespace testing_support
