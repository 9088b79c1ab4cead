/*
 * Runs the life of one reusable bomb: Shoot places it, activates it and starts its timer,
 * FixedUpdate steers it, and a contact or the timer ends it in ExplodeThis. The object's active
 * flag is the only record of whether the bomb is out, so launch and contact handling both test it
 * first.
 */
#include "client/games/shooter/ShtBulletBomb.hpp"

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
constexpr const char* kMtdExplode = "ExplodeThis";
} // namespace

void ShtBulletBomb::Awake() {
    _thisRbd = GetComponent<physics::Rigidbody2D>();
    DefineInvokable(kMtdExplode, [this] { ExplodeThis(); });
}

void ShtBulletBomb::InitialBullet() {
    ShtSingleton* game = Game();
    // Under the shared parent the explosion is no longer a child of the bomb, so it can stay
    // visible once the bomb is switched off.
    if (game && game->bulletTransform) {
        transform()->SetParent(game->bulletTransform.Get());
        if (explodeEff) explodeEff->SetParent(game->bulletTransform.Get());
    }
    _anim.Play(game ? game->enemyBomberSprites.get() : nullptr, 1, thisSprite.Get());
}

bool ShtBulletBomb::Shoot(float x, float y, int damage) {
    if (gameObject()->activeSelf()) return false;
    ShtSingleton* game = Game();
    if (!game) return false;
    _damage = damage;
    // With a missileSpeed of 2 the bomb flies at 10 units per second. Speed and damage are taken
    // at launch and hold for the whole flight.
    _speed = kSpeedFactor * game->shooterAttribut.enemyMissile.missileSpeed;
    transform()->SetPosition({x, y, 0.0f});
    gameObject()->SetActive(true);
    if (_thisRbd) _thisRbd->SetPosition({x, y});
    CancelInvoke(kMtdExplode);
    Invoke(kMtdExplode, game->shooterAttribut.enemyMissile.missileDuration);
    return true;
}

void ShtBulletBomb::FixedUpdate() {
    const engine::Vector3 at = transform()->position();
    // Normalizing keeps the speed the same at any distance: a player 3 right and 4 up gives (0.6,
    // 0.8), so at speed 10 the velocity is (6, 8).
    _direction = (PlayerPosition() - engine::Vector2{at.x, at.y}).normalized();
    if (_thisRbd) _thisRbd->SetVelocity(_direction * _speed);
    _anim.Advance(engine::Time::fixedDeltaTime());
}

void ShtBulletBomb::ExplodeThis() {
    // After a contact the timer is still pending; left alone, it could blow up the bomb early on
    // its next launch.
    CancelInvoke(kMtdExplode);
    gameObject()->SetActive(false);
    if (explodeEff) {
        explodeEff->SetPosition(transform()->position());
        explodeEff->gameObject()->SetActive(true);
    }
}

void ShtBulletBomb::OnTriggerEnter2D(physics::Collider2D* other) {
    // A second contact reported after the bomb has exploded is dropped, so one launch hurts the
    // player at most once.
    if (!gameObject()->activeSelf()) return;
    if (HasTag(other, TAG_PLAYER)) {
        ShakeExplosion(1.0f, 2.0f, 0.5f);
        ExplodeThis();
        if (ShtPlayerMain* player = Player()) player->UpdateHealth(-ScaledDamage(_damage));
        if (ShtSingleton* game = Game()) ShtSingleton::PlaySfx(3, game->clipMeteorExplode);
    } else if (HasTag(other, TAG_NAMPAN)) {
        ExplodeThis();
    }
}
