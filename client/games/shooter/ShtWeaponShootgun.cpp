/*
 * Fires a fan of pellets from one point, with a single muzzle effect, shake and sound per shot.
 * BuildPools must have filled both rings before WeaponAction can show or launch anything.
 */
#include "client/games/shooter/ShtWeaponShootgun.hpp"

#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShtSingleton.hpp"

void ShtWeaponShootgun::BuildPools() {
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (!game) return;
    _bullets.Fill(game->bulletShootgun, bulletSize, game->bulletTransform.Get());
    for (size_t i = 0; i < _bullets.size(); ++i) _bullets.at(i)->InitialBullet(weaponAttribut.bulletSpeed);
    _muzzles.Fill(game->explodeShootgun, muzzleSize, shootPoint ? shootPoint.Get() : transform());
}

void ShtWeaponShootgun::WeaponAction() {
    if (engine::GameObject* muzzle = _muzzles.Next()) {
        muzzle->SetActive(false);
        muzzle->SetActive(true);
    }
    const float angle = ShootAngle();
    const engine::Vector2 at = ShootPosition();
    const int damage = HitDamage();
    // At a muzzle angle of 90 the pellets leave at 70, 80, 90, 100 and 110 degrees, each with the
    // full HitDamage, not a share of it.
    for (int spread = -20; spread <= 20; spread += 10)
        if (ShtBulletMG* pellet = _bullets.Next()) pellet->ShootProjectile(angle + static_cast<float>(spread), at.x, at.y, damage);
    if (const auto* presets = CameraShake::CameraShaker::Presets) presets->ShortShake2D(0.1f, 0.1f, 25.0f, 5);
    ShtSingleton::PlaySfx(1, clipWeapon);
}
