/*
 * Runs the scene on two independent coroutines with fixed delays: after 0.3 s the sign-in button
 * appears, after 1 s the screen is handed over to the player. Neither waits for the other or for
 * the service start-up, so a slow service does not hold back the button. Each scene reference and
 * the global object is tested before use, so a scene without them skips that step.
 */
#include "client/login/LoginScenePlaceholder.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Text.hpp"

void LoginScenePlaceholder::Start() {
    // The login scene's service start-up, once per run: push messages, the
    // server clock and the authentication service.
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && !global->IsServerClockRunning())
        global->InitFirebaseAuth();
    StartCoroutine(InitializeSDKs());
    StartCoroutine(WaitForLoginProcess());
    if (_appVersionText) {
        // Session and login type are printed as the raw stored integers, in brackets between
        // version and platform.
        const auto& settings = storage::SettingsStore::Device();
        _appVersionText->SetText(fmt::format("Versi Aplikasi: {0} [{1}, {2}] - {3}", engine::Application::version(),
                                             settings.GetInt(CONSTANT_VARIABLE::pref_sessionLogin),
                                             settings.GetInt(CONSTANT_VARIABLE::pref_loginType),
                                             engine::Application::platformName()));
    }
}

engine::Routine LoginScenePlaceholder::InitializeSDKs() {
    // The service set-up steps of the sign-in scene take 0.1 s each.
    co_await engine::WaitForSeconds(0.3f);
    if (_openLoginButton) _openLoginButton->SetActive(true);
}

engine::Routine LoginScenePlaceholder::WaitForLoginProcess() {
    co_await engine::WaitForSeconds(1.0f);
    // Looked up after the wait, so no pointer to the global object is held across the suspension.
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) co_return;
    global->PlayAudioMusic();
    global->CloseLoadingScreen();
    global->LoadUserConfigurations();
}

void LoginScenePlaceholder::BtnAction_OpenLogin() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
    engine::Log::Info("LoginScenePlaceholder: the sign-in routes are not part of this build yet");
}
