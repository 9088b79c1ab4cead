/*
 * Flies a reusable bullet along a fixed angle until it hits an enemy or obstacle or its time runs
 * out. InitialBullet must come first, as it stores the speed; until then _bulletSpeed is 0 and a
 * shot is hidden at once. ShootProjectile clears _isHited and books the hide, and the first valid
 * contact sets the flag, shows the effect and switches the bullet off.
 */
#include "client/games/shooter/ShtBulletMG.hpp"

#include <cmath>

#include "client/games/shooter/ShtCharacterManager.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
constexpr const char* kHide = "DeactiveThis";
} // namespace

void ShtBulletMG::Awake() {
    if (!thisRbd) thisRbd = GetComponent<physics::Rigidbody2D>();
    DefineInvokable(kHide, [this] { DeactiveThis(); });
}

void ShtBulletMG::InitialBullet(float speed) {
    _bulletSpeed = speed;
    if (ShtSingleton* game = ShtSingleton::Instance.Get(); game && game->bulletTransform) {
        transform()->SetParent(game->bulletTransform.Get());
        // The effect hangs beside the bullet, not under it, so hiding the bullet leaves the effect
        // visible.
        if (hitEffect) hitEffect->SetParent(game->bulletTransform.Get());
    }
}

void ShtBulletMG::ShootProjectile(float angle, float x, float y, int damage) {
    _damage = damage;
    _isHited = false;
    transform()->SetPosition({x, y, 0.0f});
    transform()->localEulerAngles = {0.0f, 0.0f, angle};
    gameObject()->SetActive(true);
    CancelInvoke(kHide);
    // A speed of 0 or less never reaches anything: hidden at once.
    if (_bulletSpeed <= 0.0f) {
        DeactiveThis();
        return;
    }
    // cos and sin take radians: 90 degrees becomes about 1.571, which gives a velocity straight up
    // at full speed.
    const float rad = angle * 3.14159265358979f / 180.0f;
    if (thisRbd) {
        thisRbd->SetPosition({x, y});
        thisRbd->SetVelocity(engine::Vector2{std::cos(rad), std::sin(rad)} * _bulletSpeed);
    }
    // Reach turned into time: at speed 20, 15 / 20 = 0.75 s.
    Invoke(kHide, kReach / _bulletSpeed);
}

void ShtBulletMG::DeactiveThis() {
    CancelInvoke(kHide);
    gameObject()->SetActive(false);
}

void ShtBulletMG::ShowHit() {
    if (!hitEffect) return;
    hitEffect->SetPosition(transform()->position());
    hitEffect->gameObject()->SetActive(true);
}

void ShtBulletMG::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_isHited || !other) return;
    engine::GameObject* hit = other->gameObject();
    if (hit->tag == shootergame::TAG_ENEMY) {
        _isHited = true;
        ShowHit();
        DeactiveThis();
        if (auto* enemy = other->GetComponentInParent<ShtCharacterManager>()) enemy->UpdateHealth(-_damage);
    } else if (hit->tag == shootergame::TAG_NAMPAN || hit->tag == shootergame::TAG_GROUND) {
        _isHited = true;
        ShowHit();
        DeactiveThis();
    }
}
