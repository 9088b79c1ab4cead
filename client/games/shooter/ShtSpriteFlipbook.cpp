/*
 * Plays one animation entry by counting time and writing the due frame's key into the sprite
 * renderer. Play resets all the state that Advance then moves on, so calling it again restarts the
 * animation.
 */
#include "client/games/shooter/ShtSpriteFlipbook.hpp"

#include "client/assets/ShtAnimationSprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

void ShtSpriteFlipbook::Play(const ShtAnimationSprite* asset, int state, render::SpriteRenderer* renderer) {
    _entry = asset ? asset->State(state) : nullptr;
    _renderer = renderer;
    _state = state;
    _time = 0.0f;
    _frameIndex = 0;
    _frameCount = _entry ? _entry->FrameCount() : 0;
    _speed = _entry ? _entry->speed : 0.0f;
    Show(0);
}

// One call shows at most one frame, and time beyond the speed is dropped. With three frames the
// shows run 0 (from Play), 0, 1, 2, 0.
void ShtSpriteFlipbook::Advance(float seconds) {
    if (_frameCount <= 0) return;
    _time += seconds;
    if (_time < _speed) return;
    _time = 0.0f;
    Show(_frameIndex);
    _frameIndex = (_frameIndex + 1) % _frameCount;
}

void ShtSpriteFlipbook::Show(int frame) const {
    render::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer || !_entry || _frameCount <= 0) return;
    const std::string& key = _entry->Frame(frame).key;
    // Same key: no copy, so a steady animation never allocates.
    if (renderer->sprite != key) renderer->sprite = key;
}
