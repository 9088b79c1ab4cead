/*
 * Plugs a shot with rotating muzzles into the base gun: Start fills the bullet and flash rings
 * through BuildPools, and UseWeapon calls WeaponAction after taking a round.
 */
#pragma once
// The machine gun: one bullet a shot, its three muzzles taking turns.
#include <vector>

#include "client/games/shooter/ShtBulletMG.hpp"
#include "client/games/shooter/ShtBulletRing.hpp"
#include "client/games/shooter/ShtEffectRing.hpp"
#include "client/games/shooter/ShtWeaponManager.hpp"

class ShtWeaponMachineGun : public ShtWeaponManager {
public:
    std::vector<engine::Handle<engine::Transform>> shootPoints;
    int bulletSize = 20;

    ShtWeaponMachineGun() { weaponID = SHT_WEAPON::MACHINEGUN; }
    void WeaponAction() override;

    ShtBulletRing<ShtBulletMG>& bullets() { return _bullets; }
    int muzzleIndex() const { return _muzzle; }

protected:
    void BuildPools() override;

private:
    ShtBulletRing<ShtBulletMG> _bullets;
    ShtEffectRing _flashes;
    // Next entry of shootPoints to fire; WeaponAction wraps it to stay below the list's size.
    int _muzzle = 0;
};
