#pragma once
// A meteor of the laser boss's rain: its marker shows on the landing point
// while the ball falls toward it at meteorSpeed; on landing the camera
// shakes, the explosion shows and the impact area hurts the player once for
// 0.1 s; 2 s later the meteor is gone. A reused meteor starts afresh (its
// pending hide and impact cancelled); a meteorSpeed of 0 or less hides it at
// once, since it would never land.
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {
class Collider2D;
class Rigidbody2D;
}

class ShtBulletMeteor : public engine::Component {
public:
    static constexpr float kLandSqr = 0.1f;
    static constexpr float kImpactSeconds = 0.1f;
    static constexpr float kHideAfter = 2.0f;

    engine::Handle<engine::GameObject> explode;
    engine::Handle<engine::Transform> meteorBall;
    engine::Handle<physics::Collider2D> thisCollider;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    /// Made once: under the projectile parent.
    void InitialMeteor();
    void SpawnMeteor(engine::Vector2 from, engine::Vector2 to);

    bool landed() const { return _onDes; }
    engine::Vector2 landingPoint() const { return _desPos; }

private:
    void Land();
    void ImpactOff();
    void DeactiveThis();

    engine::Handle<physics::Rigidbody2D> _rbd;
    engine::Vector2 _desPos{};
    bool _onHit = false;
    bool _onDes = false;
};
