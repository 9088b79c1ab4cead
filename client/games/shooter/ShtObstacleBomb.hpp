#pragma once
// A TNT barrel: shown, it arms after 2 s (its warning sign meanwhile); a new
// touch by the player, "tapGame_baju", "tapGame_emak" or "tag_nampan" then
// sets it off. For 0.2 s its blast hurts the player and every enemy that
// enters it by tntDamage (unscaled), with a white flash and a shake; 2 s
// later the burnt barrel goes back to its queue.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace render {
class SpriteRenderer;
}

class ShtObstacleBomb : public engine::Component {
public:
    static constexpr float kArmSeconds = 2.0f;
    static constexpr float kBlastSeconds = 0.2f;
    static constexpr float kBurnSeconds = 2.0f;

    engine::Handle<engine::GameObject> objExplode, objSign;
    engine::Handle<physics::Collider2D> stayCollider, explodeCollider;
    engine::Handle<render::SpriteRenderer> thisSprite;

    /// Also moves the blast effect under the projectile parent.
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    bool armed() const { return !_onHit; }
    bool waiting() const { return _stayMode; }

private:
    void ActiveThis();
    engine::Routine Blast();

    bool _stayMode = true;
    bool _onHit = true;
};
