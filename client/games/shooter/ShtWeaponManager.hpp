#pragma once
// The base of the player's four guns: its tuning, rounds, fire-rate counter
// and reload. Reloading is a state of the gun (not read from its bar): a gun
// that fires its last round or is put away partly used reloads, its tick in
// the inventory's per-frame reload handler at most once; taking up a partly
// used gun cancels its background reload.
#include "client/games/shooter/ShooterGameAttribut.hpp"
#include "client/games/shooter/ShtTypes.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace engine {
class Transform;
}
namespace render {
class SpriteRenderer;
}
class ShtWeaponInventory;

class ShtWeaponManager : public engine::Component {
public:
    audio::AudioClipPtr clipWeapon;
    SHT_WEAPON weaponID = SHT_WEAPON::ZONK;
    engine::Handle<engine::Transform> weaponTransform;
    engine::Handle<render::SpriteRenderer> weaponSprite;
    /// The muzzle; its right vector is the firing direction.
    engine::Handle<engine::Transform> shootPoint;
    engine::Handle<engine::GameObject> visualComponent;

    float crrDelayCounter = 0.0f;
    MonsterShootWeapon weaponAttribut;
    int crrAmmo = 0;

    void Start() override;
    /// The gun's record from the tuning; full rounds.
    virtual void InitialWeaponDefault();
    /// Each frame the player reads the sticks: the fire-rate counter runs.
    virtual void UpdateWeapon(bool aimPressed);
    /// The shot itself, once a round is taken.
    virtual void WeaponAction() {}
    virtual void SetActiveWeapon(bool active);

    /// The fire command: needs the counter at aspd; an empty gun only shows the notice.
    void UseWeapon();
    /// One frame of a running reload (from the inventory's reload handler).
    void ReloadTick();
    /// Put away (false) or taken up (true) by the slot buttons.
    void SwitchEvent(bool takenUp);

    bool isReloading() const { return _reloading; }
    float reloadLeft() const { return _crrReload; }
    int slotIndex() const { return _indexReloadUI; }
    /// Damage per hit: the tuning's, scaled by the power-up and rounded up.
    int HitDamage() const;
    /// The angle of the muzzle's right vector, degrees.
    float ShootAngle() const;
    engine::Vector2 ShootPosition() const;

protected:
    virtual void BuildPools() {}
    void EnterReload();
    void StopReload();
    ShtWeaponInventory* Inventory() const;

private:
    float _crrReload = 0.0f;
    int _indexReloadUI = 0;
    bool _reloading = false;
};
