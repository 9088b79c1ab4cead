#pragma once
// A beam of the beam gun: its trigger is live for 0.1 s after each shot and
// hurts every enemy it meets in that time; it passes through them.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class ShtBulletLaser : public engine::Component {
public:
    static constexpr float kLiveSeconds = 0.1f;

    engine::Handle<physics::Collider2D> thisCollider;
    /// Called with the hit enemy's position (the gun shows a spark there).
    std::function<void(engine::Vector2)> HitAction;

    void Awake() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void ShootProjectile(float angle, engine::Vector2 position, int damage);

    bool live() const;

private:
    void DeactiveThis();
    int _damage = 0;
};
