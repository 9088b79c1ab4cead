/*
 * Runs the life of a gun: tuning is copied in at Start, UseWeapon takes a round per shot, and the
 * last round starts a reload that refills the gun when its time is up. The inventory panel makes
 * the per-frame calls, so a reload advances while the gun is on its tick list. The _reloading flag
 * and that list entry are set and cleared together in EnterReload, StopReload and ReloadTick.
 * Derived guns supply the pools and the shot itself.
 */
#include "client/games/shooter/ShtWeaponManager.hpp"

#include <cmath>

#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponInventory.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

namespace {
ShtSingleton* Game() { return ShtSingleton::Instance.Get(); }
} // namespace

void ShtWeaponManager::Start() {
    // The tuning must come first, since the machine gun and the shotgun pass its bullet speed on
    // in BuildPools.
    InitialWeaponDefault();
    if (ShtWeaponInventory* inventory = Inventory()) _indexReloadUI = inventory->GetWeaponBIndex(weaponID);
    BuildPools();
}

ShtWeaponInventory* ShtWeaponManager::Inventory() const {
    ShtSingleton* game = Game();
    return game ? game->weaponInventory.Get() : nullptr;
}

void ShtWeaponManager::InitialWeaponDefault() {
    if (ShtSingleton* game = Game()) {
        const MonsterShootAttribut& tuning = game->shooterAttribut;
        switch (weaponID) {
        case SHT_WEAPON::SHOOTGUN: weaponAttribut = tuning.weaponShootgun; break;
        case SHT_WEAPON::MACHINEGUN: weaponAttribut = tuning.weaponMachinegun; break;
        case SHT_WEAPON::BEAMGUN: weaponAttribut = tuning.weaponBeam; break;
        case SHT_WEAPON::FLAMEGUN: weaponAttribut = tuning.weaponFlame; break;
        default: break;
        }
    }
    crrAmmo = weaponAttribut.ammo;
    _crrReload = weaponAttribut.reloadSpeed;
}

void ShtWeaponManager::UpdateWeapon(bool) {
    const ShtSingleton* game = Game();
    crrDelayCounter += engine::Time::deltaTime() * (game ? game->scalePlayerApsd : 1.0f);
}

void ShtWeaponManager::SetActiveWeapon(bool active) {
    if (visualComponent) visualComponent->SetActive(active);
}

void ShtWeaponManager::UseWeapon() {
    // Cleared before the round check, so trying an empty gun restarts the wait as well.
    crrDelayCounter = 0.0f;
    if (crrAmmo <= 0) {
        if (ShtWeaponInventory* inventory = Inventory()) inventory->ShowReloadNotif();
        return;
    }
    --crrAmmo;
    if (crrAmmo <= 0) EnterReload();
    WeaponAction();
    ShtWeaponInventory::InvokeUpdateAmmo();
}

void ShtWeaponManager::EnterReload() {
    // A repeat call restarts the time but does not add a second tick.
    _crrReload = weaponAttribut.reloadSpeed;
    if (_reloading) return;
    _reloading = true;
    if (ShtWeaponInventory* inventory = Inventory()) inventory->AddReloadTick(this);
}

void ShtWeaponManager::StopReload() {
    _reloading = false;
    if (ShtWeaponInventory* inventory = Inventory()) {
        inventory->RemoveReloadTick(this);
        inventory->SetReloadBar(_indexReloadUI, 0.0f);
    }
}

void ShtWeaponManager::ReloadTick() {
    const ShtSingleton* game = Game();
    // reloadSpeed is a duration: at 2 seconds and scale 1, one second of ticks leaves the bar at
    // 0.5; a scale of 2 halves the whole time.
    _crrReload -= engine::Time::deltaTime() * (game ? game->scalePlayerReload : 1.0f);
    ShtWeaponInventory* inventory = Inventory();
    // A reload time of 0 or less shows an empty bar rather than dividing by it.
    const float bar = weaponAttribut.reloadSpeed > 0.0f ? _crrReload / weaponAttribut.reloadSpeed : 0.0f;
    if (inventory) inventory->SetReloadBar(_indexReloadUI, bar);
    if (_crrReload > 0.0f) return;
    _reloading = false;
    if (inventory) inventory->RemoveReloadTick(this);
    // Refills the rounds before the panel redraws, because ResetWeaponUI reads crrAmmo of the
    // current gun.
    InitialWeaponDefault();
    if (inventory) inventory->ResetWeaponUI(weaponID);
}

void ShtWeaponManager::SwitchEvent(bool takenUp) {
    if (!takenUp) {
        if (!_reloading && crrAmmo < weaponAttribut.ammo) EnterReload();
        return;
    }
    // An empty gun keeps reloading in hand; a partly used one stops and keeps the rounds it has.
    if (_reloading && crrAmmo > 0) StopReload();
}

int ShtWeaponManager::HitDamage() const {
    const ShtSingleton* game = Game();
    const float scale = game ? game->scalePlayerDamage : 1.0f;
    // Damage 5 at scale 1.25 is 6.25 and counts as 7.
    return engine::Mathf::CeilToInt(static_cast<double>(scale * static_cast<float>(weaponAttribut.damage)));
}

float ShtWeaponManager::ShootAngle() const {
    const engine::Transform* point = shootPoint ? shootPoint.Get() : transform();
    return point->eulerAngles().z;
}

engine::Vector2 ShtWeaponManager::ShootPosition() const {
    const engine::Transform* point = shootPoint ? shootPoint.Get() : transform();
    const engine::Vector3 p = point->position();
    return {p.x, p.y};
}
