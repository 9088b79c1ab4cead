/*
 * Ties one block of a piece to the board cell it covers. Trigger contact stores the cell in
 * _crrGrid, and the block keeps it until it drops, leaves that cell or is disabled. Once the whole
 * group has free cells, each contact marks the block's cell; leaving takes the mark off again.
 * InitialSprite has to run before the look can change, because it fetches the renderer and scaler.
 */
#include "client/games/blockpuzzle/BlockBehvaiour.hpp"

#include "client/games/blockpuzzle/BlockBehvaiourGroup.hpp"
#include "client/games/blockpuzzle/BlockGrid.hpp"
#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/games/blockpuzzle/BlockScaler.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

BlockGrid* BlockBehvaiour::currentGrid() const { return _crrGrid.Get(); }
BlockScaler* BlockBehvaiour::scaler() const { return _blockScaler.Get(); }
render::SpriteRenderer* BlockBehvaiour::spriteRenderer() const { return _spriteRenderer.Get(); }

void BlockBehvaiour::Awake() {
    thisCollider = GetComponent<physics::Collider2D>();
    _group = GetComponentInParent<BlockBehvaiourGroup>();
}

void BlockBehvaiour::InitialSprite(const std::string& sprite, float rotationZ) {
    // The child lookups run on the first call alone; later spawns of the same piece reuse the
    // handles.
    if (!_thisTransform) {
        _thisTransform = transform();
        _blockScaler = GetComponentInChildren<BlockScaler>(true);
        _spriteRenderer = GetComponentInChildren<render::SpriteRenderer>(true);
    }
    // Cancels the turn SpawnGroupBlock gives the piece: with a rotation of 90 the block gets -90,
    // so its art ends at 0.
    _thisTransform->localEulerAngles = {0, 0, -rotationZ};
    if (render::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->sprite = sprite;
    _thisSprite = sprite;
    if (BlockScaler* scaler = _blockScaler.Get()) scaler->ResetScale();
}

void BlockBehvaiour::SetAlphaColor(bool isTransparent) {
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    render::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!settings || !renderer) return;
    renderer->color = isTransparent ? settings->transparanWhite : settings->whiteColor;
}

bool BlockBehvaiour::IsNotAvailableBlockGrid() const {
    const BlockGrid* grid = _crrGrid.Get();
    return !grid || grid->isFilled;
}

void BlockBehvaiour::DropBlockEvent() {
    if (BlockGrid* grid = _crrGrid.Get()) grid->FillBlock(_thisSprite);
    // Forgetting the cell here keeps OnDisable, which follows when the piece is hidden, from
    // unmarking the cell just filled.
    _crrGrid.Reset();
}

void BlockBehvaiour::SetMatchSprite(bool onMatch) {
    render::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (onMatch) {
        if (const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get(); settings && renderer)
            renderer->sprite = settings->MatchBoardBlock;
        return;
    }
    if (renderer) renderer->sprite = _thisSprite;
    if (BlockScaler* scaler = _blockScaler.Get(); scaler && scaler->state() != BUTTON_STATE::UP) scaler->DoScale(BUTTON_STATE::UP);
}

void BlockBehvaiour::OnTriggerStay2D(physics::Collider2D* other) {
    if (!other || !other->CompareTag(CONSTANT_VARIABLE::TAG_BOX)) return;
    // The first cell touched wins: while it is held, contact with a neighbour changes nothing.
    if (!_crrGrid) _crrGrid = other->GetComponent<BlockGrid>();
    BlockGrid* grid = _crrGrid.Get();
    BlockBehvaiourGroup* group = _group.Get();
    // Tested on every contact step, since the first block to touch the board must wait for the
    // last one to get its cell.
    if (!grid || !group || !group->IsAllBlockMatch()) return;
    grid->MarkSprite(true);
    if (BlockScaler* scaler = _blockScaler.Get(); scaler && scaler->state() != BUTTON_STATE::DOWN)
        scaler->DoScale(BUTTON_STATE::DOWN);
}

void BlockBehvaiour::OnTriggerExit2D(physics::Collider2D* other) {
    // Only the cell the block counts as covering matters.
    if (!other || !_crrGrid || other->GetComponent<BlockGrid>() != _crrGrid.Get()) return;
    LeaveGrid();
}

void BlockBehvaiour::OnDisable() {
    // Hidden with its piece: the physics layer tells an inactive object
    // nothing, so the block leaves its cell here.
    if (_crrGrid) LeaveGrid();
}

void BlockBehvaiour::LeaveGrid() {
    // Unmark before the reset, while the handle still leads to the cell.
    if (BlockGrid* grid = _crrGrid.Get()) grid->MarkSprite(false);
    _crrGrid.Reset();
    if (BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get()) settings->ResetMatchGrid();
}
