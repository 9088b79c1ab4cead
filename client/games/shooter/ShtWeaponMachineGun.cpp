/*
 * Fires single bullets from a ring of reusable ones, with a muzzle flash, a short camera shake and
 * a sound. BuildPools prepares both rings once the tuning is loaded, and WeaponAction draws on
 * them shot by shot.
 */
#include "client/games/shooter/ShtWeaponMachineGun.hpp"

#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/Transform.hpp"

void ShtWeaponMachineGun::BuildPools() {
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (!game) return;
    _bullets.Fill(game->bulletMachineGun, bulletSize, game->bulletTransform.Get());
    for (size_t i = 0; i < _bullets.size(); ++i) _bullets.at(i)->InitialBullet(weaponAttribut.bulletSpeed);
    engine::Transform* first = !shootPoints.empty() && shootPoints[0] ? shootPoints[0].Get() : transform();
    _flashes.Fill(game->explodeMachineGun, bulletSize, first);
}

void ShtWeaponMachineGun::WeaponAction() {
    engine::Transform* point = nullptr;
    if (!shootPoints.empty()) {
        point = shootPoints[static_cast<size_t>(_muzzle)].Get();
        // Three muzzles give 0, 1, 2, 0; the turn passes on even when the chosen handle is empty
        // and the fallback below is used.
        _muzzle = (_muzzle + 1) % static_cast<int>(shootPoints.size());
    }
    if (!point) point = shootPoint ? shootPoint.Get() : transform();
    // Read before Next, so the flash is picked by the index the ring held before this shot.
    const size_t index = _bullets.index();
    if (ShtBulletMG* bullet = _bullets.Next()) {
        const engine::Vector3 at = point->position();
        bullet->ShootProjectile(point->eulerAngles().z, at.x, at.y, HitDamage());
    }
    if (engine::GameObject* flash = _flashes.at(index)) {
        flash->SetActive(false);
        flash->SetActive(true);
    }
    if (const auto* presets = CameraShake::CameraShaker::Presets) presets->ShortShake2D(0.05f, 0.1f, 30.0f, 2);
    ShtSingleton::PlaySfx(1, clipWeapon);
}
