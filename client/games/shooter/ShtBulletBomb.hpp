#pragma once
// The bomber's homing bomb: turns toward the player at every fixed step,
// explodes on the player (hurting it), on a "tag_nampan" object, or by
// itself after missileDuration. A bomb still out refuses a new launch; a
// launch cancels a pending timed explosion before it sets a new one.
#include "client/games/shooter/ShtSpriteFlipbook.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

class ShtBulletBomb : public engine::Component {
public:
    static constexpr float kSpeedFactor = 5.0f;

    engine::Handle<engine::Transform> explodeEff;
    engine::Handle<render::SpriteRenderer> thisSprite;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    /// Made once by its bomber: the explosion moves under the projectile parent.
    void InitialBullet();
    /// False while the bomb is out; else launched from (x, y).
    bool Shoot(float x, float y, int damage);

    int damage() const { return _damage; }
    float speed() const { return _speed; }

private:
    void ExplodeThis();

    ShtSpriteFlipbook _anim;
    engine::Handle<physics::Rigidbody2D> _thisRbd;
    engine::Vector2 _direction{};
    float _speed = 0.0f;
    int _damage = 0;
};
