#pragma once
// An electric trap: shown (and not shown since its last use), it arms after
// 1 s; the player entering it then gets electricDamage (unscaled) and a stun
// of type 1, and the trap goes back to its queue. It works only on screen.
#include "client/games/shooter/ShtSpriteFlipbook.hpp"
#include "platform/engine/Component.hpp"

namespace render {
class SpriteRenderer;
}

class ShtObstacleElectric : public engine::Component {
public:
    static constexpr float kArmSeconds = 1.0f;

    engine::Handle<engine::GameObject> objExplode, objSign;
    engine::Handle<render::SpriteRenderer> thisSprite;
    /// The picture whose place on screen switches the trap's work on and off.
    engine::Handle<render::SpriteRenderer> screenSprite;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    bool armed() const { return !_onHit; }

private:
    void ActiveThis();

    ShtSpriteFlipbook _anim;
    bool _onHit = true;
    bool _spawnFlag = false;
};
