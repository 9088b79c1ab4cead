/*
 * Runs the menu controller's life cycle: a request to clean player data is handled in Awake, ahead
 * of the start-up coroutine that Start launches, and each Update passes the escape check to the
 * global script object if there is one. It also registers the device's push token, with the
 * settings store remembering the version last registered.
 */
#include "client/menu/MenuSceneV2Manager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/CleanPlayerData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace {
using CV = CONSTANT_VARIABLE;
}

void MenuSceneV2Manager::Awake() { HandleCleanPlayerData(); }

void MenuSceneV2Manager::Start() { StartCoroutine(EnumStartUpChain()); }

void MenuSceneV2Manager::Update() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->EscapeButtonExit();
}

void MenuSceneV2Manager::HandleCleanPlayerData() { CleanPlayerData::CreateIfRequested(LoginSceneManager::IsCleanPlayerData); }

void MenuSceneV2Manager::CheckingPushNotifRegistration() {
    auto& settings = storage::SettingsStore::Device();
    const int wanted = DataCenter::sdkConfig.pushNotifVersion;
    // Stored 3 with 3 wanted returns here; stored 2, or no entry at all, goes on to register.
    if (settings.HasKey(CV::pref_pushNotifVersion) && settings.GetInt(CV::pref_pushNotifVersion) >= wanted) return;
    const std::string token = settings.GetString(CV::pref_pushNotifToken);
    if (token.empty()) return;
    backend::Client().AndroidDevicePushNotificationRegistration(
        backend::AndroidDevicePushNotificationRegistrationRequest{.deviceToken = token},
        [wanted](const backend::AndroidDevicePushNotificationRegistrationResult&) {
            engine::Log::Info("Push notification registration successful");
            auto& s = storage::SettingsStore::Device();
            // Written only on success, so after a failure the next call tries again.
            s.SetInt(CV::pref_pushNotifVersion, wanted);
            s.Save();
        },
        [](const backend::BackendError& error) {
            engine::Log::Warning("Push notification registration failed: " + error.GenerateErrorReport());
        });
}
