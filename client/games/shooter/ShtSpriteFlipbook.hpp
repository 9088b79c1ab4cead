#pragma once
// The frame animation of an enemy, bullet or trap: one entry of a
// ShtAnimationSprite shown on a sprite renderer. Play shows frame 0; each
// time the counted time reaches the entry's speed the counter restarts, the
// current frame shows and the index steps on modulo the frame count.
#include "platform/engine/Object.hpp"

struct ShtAnimationSprite;
struct SpriteArray;
namespace render {
class SpriteRenderer;
}

class ShtSpriteFlipbook {
public:
    /// Entry `state` of `asset` on `renderer`, from frame 0; an absent entry shows nothing new.
    void Play(const ShtAnimationSprite* asset, int state, render::SpriteRenderer* renderer);
    /// Counts `seconds` (game time) and shows the frame that is due.
    void Advance(float seconds);

    int state() const { return _state; }
    int frameIndex() const { return _frameIndex; }

private:
    void Show(int frame) const;

    const SpriteArray* _entry = nullptr;
    engine::Handle<render::SpriteRenderer> _renderer;
    float _time = 0.0f;
    float _speed = 0.0f;
    int _frameIndex = 0;
    int _frameCount = 0;
    int _state = -1;
};
