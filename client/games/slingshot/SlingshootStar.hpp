#pragma once
// A jackpot star released by a hit boss: thrown up on the passive layer, it
// can be collected 0.3 s later, by the character touching it or a tap, for
// the tuning's points (with the jackpot multiplier); it goes back to its pool
// when collected or when it falls off the field. Nothing is collected once the
// match is over.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {
class Rigidbody2D;
}

class SlingshootStar : public engine::Component {
public:
    static constexpr float kCollectDelay = 0.3f;
    static constexpr float kSpinImpulse = 0.5f;

    // Set in the template.
    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<engine::Transform> thisTransform;

    SlingshootStar();
    /// Released at (x, y).
    void ActiveStar(float x, float y);
    void ChangeLayer();

    void OnEnable() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    engine::Vector2 direction() const { return _direction; }

private:
    void Collect();
    void BackToPool();
    engine::Vector2 _direction{};
};
