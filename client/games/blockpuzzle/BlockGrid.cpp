/*
 * Runs the look and state of one board cell. _currentSprite holds the resting look, while hover
 * and preview change just the renderer, so either can be undone. The enabled flag doubles as the
 * sign that a clear is running: ClearBlock turns it on, and Update turns it off after swapping in
 * the empty art and borrowing a burst from the spawner, which a timed call gives back.
 */
#include "client/games/blockpuzzle/BlockGrid.hpp"

#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/games/blockpuzzle/BlockSpawnController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
// Gives shownSprite something lasting to return by reference when there is no renderer.
const std::string kNoSprite;
}

void BlockGrid::Awake() {
    // Binds the name that Invoke and CancelInvoke use in Update.
    DefineInvokable(MTD_ENQUEUE_EXPLODE, [this] { EnqueueExplodeEffect(); });
}

void BlockGrid::Start() {
    thisTransform = transform();
    if (engine::Transform* art = transform()->Find("Art")) {
        _artTransform = art;
        _thisSpriteRenderer = art->gameObject()->GetComponent<render::SpriteRenderer>();
    }
    if (_thisSpriteRenderer) _currentSprite = _thisSpriteRenderer->sprite;
    // The per-frame step is the clear animation only.
    SetEnabled(false);
}

const std::string& BlockGrid::shownSprite() const { return _thisSpriteRenderer ? _thisSpriteRenderer->sprite : kNoSprite; }

void BlockGrid::ShowArt(const std::string& sprite) {
    if (render::SpriteRenderer* renderer = _thisSpriteRenderer.Get()) renderer->sprite = sprite;
}

void BlockGrid::ResetArt() {
    _crrScale = 1.0f;
    _crrRotation = 0.0f;
    if (engine::Transform* art = _artTransform.Get()) {
        art->localScale = {1, 1, 1};
        art->localEulerAngles = {0, 0, 0};
    }
}

void BlockGrid::MarkSprite(bool isEnter) {
    BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    if (isEnter) {
        if (settings) ShowArt(settings->hoverBlock);
        // The mark is set before the evaluation, so this cell already counts as marked there; the
        // hover art goes on earlier so that a preview can replace it.
        isMarked = true;
        if (settings) settings->TryEvaluateAllGrid();
    } else {
        ShowArt(_currentSprite);
        isMarked = false;
    }
}

void BlockGrid::TryMatchSprite(bool isEnter) {
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    if (isEnter && settings) ShowArt(settings->MatchBoardBlock);
    else ShowArt(_currentSprite);
}

void BlockGrid::FillBlock(const std::string& sprite) {
    if (enabled()) {
        // Filled again while its clear still runs: it must not look empty or
        // burst later, so the animation ends here.
        SetEnabled(false);
        ResetArt();
    }
    ShowArt(sprite);
    if (render::SpriteRenderer* renderer = _thisSpriteRenderer.Get()) renderer->color = engine::Color::white();
    // Makes the block's art the resting look, which a later unmark or preview end restores.
    _currentSprite = sprite;
    isFilled = true;
    isMarked = true;
}

void BlockGrid::ClearBlock(float delay) {
    // A cell shared by two sets cleared together keeps the delay of the first call; the second
    // finds it free and returns.
    if (!isFilled) return;
    _delayAnim = delay;
    _crrScale = 1.0f;
    _crrRotation = 0.0f;
    SetEnabled(true);
    if (render::SpriteRenderer* renderer = _thisSpriteRenderer.Get()) renderer->color = engine::Color::white();
    // The cell is free for placement tests at once, although its old art is still shrinking.
    isFilled = false;
    isMarked = false;
}

void BlockGrid::Update() {
    const float delta = engine::Time::deltaTime();
    _delayAnim -= delta;
    // With a delay of 0.1 and frames of 0.04, the third frame brings it to -0.02 and the shrink
    // begins.
    if (_delayAnim > 0.0f) return;
    // At 4 units per second the art is gone after about 0.25 s, having turned some 62.5 degrees.
    _crrScale -= kShrinkSpeed * delta;
    _crrRotation -= kSpinSpeed * delta;
    if (_crrScale > 0.0f) {
        _crrScaleVec = {_crrScale, _crrScale, _crrScale};
        if (engine::Transform* art = _artTransform.Get()) {
            art->localScale = _crrScaleVec;
            art->localEulerAngles = {0, 0, _crrRotation};
        }
        return;
    }
    if (const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get()) {
        ShowArt(settings->defaultBoardBlock);
        _currentSprite = settings->defaultBoardBlock;
    }
    ResetArt();
    if (BlockSpawnController* spawner = BlockSpawnController::instance.Get()) {
        // A burst still held from an earlier clear goes back first.
        if (_explodeEffect) {
            // Cancelled first, or the old timer would take the new burst back too early.
            CancelInvoke(MTD_ENQUEUE_EXPLODE);
            EnqueueExplodeEffect();
        }
        if (engine::Transform* burst = spawner->SpawnExplodeBlockEffect()) {
            burst->SetPosition(transform()->position());
            burst->gameObject()->SetActive(true);
            _explodeEffect = burst;
            Invoke(MTD_ENQUEUE_EXPLODE, kBurstSeconds);
        }
    }
    SetEnabled(false);
}

void BlockGrid::EnqueueExplodeEffect() {
    engine::Transform* burst = _explodeEffect.Get();
    if (!burst) return;
    burst->gameObject()->SetActive(false);
    if (BlockSpawnController* spawner = BlockSpawnController::instance.Get()) spawner->EnqueueExplodeEffect(burst);
    // With the handle empty, a repeated call returns early and cannot pool the same burst twice.
    _explodeEffect.Reset();
}
