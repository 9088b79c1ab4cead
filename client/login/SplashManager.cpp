/*
 * Two paths start together and meet at _isDoneFirebase: the splash routine polls the flag, while a
 * chain of completion callbacks works towards setting it. Each step of the chain starts the next
 * from its own callback, so the order holds without any step blocking a frame. The callbacks that
 * touch the manager hold a handle to it and do nothing once it is gone. The update listener
 * outlives the chain and stays registered until OnDestroy.
 */
#include "client/login/SplashManager.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/services/ClientServices.hpp"
#include "platform/services/RemoteConfig.hpp"

namespace {
services::RemoteConfig& Config() { return services::RemoteConfig::DefaultInstance(); }

// Puts the separator before every key but the first: "a" and "b" give "a, b", and an empty list
// gives an empty string.
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) out += ", ";
        out += keys[i];
    }
    return out;
}
} // namespace

void SplashManager::Start() {
    // Cleared before the routine starts, so its wait cannot pass on a value left from earlier.
    _isDoneFirebase = false;
    StartCoroutine(EnumSplash());
    InitializeFirebaseAndRemoteConfig();
    // The loading scene waits for the orientation this flag names.
    TemporaryData::eventPropertyOnScore.isPortrait = true;
}

void SplashManager::OnDestroy() {
    // The id is still 0 here if the chain never got as far as subscribing.
    Config().RemoveConfigUpdateListener(_configUpdateListener);
    _configUpdateListener = 0;
}

engine::Routine SplashManager::EnumSplash() {
    co_await engine::WaitForSeconds(0.2f);
    // Polls the flag, so the login scene opens after 0.2 seconds at the earliest and otherwise as
    // soon as the chain ends.
    co_await engine::WaitUntil([this] { return IsDoneFirebase(); });
    engine::Screen::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
    // A first value from the device's clock; a match copies serverTime when it starts.
    DataCenter::serverTime = engine::DeviceClock::UtcNow();
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        global->OpenLoadingScreen(CONSTANT_VARIABLE::LOGIN_SCENE, false);
    else
        engine::Log::Error("SplashManager: no GlobalScriptScene to open the login scene");
}

void SplashManager::InitializeFirebaseAndRemoteConfig() {
    engine::Handle<SplashManager> self(this);
    services::ClientServices::CheckAndFixDependenciesAsync()->OnCompleted([self](engine::AsyncOperation& op) {
        if (!self) return;
        const auto status = static_cast<engine::AsyncOperationOf<services::DependencyStatus>&>(op).Result();
        if (status != services::DependencyStatus::Available) {
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->ShowPopUpClose(fmt::format("Could not resolve all dependencies: {0}", services::ToString(status)),
                                       nullptr, false);
            // The flag stays false on this path, so EnumSplash goes on waiting and the login scene
            // is not opened behind the popup.
            return;
        }
        engine::Log::Debug("Firebase services are ready.");
        self->SetupRemoteConfig();
    });
}

void SplashManager::SetupRemoteConfig() {
    engine::Handle<SplashManager> self(this);
    // The outcome of setting the defaults is not looked at; the fetch follows either way.
    Config().SetDefaultsAsync({{"example_key", "default_value"}})->OnCompleted([self](engine::AsyncOperation&) {
        if (self) self->FetchAndActivateRemoteConfig();
    });
}

void SplashManager::FetchAndActivateRemoteConfig() {
    engine::Handle<SplashManager> self(this);
    Config().FetchAsync()->OnCompleted([self](engine::AsyncOperation& op) {
        if (!self) return;
        const auto& fetch = static_cast<services::ServiceTask&>(op);
        if (fetch.IsCompletedSuccessfully()) {
            engine::Log::Debug("Remote Config fetched successfully.");
            // The flag is set only in this inner callback, so the login scene also waits for the
            // activation, whatever its result.
            Config().ActivateAsync()->OnCompleted([self](engine::AsyncOperation&) {
                if (!self) return;
                engine::Log::Debug("Remote Config activated.");
                self->SubscribeRemoteConfigUpdateListener();
                self->_isDoneFirebase = true;
            });
            return;
        }
        engine::Log::Warning("Remote Config fetch failed. Proceeding anyway.");
        self->SubscribeRemoteConfigUpdateListener();
        // A failed fetch skips the activation but still releases EnumSplash, so a player without a
        // connection gets past the splash.
        self->_isDoneFirebase = true;
    });
}

void SplashManager::SubscribeRemoteConfigUpdateListener() {
    Config().RemoveConfigUpdateListener(_configUpdateListener);
    engine::Handle<SplashManager> self(this);
    _configUpdateListener = Config().AddConfigUpdateListener([self](const services::ConfigUpdateEventArgs& args) {
        if (self) self->ConfigUpdateListenerEventHandler(args);
    });
    engine::Log::Debug("Subscribed to Remote Config update listener.");
}

void SplashManager::ConfigUpdateListenerEventHandler(const services::ConfigUpdateEventArgs& args) {
    // With an error set, the handler leaves before reading the keys, and nothing is activated.
    if (args.Error) {
        engine::Log::Debug(fmt::format("Error occurred while listening: {0}", services::ToString(*args.Error)));
        return;
    }
    engine::Log::Debug("Updated keys: " + JoinKeys(args.UpdatedKeys));
    // This callback captures nothing, so it may complete after the manager is destroyed.
    Config().ActivateAsync()->OnCompleted([](engine::AsyncOperation&) { engine::Log::Debug("Async fetch successful"); });
}
