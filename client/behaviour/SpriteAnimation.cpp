/*
 * Each enable rewinds the book and blanks the sprite; Update then advances on FrameDue, and Finish
 * ends the types that do not loop.
 */
#include "client/behaviour/SpriteAnimation.hpp"

#include "platform/engine/GameObject.hpp"

namespace {
// Long enough that a finished ONCE_KEEP animation never starts again by itself.
constexpr float kKeptPause = 10000.0f;
constexpr int kNoSprite = -1;
} // namespace

void SpriteAnimation::OnEnable() {
    // A clock at zero makes the first Update due at once.
    _crrTime = 0.0f;
    _crrIdx = 0;
    Show(kNoSprite);
}

void SpriteAnimation::Start() { _spriteSize = static_cast<int>(listSprite.size()); }

void SpriteAnimation::Update() {
    if (_spriteSize == 0 || !FrameDue()) return;
    Show(_crrIdx);
    if (animType == ANIMATION_TYPE::LOOP) {
        _crrIdx = (_crrIdx + 1) % _spriteSize;
        return;
    }
    if (++_crrIdx >= _spriteSize) Finish();
}

void SpriteAnimation::Finish() {
    _crrIdx = 0;
    if (animType == ANIMATION_TYPE::ONCE_KEEP) {
        // Replaces the `delay` that FrameDue has just set, which would restart the book.
        _crrTime = kKeptPause;
        Show(kNoSprite);
        return;
    }
    gameObject()->SetActive(false);
    Show(0);
}
