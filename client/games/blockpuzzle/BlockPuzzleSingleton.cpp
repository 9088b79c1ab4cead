/*
 * Holds the tuning and the board's sets, and turns a dropped piece into cleared sets and points.
 * While a piece is dragged, TryEvaluateAllGrid records the indices of complete sets and shows them
 * as a preview, and ResetMatchGrid takes both back. On a drop, EvaulateAllGrid consumes the
 * recorded indices: it does not search the board itself, so a reset between the two would leave it
 * nothing to clear. The three index lists are the state these steps share.
 */
#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/games/blockpuzzle/BlockBehvaiourGroup.hpp"
#include "client/games/blockpuzzle/BlockGrid.hpp"
#include "client/games/blockpuzzle/BlockPuzzleDefaultTuning.hpp"
#include "client/games/blockpuzzle/BlockSpawnController.hpp"
#include "client/games/blockpuzzle/PuzzleBlockGameAttributJson.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

namespace {
constexpr int kLevels = 6;

// Capacity for every set is enough for good, as CollectComplete stores an index once at most and
// clear() keeps the memory.
void Reserve(std::vector<int>& found, const std::vector<BlockGridInArray>& sets) {
    found.clear();
    found.reserve(sets.size());
}
} // namespace

void BlockPuzzleSingleton::Awake() {
    if (!Instance) Instance = this;
    GameSingletonManager::Awake();
    _triggerTask = GetComponent<GameTaskTriggerEvent>();
}

// Only the registered object clears the handle, so the end of a second one leaves the first in
// place.
void BlockPuzzleSingleton::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void BlockPuzzleSingleton::Start() {
    // Room for every set, so the preview never allocates in play.
    Reserve(_verticalIndex, verticalBlocks);
    Reserve(_horizontalIndex, horizontalBlocks);
    Reserve(_squareIndex, squareBlocks);
    _comboChainCount = 0;
    _comboStrikeCount = 0;
    if (!_triggerTask) _triggerTask = GetComponent<GameTaskTriggerEvent>();
    // The squares together hold each cell once, so walking them gives one probe per cell. The
    // bounds are taken here once and would go stale if the board moved later.
    _gridProbes.clear();
    for (const BlockGridInArray& square : squareBlocks)
        for (const engine::Handle<BlockGrid>& cell : square.blocks)
            if (BlockGrid* grid = cell.Get())
                if (auto* collider = grid->GetComponent<physics::Collider2D>())
                    _gridProbes.push_back({cell, collider, collider->bounds()});
    theCamera = engine::Camera::main();
    if (theCamera) theCameraTransform = theCamera->transform();
    const BlockSpawnController* spawner = BlockSpawnController::instance.Get();
    // Without a spawner the template count is 0: every code is then dropped and no level can be
    // refilled.
    puzzleAttribut = LoadTuning(TemporaryData::eventPropertyOnScore.eventStructure.gameID, spawner ? spawner->templateCount() : 0);
    GameSingletonManager::Start();
}

// Reads the record, then repairs each level's codes in place. With 12 templates, codes {3, 12, -1}
// become {3}, while {12} becomes empty and is refilled with 0 to 11.
PuzzleBlockGameAttribut BlockPuzzleSingleton::LoadTuning(const std::string& gameId, int templateCount) {
    static const Json kNoEntry = Json::object();
    const auto entry = DataCenter::gameDatabase.find(gameId);
    const Json& gameEntry = entry != DataCenter::gameDatabase.end() ? entry->second : kNoEntry;
    // With exceptions off, malformed text gives a discarded value instead of throwing.
    const Json defaultEntry = Json::parse(BlockPuzzleDefaultTuningText(), nullptr, false);

    PuzzleBlockGameAttribut tuning;
    ReadGameTuning(gameEntry, "puzzleBlockAttribut", defaultEntry, tuning);  // logs a refused record itself
    if (tuning.difficultLevelParam.size() < kLevels && !tuning.difficultLevelParam.empty())
        engine::Log::Warning(fmt::format("Block puzzle: difficultLevelParam has {} of {} levels; the last one serves the rest",
                                         tuning.difficultLevelParam.size(), kLevels));

    // Gathers the bad codes of all levels for a single warning; a code that is wrong in two levels
    // is listed twice.
    std::vector<int> dropped;
    for (PuzzleBlockDiffParam& level : tuning.difficultLevelParam) {
        std::vector<int>& codes = level.blockGroupPatternCode;
        for (int code : codes)
            if (code < 0 || code >= templateCount) dropped.push_back(code);
        std::erase_if(codes, [templateCount](int code) { return code < 0 || code >= templateCount; });
        if (codes.empty())
            for (int code = 0; code < templateCount; ++code) codes.push_back(code);
    }
    if (!dropped.empty())
        engine::Log::Warning(fmt::format("Block puzzle: pattern codes {} name no piece template (there are {}); they are dropped",
                                         dropped, templateCount));
    return tuning;
}

