#pragma once
// Whole block-puzzle matches on the match harness. The tuning is the shipped
// default unless a test changes it before entering. A tray's draws can be
// scripted: per tray point the pattern code's index in the level's list, the
// art and the quarter-turn (0 to 3). The finger is driven by hand (down, move,
// frames, up) so that the physics steps between moves report the cells.
#include <initializer_list>
#include <string>

#include "client/games/blockpuzzle/BlockBehvaiourGroup.hpp"
#include "client/games/blockpuzzle/BlockGrid.hpp"
#include "client/games/blockpuzzle/BlockPuzzleManager.hpp"
#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/games/blockpuzzle/BlockSpawnController.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/ui/EventSystem.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace testing_support {

/// One tray point's draws.
struct TrayDraw {
    int code = 0;  // index into the level's pattern list
    int art = 0;
    int turn = 0;  // quarter-turns
};

class BlockPuzzleMatchTest : public MatchTest {
public:
    static constexpr const char* kGameId = "game_blockpuzzle";
    static constexpr int kFinger = ui::EventSystem::kScriptedPointerId;  // frames leave it down

    BlockPuzzleMatchTest();

    static Json DefaultTuning();
    /// The game entry's "puzzleBlockAttribut" (a test may put anything there).
    static void Install(const Json& puzzleBlockAttribut);
    /// A long match whose level never changes, no multiplier, every level drawing from `codes`.
    static Json QuietTuning(std::initializer_list<int> codes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    /// Enters the scene (practice unless told) with the first tray's draws
    /// scripted; true once the tray has slid in and pieces may move.
    bool EnterPuzzle(std::initializer_list<TrayDraw> firstTray = {}, MODE_EVENT mode = MODE_EVENT::practice);
    /// Queues a tray's draws for the next SpawnBlockGroup.
    static void ScriptTray(std::initializer_list<TrayDraw> tray);

    static BlockPuzzleManager* Puzzle();
    static BlockPuzzleSingleton* Settings() { return BlockPuzzleSingleton::Instance.Get(); }
    static BlockSpawnController* Spawner() { return BlockSpawnController::instance.Get(); }
    static BlockBehvaiourGroup* Piece(int point);
    /// The cell at `row` (from the bottom) and `column` (from the left).
    static BlockGrid* Cell(int row, int column);
    static engine::Vector2 CellPoint(int row, int column);
    /// Fills the cells as drops would, without scoring.
    static void Fill(int row, int fromColumn, int toColumn, const std::string& sprite = "bp_block0");
    static int Points();
    static int Combo();
    static int Played(const std::string& clip);

    // The finger, in world units.
    void Press(BlockBehvaiourGroup* piece);
    void Press(engine::Vector2 world);
    /// Moves the finger so that the dragged piece's pivot block lies over
    /// `world`, then lets the physics report the cells.
    void HoverPivotAt(BlockBehvaiourGroup* piece, engine::Vector2 world);
    void MoveFinger(engine::Vector2 world);
    void Release();
    /// Press, hover over the cell and release: a whole drag.
    void DragPivotTo(BlockBehvaiourGroup* piece, int row, int column);

private:
    engine::Vector2 finger_{};
};

} // namespace testing_support
