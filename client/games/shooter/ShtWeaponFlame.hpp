#pragma once
// The flame thrower: each shot reshapes its trigger polygon up to the first
// wall and switches it on for 0.1 s. Being switched on afresh for every shot,
// it hurts each enemy inside it once per shot. Its component sits on the
// polygon's object so that the polygon's enter events reach it.
#include <vector>

#include "client/games/shooter/ShtEffectRing.hpp"
#include "client/games/shooter/ShtWeaponManager.hpp"

namespace physics {
class PolygonCollider2D;
}

class ShtWeaponFlame : public ShtWeaponManager {
public:
    static constexpr float kLiveSeconds = 0.1f;

    int blockLayer = 0;
    engine::Handle<physics::PolygonCollider2D> thisCollider;
    engine::Handle<engine::GameObject> objFlame;
    int sparkSize = 15;

    ShtWeaponFlame() { weaponID = SHT_WEAPON::FLAMEGUN; }
    void Awake() override;
    void UpdateWeapon(bool aimPressed) override;
    void WeaponAction() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    float defaultRange() const { return _defaultRange; }
    float reach() const;

protected:
    void BuildPools() override;

private:
    void DisableCollider();

    ShtEffectRing _sparks;
    std::vector<engine::Vector2> _path;
    float _defaultReach = 0.0f;
    float _halfWidth = 0.0f;
    float _defaultRange = 0.0f;
};
