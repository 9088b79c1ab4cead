/*
 * Drives a real block-puzzle match from a test: it installs a tuning, scripts the first pieces,
 * waits until moves are allowed, then plays through pointer events like a player's finger. The
 * tuning must be in the game database before EnterPuzzle, and a press must come before any move or
 * release. The last finger position is kept between calls so that a release happens where the
 * finger was. Board and score helpers look the live objects up on every call, so they follow the
 * match as it changes.
 */
#include "tests/client/games/blockpuzzle/BlockPuzzleMatchTest.hpp"

#include <nlohmann/json.hpp>

#include "client/games/blockpuzzle/BlockPuzzleDefaultTuning.hpp"
#include "client/games/blockpuzzle/BlockPuzzleGame.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/ui/EventSystem.hpp"

namespace testing_support {

namespace {
// Tests think in world units while the event system takes screen points, so every finger position
// passes through the main camera here.
engine::Vector2 ToScreen(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {s.x, s.y};
}
} // namespace

BlockPuzzleMatchTest::BlockPuzzleMatchTest() {
    RegisterBlockPuzzleGame();
    // A fixed seed makes the draws that are not scripted repeat from run to run. The default
    // tuning installed next serves tests that bring none of their own.
    engine::Random::InitState(23);
    Install(DefaultTuning());
}

Json BlockPuzzleMatchTest::DefaultTuning() { return Json::parse(BlockPuzzleDefaultTuningText())["puzzleBlockAttribut"]; }

void BlockPuzzleMatchTest::Install(const Json& puzzleBlockAttribut) {
    Json entry = {{"sceneName", kBlockPuzzleScene}, {"gameName", "Block Puzzle"}, {"isPortraitScreen", true}};
    entry["puzzleBlockAttribut"] = puzzleBlockAttribut;
    // Overwrites the whole entry, so a later Install leaves nothing of an earlier tuning behind.
    DataCenter::gameDatabase[kGameId] = entry;
}

Json BlockPuzzleMatchTest::QuietTuning(std::initializer_list<int> codes) {
    Json t = DefaultTuning();
    // The long match and the high limits keep the match's end, the difficulty steps and the
    // jackpot out of the way of a short test.
    t["baseGameAttribut"]["timeGameDuration"] = 600;
    t["baseGameAttribut"]["difficultTimerMin"] = 10000;
    t["baseGameAttribut"]["difficultTimerMax"] = 10000;
    t["baseGameAttribut"]["jackpotRequire"] = 1000;
    t["baseGameAttribut"]["jackpotTreshold"] = 1000;
    t["difficultLevelParam"] = Json::array();
    // All six levels get the same codes, so the pieces do not depend on the level reached. The
    // explicit vector keeps a single code an array: {1} becomes [1].
    for (int level = 0; level < 6; ++level) t["difficultLevelParam"].push_back({{"blockGroupPatternCode", Json(std::vector<int>(codes))}});
    return t;
}

void BlockPuzzleMatchTest::ScriptTray(std::initializer_list<TrayDraw> tray) {
    // Each piece uses up three scripted draws in this order: code, art, turn. Any other draw in
    // between would shift the values for every piece after it.
    for (const TrayDraw& d : tray) engine::Random::Script({static_cast<double>(d.code), static_cast<double>(d.art), static_cast<double>(d.turn)});
}

bool BlockPuzzleMatchTest::EnterPuzzle(std::initializer_list<TrayDraw> firstTray, MODE_EVENT mode) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    if (!EnterMatch(mode, "DUEL", true, kBlockPuzzleScene)) return false;
    TemporaryData::eventPropertyOnScore.gameName = "Block Puzzle";
    // The difficulty stepper draws its first delay once the score display is in.
    if (!RunUntil([] { return GameScoreManagerPVP::Instance && Settings() && Settings()->difficultManager &&
                              Settings()->difficultManager->timerDelay() > 0.0f; },
                  600))
        return false;
    // Scripted only now, after the stepper has taken its delay, because that draw would otherwise
    // swallow the first piece's code.
    ScriptTray(firstTray);
    return RunUntil([] { return Puzzle() && Puzzle()->gameState == GAME_STATE::ON_GAME && BlockPuzzleManager::IsAllowMoveBlock; }, 1000);
}

