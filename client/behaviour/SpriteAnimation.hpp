#pragma once
// A flip-book on a world sprite: one sprite after another, `delay` seconds of
// unscaled time apart, the first in the first frame after it is enabled. At
// the end ONCE deactivates the object and puts the first sprite back (ready
// for the next enable); ONCE_KEEP leaves the object active with no sprite.
#include "client/behaviour/FlipBook.hpp"
#include "platform/render/SpriteRenderer.hpp"

class SpriteAnimation : public FlipBook<render::SpriteRenderer> {
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Finish();
};
