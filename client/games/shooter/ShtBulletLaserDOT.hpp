#pragma once
// A laser beam of the laser boss, the aimed shot's or the rotating one: while
// the player stays in it, it hurts once, then again 0.5 s later, and so on.
// The aimed shot's beam hides itself with its picture; the boss turns and
// hides the rotating one.
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

class ShtBulletLaserDOT : public engine::Component {
public:
    static constexpr float kHitEvery = 0.5f;

    /// The beam's root transform (the rotating laser is its own root).
    engine::Handle<engine::Transform> bulletParent;

    void Awake() override;
    /// Its delayed call defined; the boss calls it when the scene starts,
    /// since the beam wakes only when first shown, in the middle of play.
    void InitialBeam();
    void OnTriggerStay2D(physics::Collider2D* other) override;

    /// The aimed shot: the root at `position`, turned along `direction`, shown.
    void ShootProjectile(engine::Vector2 direction, engine::Vector2 position, int damage);
    /// The rotating laser: shown with `damage`.
    void ActiveLaser(int damage);
    /// Turns the root by `degrees`.
    void RotateLaser(float degrees);
    /// The rotating laser's turn speed, degrees per second.
    void SetTurnSpeed(float degreesPerSecond) { _angleArrow = degreesPerSecond; }
    float turnSpeed() const { return _angleArrow; }
    int damage() const { return _damage; }

private:
    engine::GameObject* Root() const;

    int _damage = 0;
    float _angleArrow = 0.0f;
    bool _onHit = false;
};
