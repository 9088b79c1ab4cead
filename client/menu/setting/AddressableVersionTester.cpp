/*
 * Keeps a version panel hidden until a button has been tapped often enough, then lets the typed
 * version be stored in the device settings or removed from them.
 */
#include "client/menu/setting/AddressableVersionTester.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"

void AddressableVersionTester::Start() {
    counter = 0;
    if (btnTap) menu::Bind(btnTap->onClick, this, &AddressableVersionTester::ButtonActionActive);
    if (btnConfirm) menu::Bind(btnConfirm->onClick, this, &AddressableVersionTester::ButtonActionConfirm);
    if (btnReset) menu::Bind(btnReset->onClick, this, &AddressableVersionTester::ButtonActionReset);
}

void AddressableVersionTester::ButtonActionActive() {
    ++counter;
    // The counter is not reset when the panel closes, so after the threshold a single further tap
    // shows it again.
    if (counter >= kTapsToShow && versionPanel) versionPanel->SetActive(true);
}

void AddressableVersionTester::ButtonActionConfirm() {
    if (versionPanel) versionPanel->SetActive(false);
    auto& settings = storage::SettingsStore::Device();
    // Without an input field an empty string is stored, so the key still exists; only the reset
    // deletes it.
    settings.SetString(CONSTANT_VARIABLE::pref_customAddrerssableVerion, inputVersion ? inputVersion->text() : std::string());
    settings.Save();
}

void AddressableVersionTester::ButtonActionReset() {
    if (versionPanel) versionPanel->SetActive(false);
    auto& settings = storage::SettingsStore::Device();
    settings.DeleteKey(CONSTANT_VARIABLE::pref_customAddrerssableVerion);
    settings.Save();
}
