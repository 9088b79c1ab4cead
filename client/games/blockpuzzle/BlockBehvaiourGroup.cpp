/*
 * Carries a piece from the tray to the board and back. TryDropBlock sets isActiveBlock, without
 * which the piece ignores the pointer. A press claims settings->currentGroup, and drag and release
 * act only for the piece that holds the claim. A release either fills the covered cells and
 * returns the piece to the spawner, or starts EnumMoveBack, which holds the shared
 * IsAllowMoveBlock off during the flight so that no piece can be picked up.
 */
#include "client/games/blockpuzzle/BlockBehvaiourGroup.hpp"

#include "client/games/blockpuzzle/BlockBehvaiour.hpp"
#include "client/games/blockpuzzle/BlockGrid.hpp"
#include "client/games/blockpuzzle/BlockPuzzleManager.hpp"
#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/games/blockpuzzle/BlockSpawnController.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/PauseManager.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/EventData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

namespace {
void PlayClip(const audio::AudioClipPtr& clip) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX3(clip);
}
} // namespace

void BlockBehvaiourGroup::SpawnGroupBlock(int groupIndex, int pointIndex, const std::string& blockSprite, float rotate,
                                          engine::Transform* parent) {
    // Children are collected once, as the piece comes back here each time it is taken from the
    // pool.
    if (!_initialised) {
        _initialised = true;
        _thisTransform = transform();
        _mirrorTransform = transform()->Find("mirrorBlocks");
        _realBlocksTransform = transform()->Find("realBlocks");
        if (engine::Transform* real = _realBlocksTransform.Get()) {
            _blocksCount = real->childCount();
            // The resting offset has to be read before a press lifts the blocks; OnPointerUp
            // restores it.
            _defaultPositionRealBlocks = real->localPosition;
            for (_idx = 0; _idx < _blocksCount; ++_idx) {
                _realBlocks.emplace_back(real->GetChild(_idx)->gameObject()->GetComponent<BlockBehvaiour>());
                // A missing mirror is still stored as null, and IsCanDropBlock then reports no
                // fit.
                engine::Transform* mirror = _mirrorTransform ? _mirrorTransform->GetChild(_idx) : nullptr;
                _mirrorBlocks.emplace_back(mirror);
            }
        }
    }
    // Blocks get the same angle as the piece so that each can turn its art back upright.
    for (engine::Handle<BlockBehvaiour>& block : _realBlocks)
        if (BlockBehvaiour* b = block.Get()) b->InitialSprite(blockSprite, rotate);
    _thisTransform->SetParent(parent, false);
    // Local zero is the tray point itself, the same spot EnumMoveBack flies to.
    _thisTransform->localPosition = {0, 0, 0};
    _thisTransform->localEulerAngles = {0, 0, rotate};
    _groupIndex = groupIndex;
    _pointIndex = pointIndex;
    if (BlockSpawnController* spawner = BlockSpawnController::instance.Get()) spawner->SetGroupOnPoint(pointIndex, this);
    gameObject()->SetActive(true);
}

bool BlockBehvaiourGroup::CanHandle() const {
    return isActiveBlock && BlockPuzzleManager::IsAllowMoveBlock && !PauseManager::isPaused;
}

void BlockBehvaiourGroup::MoveToPointer(const engine::PointerEventData& eventData) {
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    engine::Camera* cam = settings ? settings->theCamera.Get() : nullptr;
    if (!cam) return;
    const engine::Vector3 world = cam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.0f});
    _pos = {world.x, world.y};
    // Only x and y follow the pointer; z is held at 0 whatever depth the camera conversion
    // returns.
    _thisTransform->SetPosition({_pos.x, _pos.y, 0.0f});
}

void BlockBehvaiourGroup::OnPointerDown(engine::PointerEventData& eventData) {
    BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    if (!settings || !CanHandle() || GameManagerPVP::IsGameOver) return;
    // The piece goes under the pointer first, because the lift below is measured from where the
    // blocks then stand.
    MoveToPointer(eventData);
    if (engine::Transform* real = _realBlocksTransform.Get()) {
        const engine::Vector3 at = real->position();
        // Blocks at world y -3 go to -1.75. The lift is set once per press: drags move the parent,
        // and the blocks keep their offset from it. Being a world position, it points up whatever
        // the piece's quarter-turn.
        _pivotPositionBlocks = {at.x, at.y + kLift, 0.0f};
        real->localScale = {1, 1, 1};
        real->SetPosition(_pivotPositionBlocks);
    }
    settings->currentGroup = this;
    PlayClip(settings->clipPickup);
}

void BlockBehvaiourGroup::OnDrag(engine::PointerEventData& eventData) {
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    if (!settings || !CanHandle() || settings->currentGroup.Get() != this) return;
    MoveToPointer(eventData);
}

