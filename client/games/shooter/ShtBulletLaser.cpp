/*
 * Hurts enemies through a trigger that is enabled for a moment per shot. ShootProjectile places
 * the beam, restarts its collider and books DeactiveThis, which ends it; OnTriggerEnter2D does the
 * damage in between. No hit flag is kept, so one shot can hurt several enemies.
 */
#include "client/games/shooter/ShtBulletLaser.hpp"

#include "client/games/shooter/ShtCharacterManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"

namespace {
constexpr const char* kHide = "DeactiveThis";
} // namespace

void ShtBulletLaser::Awake() {
    if (!thisCollider) thisCollider = GetComponent<physics::Collider2D>();
    DefineInvokable(kHide, [this] { DeactiveThis(); });
}

void ShtBulletLaser::ShootProjectile(float angle, engine::Vector2 position, int damage) {
    _damage = damage;
    transform()->SetPosition({position.x, position.y, 0.0f});
    transform()->localEulerAngles = {0.0f, 0.0f, angle};
    gameObject()->SetActive(true);
    // Off and on again, so an enemy already inside meets this beam afresh.
    if (thisCollider) {
        thisCollider->SetEnabled(false);
        thisCollider->SetEnabled(true);
    }
    // A hide left over from the previous shot would cut this one short.
    CancelInvoke(kHide);
    Invoke(kHide, kLiveSeconds);
}

bool ShtBulletLaser::live() const { return thisCollider && thisCollider->enabled() && gameObject()->activeInHierarchy(); }

void ShtBulletLaser::DeactiveThis() {
    if (thisCollider) thisCollider->SetEnabled(false);
    // The picture hides itself with its own animation; without one the beam simply goes.
    gameObject()->SetActive(false);
}

void ShtBulletLaser::OnTriggerEnter2D(physics::Collider2D* other) {
    if (!other || other->gameObject()->tag != shootergame::TAG_ENEMY) return;
    auto* enemy = other->GetComponentInParent<ShtCharacterManager>();
    if (!enemy) return;
    // Called before the damage, because a killed enemy may be hidden or moved, and the spark
    // belongs where it stood when hit.
    if (HitAction) HitAction(enemy->position2D());
    enemy->UpdateHealth(-_damage);
}
