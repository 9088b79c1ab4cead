/*
 * Deals repeated damage to a player who stays in the beam. The first contact sets _onHit, which
 * blocks further hits until the delayed call clears it after kHitEvery. Both ways of showing the
 * beam clear _onHit too, so a newly shown beam can hurt at once.
 */
#include "client/games/shooter/ShtBulletLaserDOT.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

using namespace shootergame;

namespace {
constexpr const char* kMtdReset = "ResetHit";
} // namespace

void ShtBulletLaserDOT::Awake() {
    if (!bulletParent) bulletParent = transform();
    InitialBeam();
}

void ShtBulletLaserDOT::InitialBeam() {
    // InitialBeam can run before Awake, which calls it again; the check keeps the delayed call
    // from being defined twice.
    if (FindInvokable(kMtdReset) < 0) DefineInvokable(kMtdReset, [this] { _onHit = false; });
}

// Falls back to its own object because bulletParent may still be unset before Awake.
engine::GameObject* ShtBulletLaserDOT::Root() const { return bulletParent ? bulletParent->gameObject() : gameObject(); }

void ShtBulletLaserDOT::ShootProjectile(engine::Vector2 direction, engine::Vector2 position, int damage) {
    _damage = damage;
    _onHit = false;
    engine::Transform* root = Root()->transform();
    root->SetPosition({position.x, position.y, 0.0f});
    root->SetRotationZ(AngleOf(direction));
    Root()->SetActive(true);
}

void ShtBulletLaserDOT::ActiveLaser(int damage) {
    _damage = damage;
    _onHit = false;
    Root()->SetActive(true);
}

void ShtBulletLaserDOT::RotateLaser(float degrees) {
    engine::Transform* root = Root()->transform();
    root->localEulerAngles.z += degrees;
}

void ShtBulletLaserDOT::OnTriggerStay2D(physics::Collider2D* other) {
    if (_onHit || !HasTag(other, TAG_PLAYER)) return;
    _onHit = true;
    Invoke(kMtdReset, kHitEvery);
    HurtPlayer(ScaledDamage(_damage));
}
