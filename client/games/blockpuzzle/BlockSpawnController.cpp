/*
 * Keeps the block puzzle's tray supplied from pools. Start sizes the pools from the scene lists
 * and pre-fills them; a deal then takes an idle piece for the drawn template and makes a new one
 * only when no live one is left. Pieces come back through EnqueueBlockGroup, whose count of
 * returns triggers the next deal, and a completed deal ends with the fit test that may end the
 * match. Until Start has run the lengths are zero, so a deal asked for earlier just logs an error.
 */
#include "client/games/blockpuzzle/BlockSpawnController.hpp"

#include "client/games/blockpuzzle/BlockBehvaiourGroup.hpp"
#include "client/games/blockpuzzle/BlockPuzzleManager.hpp"
#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"

void BlockSpawnController::Awake() {
    // The first spawner to wake keeps the shared handle. OnDestroy checks for the same object, so
    // destroying a second one leaves the handle alone.
    if (!instance) instance = this;
    poolParent = transform();
}

void BlockSpawnController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void BlockSpawnController::Start() {
    _rotationBlocks = {0.0f, 90.0f, 180.0f, 270.0f};
    _blockLength = static_cast<int>(_blockGroupList.size());
    _pointLength = static_cast<int>(_spawnBlocksPoint.size());
    _blockColorLength = static_cast<int>(_blockColor.size());
    // Sized before anything can be placed, as SetGroupOnPoint drops an index outside this list.
    groupBlocksOnPoint.assign(static_cast<size_t>(_pointLength), {});
    _blockPool.assign(static_cast<size_t>(_blockLength), {});
    // The counts must exist before the loop below, because CreateGroup raises the one of its
    // template.
    _madeOfTemplate.assign(static_cast<size_t>(_blockLength), 0);
    for (_idx = 0; _idx < _blockLength; ++_idx)
        if (BlockBehvaiourGroup* group = CreateGroup(_idx)) _blockPool[static_cast<size_t>(_idx)].push(group);
    for (_idx = 0; _idx < kBurstsAtStart; ++_idx)
        if (engine::Transform* burst = CreateBurst()) _explodeBlockEffect.push(burst);
}

// Makes a piece without pooling it: Start pushes the result, while a deal puts it straight to use.
// Null when the template yields no piece, and then nothing is counted.
BlockBehvaiourGroup* BlockSpawnController::CreateGroup(int index) {
    engine::GameObject* made = _blockGroupList[static_cast<size_t>(index)].Instantiate(poolParent.Get());
    BlockBehvaiourGroup* group = made ? made->GetComponent<BlockBehvaiourGroup>() : nullptr;
    if (!group) {
        engine::Log::Error("Block puzzle: piece template " + std::to_string(index) + " has no piece");
        return nullptr;
    }
    ++_objectsCreated;
    // Its queue has room for every piece of the template, so its return never allocates.
    PoolQueue<engine::Handle<BlockBehvaiourGroup>>& pool = _blockPool[static_cast<size_t>(index)];
    // Raised before it is used, so the third piece of a template reserves room for 3.
    pool.reserve(static_cast<size_t>(++_madeOfTemplate[static_cast<size_t>(index)]));
    return group;
}

engine::Transform* BlockSpawnController::CreateBurst() {
    engine::GameObject* made = objExplodeBlock.Instantiate(poolParent.Get());
    if (!made) return nullptr;
    ++_objectsCreated;
    _explodeBlockEffect.reserve(static_cast<size_t>(++_burstsMade));
    return made->transform();
}

void BlockSpawnController::SetGroupOnPoint(int pointIndex, BlockBehvaiourGroup* group) {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(groupBlocksOnPoint.size())) return;
    groupBlocksOnPoint[static_cast<size_t>(pointIndex)] = group;
}

void BlockSpawnController::SpawnBlockGroup() {
    // Cleared first, so the returns of the new tray count from zero.
    _dropBlockCounter = 0;
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    const PuzzleBlockDiffParam* level = settings ? settings->currentDifficultParam : nullptr;
    // The tuning's codes were checked against the templates when it was read.
    if (!level || level->blockGroupPatternCode.empty() || _blockLength == 0 || _blockColorLength == 0) {
        engine::Log::Error("Block puzzle: no piece to draw for the tray");
        return;
    }
    const std::vector<int>& codes = level->blockGroupPatternCode;
    for (_idx = 0; _idx < _pointLength; ++_idx) {
        // The upper bound is exclusive, so codes.size() cannot be drawn as an index.
        _randomIdx = codes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(codes.size())))];
        PoolQueue<engine::Handle<BlockBehvaiourGroup>>& pool = _blockPool[static_cast<size_t>(_randomIdx)];
        // A pooled handle may have outlived its piece; such handles are popped and dropped until a
        // live piece turns up or the pool is empty.
        BlockBehvaiourGroup* group = nullptr;
        while (!group && !pool.empty()) group = pool.pop().Get();
        if (!group) group = CreateGroup(_randomIdx);
        if (!group) continue;
        const std::string& art = _blockColor[static_cast<size_t>(engine::Random::Range(0, _blockColorLength))];
        const float rotation = _rotationBlocks[static_cast<size_t>(engine::Random::Range(0, 4))];
        // The template index goes along because EnqueueBlockGroup needs it to find the pool again.
        group->SpawnGroupBlock(_randomIdx, _idx, art, rotation, _spawnBlocksPoint[static_cast<size_t>(_idx)].Get());
    }
    BlockPuzzleManager::IsSpawnBlocksGroup = true;
    CheckingAllDropBlock();
}

void BlockSpawnController::CheckingAllDropBlock() {
    int empty = 0, active = 0;
    for (engine::Handle<BlockBehvaiourGroup>& slot : groupBlocksOnPoint) {
        BlockBehvaiourGroup* group = slot.Get();
        if (!group) {
            ++empty;
            continue;
        }
        group->TryDropBlock();
        if (group->isActiveBlock) ++active;
    }
    // With three points, one empty slot and two pieces that do not fit give 1 < 3 and 0 active, so
    // the match ends. Three empty slots give 3 < 3, which is false, so an empty tray does not end
    // it.
    if (empty < _pointLength && active == 0) GameManagerPVP::IsGameOver = true;
}

void BlockSpawnController::EnqueueBlockGroup(int idxGroup, BlockBehvaiourGroup* blockGroup) {
    if (idxGroup >= 0 && idxGroup < _blockLength && blockGroup) _blockPool[static_cast<size_t>(idxGroup)].push(blockGroup);
    // Counts the return even when the piece was not pooled. With three points the third call
    // reaches 3 and deals again.
    if (++_dropBlockCounter >= _pointLength) SpawnBlockGroup();
}

// Skips bursts that were destroyed while idle. Null only if a new one cannot be made either.
engine::Transform* BlockSpawnController::SpawnExplodeBlockEffect() {
    while (!_explodeBlockEffect.empty())
        if (engine::Transform* burst = _explodeBlockEffect.pop().Get()) return burst;
    return CreateBurst();
}

void BlockSpawnController::EnqueueExplodeEffect(engine::Transform* effect) {
    if (effect) _explodeBlockEffect.push(effect);
}