void BlockBehvaiourGroup::OnPointerUp(engine::PointerEventData&) {
    BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    // CanHandle is not used here because it also refuses during a pause, and a piece held when the
    // pause begins must still fly home.
    if (!settings || !isActiveBlock || !BlockPuzzleManager::IsAllowMoveBlock || settings->currentGroup.Get() != this) return;
    BlockSpawnController* spawner = BlockSpawnController::instance.Get();
    // Nothing drops or scores once the match is over, nor under the pause panel.
    if (IsAllBlockMatch() && spawner && !GameManagerPVP::IsGameOver && !PauseManager::isPaused) {
        PlayClip(settings->clipDrop);
        for (engine::Handle<BlockBehvaiour>& block : _realBlocks)
            if (BlockBehvaiour* b = block.Get()) b->DropBlockEvent();
        // Saved before the piece is moved to the pool and its blocks are put back at their resting
        // offset, so it is the place where the player saw the drop.
        const engine::Vector3 at = _realBlocksTransform ? _realBlocksTransform->position() : _thisTransform->position();
        _thisTransform->SetParent(spawner->poolParent.Get(), true);
        // The blocks have forgotten their cells by now, so hiding them leaves the new fill alone.
        gameObject()->SetActive(false);
        // Empties the tray point before the spawner checks the pieces, so this one is no longer
        // registered there.
        spawner->SetGroupOnPoint(_pointIndex, nullptr);
        // Evaluation comes after the fill, so the cells just taken already count as filled.
        settings->TryEvaluateAllGrid();
        settings->EvaulateAllGrid(_blocksCount, {at.x, at.y});
        spawner->CheckingAllDropBlock();
        spawner->EnqueueBlockGroup(_groupIndex, this);
    } else {
        PlayClip(settings->clipSkip);
        StartCoroutine(EnumMoveBack());
    }
    // Runs for a drop and a miss alike, so a pooled piece is back at its resting offset and tray
    // scale before its next spawn.
    if (engine::Transform* real = _realBlocksTransform.Get()) {
        real->localPosition = _defaultPositionRealBlocks;
        real->localScale = settings->Vector06;
    }
    settings->currentGroup.Reset();
}

bool BlockBehvaiourGroup::IsAllBlockMatch() const {
    // One missing block handle is enough to refuse the drop, so a piece never lands in part.
    for (const engine::Handle<BlockBehvaiour>& block : _realBlocks)
        if (const BlockBehvaiour* b = block.Get(); !b || b->IsNotAvailableBlockGrid()) return false;
    return true;
}

void BlockBehvaiourGroup::TryDropBlock() {
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    engine::Transform* mirror = _mirrorTransform.Get();
    if (settings && mirror) {
        // The squares hold every cell: each is tried as the anchor of the pivot.
        for (const BlockGridInArray& square : settings->squareBlocks) {
            for (const engine::Handle<BlockGrid>& cell : square.blocks) {
                const BlockGrid* grid = cell.Get();
                if (!grid) continue;
                // Moving the mirror carries all probes along, already turned with the piece, while
                // the visible blocks stay put. With probes at 0 and 1 cell to the right, an anchor
                // in the last column leaves the second probe without a cell, and the search goes
                // on.
                mirror->SetPosition(grid->transform()->position());
                // The first fit settles it; where the piece could go besides that does not matter.
                if (IsCanDropBlock()) {
                    SetAlphaColor(false);
                    return;
                }
            }
        }
    }
    // Also reached when the settings or the mirror are missing: such a piece is faded and cannot
    // be picked up.
    SetAlphaColor(true);
}

bool BlockBehvaiourGroup::IsCanDropBlock() {
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    if (!settings) return false;
    // Each probe point must lie on a cell that is not filled.
    for (const engine::Handle<engine::Transform>& probe : _mirrorBlocks) {
        const engine::Transform* point = probe.Get();
        if (!point) return false;
        const engine::Vector3 at = point->position();
        const BlockGrid* grid = settings->GridAt({at.x, at.y});
        if (!grid || grid->isFilled) return false;
    }
    return true;
}

void BlockBehvaiourGroup::SetAlphaColor(bool isTransparent) {
    // Fading and the right to be picked up change together, so a faded piece does not react to a
    // press.
    isActiveBlock = !isTransparent;
    for (engine::Handle<BlockBehvaiour>& block : _realBlocks)
        if (BlockBehvaiour* b = block.Get()) b->SetAlphaColor(isTransparent);
}

void BlockBehvaiourGroup::SetMatchBlockSprite(bool onMatch) {
    for (engine::Handle<BlockBehvaiour>& block : _realBlocks)
        if (BlockBehvaiour* b = block.Get()) b->SetMatchSprite(onMatch);
}

void BlockBehvaiourGroup::SetCollidersEnabled(bool enabled) {
    for (engine::Handle<BlockBehvaiour>& block : _realBlocks)
        if (BlockBehvaiour* b = block.Get(); b && b->thisCollider) b->thisCollider->SetEnabled(enabled);
}

engine::Routine BlockBehvaiourGroup::EnumMoveBack() {
    _returning = true;
    // Colliders are off during the flight so that blocks passing over the board do not take or
    // mark cells.
    SetCollidersEnabled(false);
    BlockPuzzleManager::IsAllowMoveBlock = false;
    const engine::Vector3 home{0, 0, 0};
    // MoveTowards stops at the target instead of passing it. From a distance of 2.3 the steps
    // leave 1.8, 1.3, 0.8, 0.3 and 0, so the flight takes five frames.
    while (engine::Vector3::Distance(_thisTransform->localPosition, home) > kReturnNear) {
        // A fixed step per frame, whatever the frame's length.
        _thisTransform->localPosition = engine::Vector3::MoveTowards(_thisTransform->localPosition, home, kReturnStep);
        co_await engine::NextFrame();
    }
    // Once the match is over no piece moves again.
    if (!GameManagerPVP::IsGameOver) BlockPuzzleManager::IsAllowMoveBlock = true;
    // Covers a flight that ends, or begins, within kReturnNear but not exactly on the point.
    _thisTransform->localPosition = home;
    SetCollidersEnabled(true);
    _returning = false;
}
