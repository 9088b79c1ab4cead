#pragma once
// The gun-slot panel: the four guns in slot order with their ammo and reload
// bars, the large ammo bar of the current gun, the empty-gun notice and the
// dash button with its cool-down. Its per-frame reload handler ticks the
// running reloads and the dash cool-down; the match manager invokes it every
// frame of play (InvokeUpdateReload).
#include <vector>

#include "client/games/shooter/ShtTypes.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Image;
}
class ShtWeaponManager;

class ShtWeaponInventory : public engine::Component {
public:
    static inline engine::Handle<ShtWeaponInventory> Instance;

    std::vector<engine::Handle<ui::Image>> reloadList;
    std::vector<engine::Handle<ShtWeaponManager>> weaponList;
    std::vector<engine::Handle<ui::Image>> checkmarkList;
    std::vector<engine::Handle<ui::Image>> ammoList;
    engine::Handle<ui::Image> dashDelay;
    engine::Handle<ui::Button> btnDash;
    engine::Handle<ui::Image> ammoTransform;
    engine::Handle<engine::GameObject> reloadEff;
    audio::AudioClipPtr reloadClip, switchClip;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The running reloads and the dash cool-down, one frame.
    static void InvokeUpdateReload();
    /// The current gun's ammo bars, after a shot.
    static void InvokeUpdateAmmo();

    void BtnAction_SwitchWeapon(int slot);
    void StarDelayDash();
    void ShowReloadNotif();
    void ResetWeaponUI(SHT_WEAPON weapon);
    /// The first slot holding that gun; 0 when none does.
    int GetWeaponBIndex(SHT_WEAPON weapon) const;

    void AddReloadTick(ShtWeaponManager* weapon);
    void RemoveReloadTick(ShtWeaponManager* weapon);
    void SetReloadBar(int slot, float fill);

    ShtWeaponManager* currentWeapon() const;
    int currentSlot() const { return _crrIndexSlot; }
    size_t reloadTickCount() const { return _reloadTicks.size(); }
    bool dashCooling() const { return _dashCooling; }
    float dashLeft() const { return _crrDelayDash; }

private:
    void UpdateAmmoUI();
    void TickReloads();
    static void SetFill(const engine::Handle<ui::Image>& image, float fill);

    std::vector<engine::Handle<ShtWeaponManager>> _reloadTicks;
    float _crrDelayDash = 0.0f;
    bool _dashCooling = false;
    int _crrIndexSlot = 0;
};
