#pragma once
// A boomerang of the boomerang boss: flies to its target point, turns back
// to where it was thrown from (or, with backToEnemy, to its home's current
// position) and is gone on arrival. A player in it is hit at once, then at
// most every 0.5 s. A bomerangSpeed of 0 or less hides it at once, since it
// would never arrive.
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {
class Rigidbody2D;
}

enum class BOMERANG_STATE { IDDLE = 0, GO = 1, BACK = 2 };

class ShtBulletBomerang : public engine::Component {
public:
    static constexpr float kArriveSqr = 0.1f;
    static constexpr float kHitEvery = 0.5f;
    static constexpr float kFirstHitDelay = 99.0f;

    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<engine::Transform> spriteTransform, waveTransform;
    /// Come back to the home's current position rather than the throw point.
    bool backToEnemy = false;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(physics::Collider2D* other) override;

    /// The parent at this moment becomes its home; it moves under the projectile parent.
    virtual void InitialBullet();
    void ThrowBomerang(float fromX, float fromY, float toX, float toY, int damage);

    BOMERANG_STATE state() const { return _state; }
    engine::Vector2 target() const { return _target; }
    engine::Vector2 origin() const { return _origin; }
    int damage() const { return _damage; }

protected:
    /// The picture (and wave) spin this many degrees per second.
    void Spin(float degreesPerSecond, bool wave);
    void MoveToTarget();
    static float Speed();

    engine::Handle<engine::Transform> _home;
    BOMERANG_STATE _state = BOMERANG_STATE::IDDLE;
    engine::Vector2 _origin{}, _target{}, _position{};
    int _damage = 0;
    float _hitDelay = 0.0f;
};
