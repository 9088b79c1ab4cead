// Pieces under the finger: the lift, hover marks and shrinking, the
// completion preview, the drop or the flight back.
#include <gtest/gtest.h>

#include "client/games/blockpuzzle/BlockBehvaiour.hpp"
#include "client/games/blockpuzzle/BlockScaler.hpp"
#include "client/match/PauseManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/blockpuzzle/BlockPuzzleMatchTest.hpp"

namespace testing_support {
namespace {

/// A tray of dominoes lying across (their blocks on the pivot's cell and the one to its right).
class BlockPuzzleDrag : public BlockPuzzleMatchTest {
protected:
    // The tuning goes in before the match is entered, so the match is built on it. The single
    // pattern code makes every draw a domino, and the art draw of 3 is why the tests expect
    // bp_block3.
    bool Start() {
        Install(QuietTuning({1}));
        return EnterPuzzle({{0, 3, 0}, {0, 3, 0}, {0, 3, 0}});
    }
    // Looks at the listed cells alone; what other cells show is left to Marked() or to further
    // checks.
    static bool ShowsOnly(const std::string& sprite, std::initializer_list<std::pair<int, int>> cells) {
        for (auto [row, column] : cells)
            if (Cell(row, column)->shownSprite() != sprite) return false;
        return true;
    }
    // Counts hover marks over the whole 9 by 9 board, leaving out filled cells, so a stray mark
    // outside the expected cells also shows up in the number.
    static int Marked() {
        int marked = 0;
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 9; ++column) marked += Cell(row, column)->isMarked && !Cell(row, column)->isFilled;
        return marked;
    }
};

TEST_F(BlockPuzzleDrag, APressLiftsTheBlocksAtFullSizeAboveTheFingerAndPlaysThePickUp) {
    ASSERT_TRUE(Start());
    BlockBehvaiourGroup* piece = Piece(1);
    const engine::Vector3 home = piece->transform()->position();
    Press(piece);
    EXPECT_EQ(Settings()->currentGroup.Get(), piece);
    EXPECT_EQ(Played("sfx_puzzlePickup"), 1);
    EXPECT_FLOAT_EQ(piece->realBlocksTransform()->localScale.x, 1.0f);
    const engine::Vector3 pivot = piece->realBlocksTransform()->position();
    // The domino is centred on its point in the tray (its pivot 0.15 to the left at scale 0.6).
    EXPECT_NEAR(pivot.x, home.x - 0.15f, 1e-4f);
    // The lift is 1.25 units straight up from the finger. Sideways the pivot keeps its offset from
    // the tray even though the blocks have grown to full size.
    EXPECT_NEAR(pivot.y, home.y + 1.25f, 1e-4f);
    // The first move gets past the drag threshold; the second is the one whose position is
    // checked. The piece's own transform sits exactly at the finger, and only the blocks are
    // lifted.
    MoveFinger({0.5f, 0.0f});
    MoveFinger({0.6f, 0.1f});
    EXPECT_NEAR(piece->transform()->position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(piece->transform()->position().y, 0.1f, 1e-4f);
}

TEST_F(BlockPuzzleDrag, CellsAreMarkedAndBlocksShrinkOnlyWhileTheWholePieceFits) {
    ASSERT_TRUE(Start());
    BlockBehvaiourGroup* piece = Piece(0);
    Press(piece);
    HoverPivotAt(piece, CellPoint(3, 3));
    EXPECT_TRUE(ShowsOnly("bp_cellHover", {{3, 3}, {3, 4}}));
    EXPECT_TRUE(Cell(3, 3)->isMarked && Cell(3, 4)->isMarked);
    EXPECT_EQ(Marked(), 2);
    // Each block remembers the cell under it, in the order of the piece's blocks: the pivot's
    // block first, then the one to its right.
    EXPECT_EQ(piece->realBlocks()[0]->currentGrid(), Cell(3, 3));
    EXPECT_EQ(piece->realBlocks()[1]->currentGrid(), Cell(3, 4));
    for (const auto& block : piece->realBlocks()) EXPECT_EQ(block->scaler()->state(), BUTTON_STATE::DOWN);
    // The shrink runs over several frames, so the scale is read only after it has had time to
    // finish.
    Frames(16);
    EXPECT_FLOAT_EQ(piece->realBlocks()[0]->scaler()->currentScale(), BlockScaler::kSmall);

    // One block past the right edge: the piece does not fit, nothing is marked.
    HoverPivotAt(piece, CellPoint(3, 8));
    EXPECT_TRUE(ShowsOnly("bp_cellEmpty", {{3, 3}, {3, 4}, {3, 8}}));
    EXPECT_EQ(Marked(), 0);
    // A block keeps track of its cell even when the piece as a whole does not fit. Marks depend on
    // all blocks, currentGrid on just the one.
    EXPECT_EQ(piece->realBlocks()[0]->currentGrid(), Cell(3, 8));
    EXPECT_EQ(piece->realBlocks()[1]->currentGrid(), nullptr);
    for (const auto& block : piece->realBlocks()) EXPECT_EQ(block->scaler()->state(), BUTTON_STATE::UP);
    Release();
}

TEST_F(BlockPuzzleDrag, AHoverThatWouldCompleteARowPreviewsItOnTheCellsAndThePieceUntilABlockLeaves) {
    ASSERT_TRUE(Start());
    // Columns 0 to 6 are filled, leaving exactly the two cells a domino covers, so a hover at
    // column 7 completes the row.
    Fill(2, 0, 6);
    BlockBehvaiourGroup* piece = Piece(0);
    Press(piece);
    HoverPivotAt(piece, CellPoint(2, 7));
    // All nine cells take the preview art, the seven filled ones as well as the two under the
    // piece.
    for (int column = 0; column < 9; ++column) EXPECT_EQ(Cell(2, column)->shownSprite(), "bp_cellMatch") << column;
    EXPECT_EQ(Settings()->horizontalIndex(), std::vector<int>{2});
    EXPECT_TRUE(Settings()->verticalIndex().empty());
    for (const auto& block : piece->realBlocks()) EXPECT_EQ(block->spriteRenderer()->sprite, "bp_cellMatch");

    // One column further right the second block is off the board, so the row is no longer complete
    // and the preview has to be undone.
    HoverPivotAt(piece, CellPoint(2, 8));
    // Filled cells must get their own art back, while the two open cells return to empty. Mixing
    // these up would leave the board looking different from its real state.
    for (int column = 0; column < 7; ++column) EXPECT_EQ(Cell(2, column)->shownSprite(), "bp_block0") << column;
    EXPECT_EQ(Cell(2, 7)->shownSprite(), "bp_cellEmpty");
    EXPECT_EQ(Cell(2, 8)->shownSprite(), "bp_cellEmpty");
    EXPECT_TRUE(Settings()->horizontalIndex().empty());
    for (const auto& block : piece->realBlocks()) EXPECT_EQ(block->spriteRenderer()->sprite, "bp_block3");
    Release();
}

TEST_F(BlockPuzzleDrag, ADropFillsTheCellsWithThePiecesArtAndSendsThePieceBackToItsPool) {
    ASSERT_TRUE(Start());
    BlockBehvaiourGroup* piece = Piece(2);
    DragPivotTo(piece, 5, 5);
    EXPECT_EQ(Played("sfx_puzzleDrop"), 1);
    EXPECT_TRUE(Cell(5, 5)->isFilled && Cell(5, 6)->isFilled);
    EXPECT_EQ(Cell(5, 5)->shownSprite(), "bp_block3");
    EXPECT_EQ(Cell(5, 6)->currentSprite(), "bp_block3");
    // From here on the checks cover what the pool needs: the piece is hidden, reparented, back at
    // tray scale and holds no cells, so its next use starts fresh.
    EXPECT_FALSE(piece->gameObject()->activeSelf());
    EXPECT_EQ(piece->transform()->parent(), Spawner()->poolParent.Get());
    // The tray slot is emptied as well, so it no longer refers to a piece that now belongs to the
    // pool.
    EXPECT_EQ(Piece(2), nullptr);
    EXPECT_FALSE(Settings()->currentGroup);
    EXPECT_FLOAT_EQ(piece->realBlocksTransform()->localScale.x, 0.6f);
    for (const auto& block : piece->realBlocks()) EXPECT_EQ(block->currentGrid(), nullptr);
    // Two blocks at 10 points each. No line was completed, so the combo stays at 0.
    EXPECT_EQ(Points(), 2 * 10);
    EXPECT_EQ(Combo(), 0);
}

// Off the board, over a filled cell: the piece flies back and nothing drops.
TEST_F(BlockPuzzleDrag, AReleaseWhereThePieceDoesNotFitSendsItBackWithMovesLockedMeanwhile) {
    ASSERT_TRUE(Start());
    Fill(5, 5, 5);
    // Both targets fail on the second block: from (5,4) it lands on the filled cell (5,5), and
    // from (0,8) it is past the right edge.
    for (std::pair<int, int> target : {std::pair{5, 4}, std::pair{0, 8}}) {
        SCOPED_TRACE(target.second);
        BlockBehvaiourGroup* piece = Piece(0);
        // The recorder's count runs on through both rounds, so the new sound is measured against
        // the count before the drag.
        const int skips = Played("sfx_puzzleSkip");
        DragPivotTo(piece, target.first, target.second);
        EXPECT_EQ(Played("sfx_puzzleSkip"), skips + 1);
        EXPECT_EQ(Played("sfx_puzzleDrop"), 0);
        EXPECT_TRUE(piece->isReturning());
        EXPECT_FALSE(BlockPuzzleManager::IsAllowMoveBlock);
        // The colliders are off during the flight and must be on again after it, or the piece
        // could not be picked up in the second round.
        for (const auto& block : piece->realBlocks()) EXPECT_FALSE(block->thisCollider->enabled());
        Press(Piece(1));
        EXPECT_FALSE(Settings()->currentGroup) << "no piece is picked up during the flight";
        Release();
        ASSERT_TRUE(RunUntil([piece] { return !piece->isReturning(); }, 64));
        EXPECT_TRUE(BlockPuzzleManager::IsAllowMoveBlock);
        // Home is the zero local position under the tray point, so this holds wherever that point
        // lies in the world.
        EXPECT_EQ(piece->transform()->localPosition, (engine::Vector3{0, 0, 0}));
        for (const auto& block : piece->realBlocks()) {
            EXPECT_TRUE(block->thisCollider->enabled());
            EXPECT_EQ(block->currentGrid(), nullptr) << "no block in the tray keeps a board cell";
        }
        EXPECT_EQ(Marked(), 0);
        EXPECT_FALSE(Cell(5, 4)->isFilled);
        EXPECT_EQ(Points(), 0);
    }
}

TEST_F(BlockPuzzleDrag, TheFlightBackFromTwoUnitsTakesFourFramesWhateverTheFrameRate) {
    ASSERT_TRUE(Start());
    // The same numbers are expected at 1/64 s and 1/20 s, so the flight advances by frame and not
    // by elapsed time.
    for (double frame : {1.0 / 64.0, 1.0 / 20.0}) {
        SCOPED_TRACE(frame);
        BlockBehvaiourGroup* piece = Piece(0);
        const engine::Vector3 home = piece->transform()->position();
        Press(piece);
        MoveFinger({home.x + 1.0f, home.y});
        MoveFinger({home.x + 2.0f, home.y});
        Release();
        // The release itself already takes half a unit off, from 2.0 to 1.5, before any frame has
        // run.
        EXPECT_NEAR(piece->transform()->localPosition.x, 1.5f, 1e-4f) << "the first step at once";
        // Three frames later the flight must still be on, and the fourth ends it. The qualified
        // call picks the base fixture's Frames, which accepts a frame length.
        ClientTest::Frames(3, frame);
        EXPECT_TRUE(piece->isReturning());
        ClientTest::Frames(1, frame);
        EXPECT_FALSE(piece->isReturning());
        EXPECT_TRUE(BlockPuzzleManager::IsAllowMoveBlock);
    }
}

TEST_F(BlockPuzzleDrag, AHiddenPieceLeavesItsCells) {
    ASSERT_TRUE(Start());
    BlockBehvaiourGroup* piece = Piece(0);
    Press(piece);
    HoverPivotAt(piece, CellPoint(6, 1));
    ASSERT_EQ(Marked(), 2);
    // Hidden in mid-drag, with the finger still down: the marks have to go without a release, or
    // the board would keep them for a piece that is no longer there.
    piece->gameObject()->SetActive(false);
    EXPECT_EQ(Marked(), 0);
    for (const auto& block : piece->realBlocks()) EXPECT_EQ(block->currentGrid(), nullptr);
    EXPECT_TRUE(ShowsOnly("bp_cellEmpty", {{6, 1}, {6, 2}}));
}

TEST_F(BlockPuzzleDrag, AScalerLeftShrunkIgnoresTheNextShrinkUntilItHasBeenAskedToGrow) {
    ASSERT_TRUE(Start());
    BlockScaler* scaler = Piece(0)->realBlocks()[0]->scaler();
    scaler->DoScale(BUTTON_STATE::DOWN);
    Frames(20);
    // The scale goes back to 1 but the state stays DOWN, so the next DOWN counts as already done:
    // the scaler stays disabled and the size stays at 1.
    scaler->ResetScale();
    EXPECT_EQ(scaler->state(), BUTTON_STATE::DOWN) << "a reset keeps the state";
    scaler->DoScale(BUTTON_STATE::DOWN);
    EXPECT_FALSE(scaler->enabled());
    EXPECT_EQ(scaler->transform()->localScale.x, 1.0f);
    // A change of state starts from the far end of the range whatever the present size: growing
    // begins at kSmall although the block is at 1, and the shrink after it begins at 1.
    scaler->DoScale(BUTTON_STATE::UP);
    EXPECT_TRUE(scaler->enabled());
    EXPECT_FLOAT_EQ(scaler->currentScale(), BlockScaler::kSmall);
    scaler->DoScale(BUTTON_STATE::DOWN);
    EXPECT_FLOAT_EQ(scaler->currentScale(), 1.0f);
}

TEST_F(BlockPuzzleDrag, UnderThePausePanelNoPieceIsPickedUp) {
    ASSERT_TRUE(Start());
    Puzzle()->BtnAction_pauseGame();
    // The pause is not in force at once, so pressing earlier could still pick up the piece.
    ASSERT_TRUE(RunUntil([] { return PauseManager::isPaused; }, 64));
    Press(Piece(0));
    EXPECT_FALSE(Settings()->currentGroup);
    Release();
}

} // namespace
} // namespace testing_support
