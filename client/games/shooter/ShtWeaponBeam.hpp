/*
 * Joins a ring of beams to a ring of hit sparks, on top of the shared weapon behaviour.
 */
#pragma once
// The beam gun: a beam that passes through every enemy along it.
#include "client/games/shooter/ShtBulletLaser.hpp"
#include "client/games/shooter/ShtBulletRing.hpp"
#include "client/games/shooter/ShtEffectRing.hpp"
#include "client/games/shooter/ShtWeaponManager.hpp"

class ShtWeaponBeam : public ShtWeaponManager {
public:
    // Both ring sizes are read when BuildPools fills the rings, so a later change has no effect
    // until it runs again.
    int beamSize = 4;
    int sparkSize = 15;

    ShtWeaponBeam() { weaponID = SHT_WEAPON::BEAMGUN; }
    void WeaponAction() override;

    ShtBulletRing<ShtBulletLaser>& beams() { return _beams; }
    ShtEffectRing& sparks() { return _sparks; }

protected:
    void BuildPools() override;

private:
    ShtBulletRing<ShtBulletLaser> _beams;
    ShtEffectRing _sparks;
};
