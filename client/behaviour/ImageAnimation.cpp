/*
 * Steps through a sprite list whose size is read once, at Start.
 */
#include "client/behaviour/ImageAnimation.hpp"

#include "platform/engine/GameObject.hpp"

void ImageAnimation::Start() {
    _crrTime = delay;
    _crrIdx = 0;
    _spriteSize = static_cast<int>(listSprite.size());
}

void ImageAnimation::Update() {
    if (animType == ANIMATION_TYPE::ONCE_KEEP || _spriteSize == 0 || !FrameDue()) return;
    Show(_crrIdx);
    if (animType == ANIMATION_TYPE::LOOP) {
        _crrIdx = (_crrIdx + 1) % _spriteSize;
        return;
    }
    // With three sprites, the third due frame sets sprite 2 and hides the object in the same call.
    if (++_crrIdx >= _spriteSize) {
        _crrIdx = 0;
        gameObject()->SetActive(false);
    }
}
