#pragma once
// A spike floor: while the player stands on it during play it hurts by
// spikeDamage (unscaled) once every spikeAttSpeed seconds. It works only on
// screen.
#include "client/games/shooter/ShtSpriteFlipbook.hpp"
#include "platform/engine/Component.hpp"

namespace render {
class SpriteRenderer;
}

class ShtObstacleSpike : public engine::Component {
public:
    engine::Handle<render::SpriteRenderer> thisSprite;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay2D(physics::Collider2D* other) override;

    bool waiting() const { return _onHit; }

private:
    ShtSpriteFlipbook _anim;
    bool _onHit = false;
};
