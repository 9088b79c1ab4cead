#pragma once
// The ranged enemy's bullet: a straight shot toward where the player stood
// when it left, gone after 15 units. Each shot sets its course and lifetime
// afresh and cancels a pending hide; a bulletSpeed of 0 or less hides it at
// once (it would never arrive, and its lifetime would divide by 0).
#include "client/games/shooter/ShtSpriteFlipbook.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

class ShtBulletEnemy : public engine::Component {
public:
    static constexpr float kReach = 15.0f;

    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<render::SpriteRenderer> thisSprite;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    /// Made ready once by its enemy: under the projectile parent, its animation from the start.
    void InitialBullet();
    void Shoot(engine::Vector2 at);

    bool isHited() const { return _isHited; }

private:
    void DeactiveThis();
    void Hit();

    ShtSpriteFlipbook _anim;
    bool _isHited = false;
};
