/*
 * Builds the beam and spark rings from the game's shared prefabs, then fires by taking the next
 * beam from its ring. Beams report hits through a callback, which places a spark at the hit point.
 */
#include "client/games/shooter/ShtWeaponBeam.hpp"

#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShtSingleton.hpp"

void ShtWeaponBeam::BuildPools() {
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (!game) return;
    _beams.Fill(game->bulletBeam, beamSize, game->bulletTransform.Get());
    // The callback holds a handle, so a beam that outlives this gun shows no spark instead of
    // touching a dead object.
    for (size_t i = 0; i < _beams.size(); ++i)
        _beams.at(i)->HitAction = [self = engine::Handle<ShtWeaponBeam>(this)](engine::Vector2 at) {
            if (self) self->_sparks.Show(at.x, at.y);
        };
    _sparks.Fill(game->hitWeapon, sparkSize, game->bulletTransform.Get());
}

void ShtWeaponBeam::WeaponAction() {
    if (ShtBulletLaser* beam = _beams.Next()) beam->ShootProjectile(ShootAngle(), ShootPosition(), HitDamage());
    if (const auto* presets = CameraShake::CameraShaker::Presets) presets->ShortShake2D(0.07f, 0.1f, 25.0f, 5);
    ShtSingleton::PlaySfx(1, clipWeapon);
}
