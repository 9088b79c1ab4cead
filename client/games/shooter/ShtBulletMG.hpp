#pragma once
// A machine-gun or shotgun bullet: flies straight along its angle and is
// gone after 15 units. Each shot sets its course and lifetime afresh and
// cancels a pending hide, so a reused bullet still in flight never keeps its
// old course or vanishes early.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace physics {
class Rigidbody2D;
}

class ShtBulletMG : public engine::Component {
public:
    static constexpr float kReach = 15.0f;

    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<engine::Transform> hitEffect;

    void Awake() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    /// Made once by its gun: its speed and the projectile parent.
    void InitialBullet(float speed);
    void ShootProjectile(float angle, float x, float y, int damage);

    int damage() const { return _damage; }
    bool isHited() const { return _isHited; }

private:
    void DeactiveThis();
    void ShowHit();

    bool _isHited = false;
    int _damage = 0;
    float _bulletSpeed = 0.0f;
};
