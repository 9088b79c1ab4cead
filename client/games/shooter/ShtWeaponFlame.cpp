/*
 * Turns a single trigger polygon into a flame whose length is set again for each shot. BuildPools
 * reads the polygon's authored shape before any shot alters it; WeaponAction then casts a ray,
 * moves the far corners and opens the trigger for a short time. Enemies that enter meanwhile are
 * hurt in OnTriggerEnter2D.
 */
#include "client/games/shooter/ShtWeaponFlame.hpp"

#include <cmath>
#include <vector>

#include "client/games/shooter/ShtCharacterManager.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"

namespace {
constexpr const char* kDisable = "DisableCollider";
} // namespace

void ShtWeaponFlame::Awake() {
    if (!thisCollider) thisCollider = GetComponent<physics::PolygonCollider2D>();
    DefineInvokable(kDisable, [this] { DisableCollider(); });
}

void ShtWeaponFlame::BuildPools() {
    if (ShtSingleton* game = ShtSingleton::Instance.Get()) _sparks.Fill(game->hitWeapon, sparkSize, game->bulletTransform.Get());
    if (!thisCollider) return;
    const std::vector<engine::Vector2>& path = thisCollider->GetPath(0);
    if (!path.empty()) {
        // Point 0 is a far corner: at (5, 1) the reach is 5, the half width 1 and the ray length
        // 4.5.
        _defaultReach = path[0].x;
        _halfWidth = std::fabs(path[0].y);
    }
    _defaultRange = _defaultReach - 0.5f;
    thisCollider->SetEnabled(false);
}

void ShtWeaponFlame::UpdateWeapon(bool aimPressed) {
    ShtWeaponManager::UpdateWeapon(aimPressed);
    if (objFlame) objFlame->SetActive(aimPressed && crrAmmo > 0);
}

float ShtWeaponFlame::reach() const {
    if (!thisCollider) return 0.0f;
    const std::vector<engine::Vector2>& path = thisCollider->GetPath(0);
    return path.empty() ? 0.0f : path[0].x;
}

void ShtWeaponFlame::WeaponAction() {
    if (!thisCollider) return;
    const float rad = ShootAngle() * 3.14159265358979f / 180.0f;
    const engine::Vector2 direction{std::cos(rad), std::sin(rad)};
    const engine::Vector2 from = ShootPosition();
    const physics::RaycastHit2D hit = physics::Physics2D::Raycast(from, direction, _defaultRange, blockLayer);
    // Without a hit the stored reach is used, so a shot after a blocked one regains its full
    // length.
    const float far = hit ? (hit.point - from).magnitude() : _defaultReach;
    _path = thisCollider->GetPath(0);  // reuses the buffer's room
    std::vector<engine::Vector2>& path = _path;
    // Points 0 and 2 are the far corners, hence the minimum of three; the other points keep their
    // place.
    if (path.size() >= 3) {
        path[0] = {far, _halfWidth};
        path[2] = {far, -_halfWidth};
        thisCollider->SetPath(0, path);
    }
    // Off and on again: every enemy inside meets this shot afresh.
    thisCollider->SetEnabled(false);
    thisCollider->SetEnabled(true);
    // Drops the previous shot's pending switch-off. With shots 0.06 s apart, it would otherwise
    // close this one after 0.04 s.
    CancelInvoke(kDisable);
    Invoke(kDisable, kLiveSeconds);
    if (crrAmmo <= 0 && objFlame) objFlame->SetActive(false);
}

void ShtWeaponFlame::DisableCollider() {
    if (thisCollider) thisCollider->SetEnabled(false);
}

void ShtWeaponFlame::OnTriggerEnter2D(physics::Collider2D* other) {
    if (!other || other->gameObject()->tag != shootergame::TAG_ENEMY) return;
    auto* enemy = other->GetComponentInParent<ShtCharacterManager>();
    if (!enemy) return;
    const engine::Vector2 at = enemy->position2D();
    _sparks.Show(at.x, at.y);
    // UpdateHealth takes a change in health, so damage goes in negated.
    enemy->UpdateHealth(-HitDamage());
}
