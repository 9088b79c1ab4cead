/*
 * Extends the base gun with a ring of pellets and a ring of muzzle effects, filled at Start and
 * drawn on by each shot.
 */
#pragma once
// The shotgun: five pellets fanned 10 degrees apart.
#include "client/games/shooter/ShtBulletMG.hpp"
#include "client/games/shooter/ShtBulletRing.hpp"
#include "client/games/shooter/ShtEffectRing.hpp"
#include "client/games/shooter/ShtWeaponManager.hpp"

class ShtWeaponShootgun : public ShtWeaponManager {
public:
    int bulletSize = 20;
    int muzzleSize = 4;

    // Set before Start, which picks the tuning and the slot by it.
    ShtWeaponShootgun() { weaponID = SHT_WEAPON::SHOOTGUN; }
    void WeaponAction() override;

    ShtBulletRing<ShtBulletMG>& bullets() { return _bullets; }

protected:
    void BuildPools() override;

private:
    ShtBulletRing<ShtBulletMG> _bullets;
    ShtEffectRing _muzzles;
};
