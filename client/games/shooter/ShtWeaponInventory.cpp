/*
 * Drives the gun-slot panel: which slot is in use, how its bars are filled and which guns are
 * reloading. Guns register through AddReloadTick, and TickReloads calls them back when
 * InvokeUpdateReload runs; a gun reports its progress through SetReloadBar and leaves through
 * RemoveReloadTick. Switching slots tells the old and the new gun through SwitchEvent, which may
 * start or cancel a background reload. The dash cool-down shares the same tick. The static entry
 * points do nothing while no panel is registered in Instance.
 */
#include "client/games/shooter/ShtWeaponInventory.hpp"

#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

void ShtWeaponInventory::Awake() {
    Instance = this;
    _reloadTicks.reserve(8);
}

void ShtWeaponInventory::OnDestroy() {
    // A panel that has already been replaced must not clear the newer one's registration.
    if (Instance.Get() == this) Instance.Reset();
}

void ShtWeaponInventory::Start() {
    _crrIndexSlot = 0;
    _reloadTicks.clear();
    _dashCooling = false;
}

void ShtWeaponInventory::InvokeUpdateReload() {
    if (ShtWeaponInventory* panel = Instance.Get()) panel->TickReloads();
}

void ShtWeaponInventory::InvokeUpdateAmmo() {
    if (ShtWeaponInventory* panel = Instance.Get()) panel->UpdateAmmoUI();
}

void ShtWeaponInventory::TickReloads() {
    // A finished reload removes its own tick: walk from the back.
    for (size_t i = _reloadTicks.size(); i-- > 0;) {
        // With three ticks, the one at index 2 may erase itself and index 1 is still the next to
        // run; this check covers a tick that shrinks the list further.
        if (i >= _reloadTicks.size()) continue;
        if (ShtWeaponManager* weapon = _reloadTicks[i].Get()) weapon->ReloadTick();
        else _reloadTicks.erase(_reloadTicks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!_dashCooling) return;
    _crrDelayDash -= engine::Time::deltaTime();
    const ShtSingleton* game = ShtSingleton::Instance.Get();
    const float delay = game ? game->shooterAttribut.dashDelay : 0.0f;
    // With a delay of 2 seconds and 0.5 left the fill is 0.25; a delay of 0 skips the division.
    SetFill(dashDelay, delay > 0.0f ? _crrDelayDash / delay : 0.0f);
    if (_crrDelayDash <= 0.0f) {
        // Left at the full delay, so dashLeft reads the whole cool-down, not zero, once the dash
        // is ready again.
        _crrDelayDash = delay;
        if (btnDash) btnDash->interactable = true;
        _dashCooling = false;
    }
}

// Keeps a gun in the list at most once; a second entry would take the frame time off its reload
// twice.
void ShtWeaponInventory::AddReloadTick(ShtWeaponManager* weapon) {
    for (const auto& tick : _reloadTicks)
        if (tick.Get() == weapon) return;
    _reloadTicks.emplace_back(weapon);
}

void ShtWeaponInventory::RemoveReloadTick(ShtWeaponManager* weapon) {
    for (size_t i = 0; i < _reloadTicks.size(); ++i)
        if (_reloadTicks[i].Get() == weapon) {
            _reloadTicks.erase(_reloadTicks.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void ShtWeaponInventory::SetFill(const engine::Handle<ui::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

void ShtWeaponInventory::SetReloadBar(int slot, float fill) {
    if (slot >= 0 && static_cast<size_t>(slot) < reloadList.size()) SetFill(reloadList[static_cast<size_t>(slot)], fill);
}

ShtWeaponManager* ShtWeaponInventory::currentWeapon() const {
    if (_crrIndexSlot < 0 || static_cast<size_t>(_crrIndexSlot) >= weaponList.size()) return nullptr;
    return weaponList[static_cast<size_t>(_crrIndexSlot)].Get();
}

int ShtWeaponInventory::GetWeaponBIndex(SHT_WEAPON weapon) const {
    for (size_t i = 0; i < weaponList.size(); ++i)
        if (weaponList[i] && weaponList[i]->weaponID == weapon) return static_cast<int>(i);
    return 0;
}

void ShtWeaponInventory::BtnAction_SwitchWeapon(int slot) {
    if (slot == _crrIndexSlot || slot < 0 || static_cast<size_t>(slot) >= weaponList.size()) return;
    auto mark = [&](int index, bool on) {
        if (static_cast<size_t>(index) < checkmarkList.size() && checkmarkList[static_cast<size_t>(index)])
            checkmarkList[static_cast<size_t>(index)]->gameObject()->SetActive(on);
    };
    mark(_crrIndexSlot, false);
    // The old gun must be told before the index moves, because currentWeapon reads the index. A
    // partly used gun starts its background reload here.
    if (ShtWeaponManager* old = currentWeapon()) old->SwitchEvent(false);
    _crrIndexSlot = slot;
    mark(_crrIndexSlot, true);
    ShtWeaponManager* fresh = currentWeapon();
    if (fresh) fresh->SwitchEvent(true);
    if (ShtPlayerMain* player = ShtPlayerMain::Instance.Get(); player && fresh) player->SetWeapon(fresh);
    if (static_cast<size_t>(slot) < ammoList.size() && ammoList[static_cast<size_t>(slot)])
        SetFill(ammoTransform, ammoList[static_cast<size_t>(slot)]->fillAmount());
    ShtSingleton::PlaySfx(1, switchClip);
}

void ShtWeaponInventory::UpdateAmmoUI() {
    ShtWeaponManager* weapon = currentWeapon();
    if (!weapon) return;
    // 15 rounds left of 60 give 0.25; the casts keep the division from truncating to 0.
    const float fill = weapon->weaponAttribut.ammo > 0
                           ? static_cast<float>(weapon->crrAmmo) / static_cast<float>(weapon->weaponAttribut.ammo)
                           : 0.0f;
    if (static_cast<size_t>(_crrIndexSlot) < ammoList.size()) SetFill(ammoList[static_cast<size_t>(_crrIndexSlot)], fill);
    SetFill(ammoTransform, fill);
}

void ShtWeaponInventory::ResetWeaponUI(SHT_WEAPON weapon) {
    // The reloaded gun may not be the one in hand, so its own slot is filled directly and the
    // large bar is redrawn from the current gun.
    const int slot = GetWeaponBIndex(weapon);
    if (static_cast<size_t>(slot) < ammoList.size()) SetFill(ammoList[static_cast<size_t>(slot)], 1.0f);
    SetReloadBar(slot, 0.0f);
    UpdateAmmoUI();
}

void ShtWeaponInventory::ShowReloadNotif() {
    if (!reloadEff || reloadEff->activeSelf()) return;
    reloadEff->SetActive(true);
    ShtSingleton::PlaySfx(1, reloadClip);
}

void ShtWeaponInventory::StarDelayDash() {
    const ShtSingleton* game = ShtSingleton::Instance.Get();
    _crrDelayDash = game ? game->shooterAttribut.dashDelay : 0.0f;
    if (btnDash) btnDash->interactable = false;
    _dashCooling = true;
}