// The cached bounds reject most cells cheaply before the live collider is asked. A cell's collider
// reaches only 0.05 from its centre while centres lie 0.5 apart, so a point between cells gives
// null.
BlockGrid* BlockPuzzleSingleton::GridAt(engine::Vector2 point) const {
    for (const GridProbe& probe : _gridProbes) {
        if (!probe.bounds.Contains(point)) continue;
        const physics::Collider2D* collider = probe.collider.Get();
        if (!collider || !collider->isActiveAndEnabled() || !((1 << collider->gameObject()->layer) & gridLayer)) continue;
        if (collider->OverlapPoint(point)) return probe.grid.Get();
    }
    return nullptr;
}

// The result points into puzzleAttribut, so replacing or resizing its level list requires calling
// this again. Without a difficulty manager level 0 is used.
void BlockPuzzleSingleton::OnChangeDifficult() {
    const int level = difficultManager ? difficultManager->CurrentDifficultLevel() : 0;
    currentDifficultParam = GetLevelParam(puzzleAttribut.difficultLevelParam, level);
}

// Reads puzzleAttribut, so the tuned values are there only once Start has loaded them.
void BlockPuzzleSingleton::InitialGameScorePVP() {
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(puzzleAttribut.baseGameAttribut);
}

// Adds to `found` and never removes: a set that is no longer complete stays listed until
// ResetMatchGrid. The search keeps repeated calls from listing a set twice, which would count it
// as two strikes.
void BlockPuzzleSingleton::CollectComplete(std::vector<BlockGridInArray>& sets, std::vector<int>& found) {
    for (size_t i = 0; i < sets.size(); ++i) {
        if (!sets[i].IsAllBlockFilledOrMarked()) continue;
        sets[i].MatchAllBlock(true);
        const int index = static_cast<int>(i);
        if (std::find(found.begin(), found.end(), index) == found.end()) found.push_back(index);
    }
}

void BlockPuzzleSingleton::TryEvaluateAllGrid() {
    CollectComplete(verticalBlocks, _verticalIndex);
    CollectComplete(horizontalBlocks, _horizontalIndex);
    CollectComplete(squareBlocks, _squareIndex);
    const bool any = !_verticalIndex.empty() || !_horizontalIndex.empty() || !_squareIndex.empty();
    if (any)
        if (BlockBehvaiourGroup* group = currentGroup.Get()) group->SetMatchBlockSprite(true);
}

// The lists are emptied only after use, since they alone say which sets are in preview.
void BlockPuzzleSingleton::ResetMatchGrid() {
    for (int i : _verticalIndex) verticalBlocks[static_cast<size_t>(i)].MatchAllBlock(false);
    for (int i : _horizontalIndex) horizontalBlocks[static_cast<size_t>(i)].MatchAllBlock(false);
    for (int i : _squareIndex) squareBlocks[static_cast<size_t>(i)].MatchAllBlock(false);
    _verticalIndex.clear();
    _horizontalIndex.clear();
    _squareIndex.clear();
    if (BlockBehvaiourGroup* group = currentGroup.Get()) group->SetMatchBlockSprite(false);
}

// Returns the number of sets, not of cells, so crossing sets each count as a strike.
int BlockPuzzleSingleton::ClearSets(std::vector<BlockGridInArray>& sets, const std::vector<int>& found) {
    for (int i : found) sets[static_cast<size_t>(i)].ClearAllBlocks();
    return static_cast<int>(found.size());
}

void BlockPuzzleSingleton::EvaulateAllGrid(int blocksCount, engine::Vector2 pos) {
    _comboStrikeCount = 0;
    // A cell in two sets is cleared by the first; both sets count.
    _comboStrikeCount += ClearSets(verticalBlocks, _verticalIndex);
    _comboStrikeCount += ClearSets(horizontalBlocks, _horizontalIndex);
    _comboStrikeCount += ClearSets(squareBlocks, _squareIndex);
    // Emptied before the game-over return, so that no set is carried into a later evaluation.
    _verticalIndex.clear();
    _horizontalIndex.clear();
    _squareIndex.clear();
    // After the end nothing scores.
    if (GameManagerPVP::IsGameOver) return;

    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    if (_comboStrikeCount == 0) {
        if (score) score->BreakJackpotCombo();
        _comboChainCount = 0;
    } else {
        // The chain grows by sets, not by drops: after a chain of 1, a drop that completes a row
        // and a column makes it 3. A drop that completes nothing sets it back to 0. The total is
        // passed on, hence SET.
        _comboChainCount += _comboStrikeCount;
        if (score) score->IncreaseCombo(_comboChainCount, CHANGE_TYPE::SET);
        if (GameTaskTriggerEvent* trigger = _triggerTask.Get()) trigger->TriggerGoal(_comboStrikeCount);
    }
    // The blocks score even when no set is complete: a piece of 4 with 2 sets earns 4 times the
    // block value plus 2 times the strike value.
    _scoreGet = blocksCount * puzzleAttribut.scoreIncreaseMiniBlock + _comboStrikeCount * puzzleAttribut.scoreIncreaseStrikeBlock;
    if (score) score->IncreaseScore(_scoreGet, pos);
}
