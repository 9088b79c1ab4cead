/*
 * Fires a reusable straight shot that ends on its first valid hit or when its time runs out.
 * InitialBullet attaches it and starts its flipbook, Shoot gives it a velocity and books the
 * delayed hide, and the trigger or that hide switches it off. _isHited, cleared by each Shoot,
 * lets one shot count once.
 */
#include "client/games/shooter/ShtBulletEnemy.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using namespace shootergame;

namespace {
constexpr const char* kHide = "DeactiveThis";
} // namespace

void ShtBulletEnemy::Awake() {
    if (!thisRbd) thisRbd = GetComponent<physics::Rigidbody2D>();
    DefineInvokable(kHide, [this] { DeactiveThis(); });
}

void ShtBulletEnemy::InitialBullet() {
    ShtSingleton* game = Game();
    if (game && game->bulletTransform) transform()->SetParent(game->bulletTransform.Get());
    _anim.Play(game ? game->bulletEnemyRange.get() : nullptr, 0, thisSprite.Get());
}

void ShtBulletEnemy::Shoot(engine::Vector2 at) {
    transform()->SetPosition({at.x, at.y, 0.0f});
    _isHited = false;
    // Shown before the body and the delayed call are used, since Awake, which finds the one and
    // defines the other, may not run until the object is first active.
    gameObject()->SetActive(true);
    CancelInvoke(kHide);
    ShtSingleton* game = Game();
    const float speed = game ? game->shooterAttribut.enemyRange.bulletSpeed : 0.0f;
    if (speed <= 0.0f) {
        DeactiveThis();
        return;
    }
    if (thisRbd) {
        thisRbd->SetPosition(at);
        thisRbd->SetVelocity((PlayerPosition() - at).normalized() * speed);
    }
    // Time to cover the reach: at speed 30, 15 / 30 = 0.5 s.
    Invoke(kHide, kReach / speed);
}

void ShtBulletEnemy::Update() { _anim.Advance(engine::Time::deltaTime()); }

void ShtBulletEnemy::DeactiveThis() {
    CancelInvoke(kHide);
    gameObject()->SetActive(false);
}

void ShtBulletEnemy::Hit() {
    // Set first, so that a second contact from the same flight is ignored.
    _isHited = true;
    DeactiveThis();
    const engine::Vector3 at = transform()->position();
    if (ShtSingleton* game = Game()) game->SpawnHitMelee(at.x, at.y);
}

void ShtBulletEnemy::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_isHited || !other) return;
    if (HasTag(other, TAG_PLAYER)) {
        Hit();
        ShtSingleton* game = Game();
        if (ShtPlayerMain* player = Player(); player && game)
            player->UpdateHealth(-ScaledDamage(game->shooterAttribut.enemyRange.damage));
    } else if (HasTag(other, TAG_NAMPAN) || HasTag(other, TAG_GROUND)) {
        Hit();
    }
}