BlockPuzzleManager* BlockPuzzleMatchTest::Puzzle() { return engine::GameObject::FindObjectOfType<BlockPuzzleManager>(); }

BlockBehvaiourGroup* BlockPuzzleMatchTest::Piece(int point) {
    // Null means either no spawner yet or an empty tray slot; a point outside the tray throws from
    // at().
    return Spawner() ? Spawner()->groupBlocksOnPoint.at(static_cast<size_t>(point)).Get() : nullptr;
}

BlockGrid* BlockPuzzleMatchTest::Cell(int row, int column) {
    // Needs the match's settings to exist, so it is for use after EnterPuzzle has succeeded. A row
    // or column off the board throws.
    return Settings()->horizontalBlocks.at(static_cast<size_t>(row)).blocks.at(static_cast<size_t>(column)).Get();
}

engine::Vector2 BlockPuzzleMatchTest::CellPoint(int row, int column) {
    const engine::Vector3 at = Cell(row, column)->transform()->position();
    return {at.x, at.y};
}

void BlockPuzzleMatchTest::Fill(int row, int fromColumn, int toColumn, const std::string& sprite) {
    // Both ends are included: columns 0 to 6 fill seven cells. The cells are filled directly,
    // without dragging a piece.
    for (int column = fromColumn; column <= toColumn; ++column) Cell(row, column)->FillBlock(sprite);
}

// -1 stands for no score display, which keeps it apart from a real score of 0.
int BlockPuzzleMatchTest::Points() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : -1; }

int BlockPuzzleMatchTest::Combo() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->ComboCounter.Get() : -1; }

int BlockPuzzleMatchTest::Played(const std::string& clip) {
    return audio::AudioRecorder::Count(audio::AudioOperation::Play, clip) +
           audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, clip);
}

void BlockPuzzleMatchTest::Press(engine::Vector2 world) {
    finger_ = world;
    // Press makes sure an event system exists; the move and the release use the current one
    // unchecked.
    ui::EventSystem::EnsureCurrent()->PointerDown(kFinger, ToScreen(world));
}

void BlockPuzzleMatchTest::Press(BlockBehvaiourGroup* piece) {
    const engine::Vector3 at = piece->transform()->position();
    Press(engine::Vector2{at.x, at.y});
}

void BlockPuzzleMatchTest::MoveFinger(engine::Vector2 world) {
    finger_ = world;
    ui::EventSystem::current()->PointerMove(kFinger, ToScreen(world));
}

void BlockPuzzleMatchTest::HoverPivotAt(BlockBehvaiourGroup* piece, engine::Vector2 world) {
    // The lifted blocks keep their offset from the finger.
    const engine::Vector3 pivot = piece->realBlocksTransform()->position();
    const engine::Vector3 at = piece->transform()->position();
    // Measured anew on every call. With the blocks 0.15 left of and 1.25 above the finger, the
    // offset is (-0.15, 1.25), so the finger must go 0.15 right of and 1.25 below the target for
    // the pivot to land on it.
    const engine::Vector2 offset{pivot.x - at.x, pivot.y - at.y};
    // Two moves: the first passes the drag threshold, the second lands.
    MoveFinger(world - offset + engine::Vector2{0.3f, 0.3f});
    MoveFinger(world - offset);
    Frames(4);  // physics steps: the enter, then the stays
}

void BlockPuzzleMatchTest::Release() { ui::EventSystem::current()->PointerUp(kFinger, ToScreen(finger_)); }

void BlockPuzzleMatchTest::DragPivotTo(BlockBehvaiourGroup* piece, int row, int column) {
    // The press has to come first: it lifts the blocks, and the hover measures its offset from
    // that lifted position.
    Press(piece);
    HoverPivotAt(piece, CellPoint(row, column));
    Release();
}

} // namespace testing_support
