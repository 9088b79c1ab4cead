/*
 * Carries out the scene change recorded in TemporaryData, choosing one of three paths in Start: a
 * delayed quit, a built-in load or a catalogue load. The catalogue path loads the scene without
 * activating it, waits for the orientation and an optional extra delay, then activates it. The
 * destination and isFromAddressable must therefore be set before Start runs. Failed loads on
 * either path end in ReportLoadFailure.
 */
#include "client/global/LoadingSceneManager.hpp"

#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"

namespace {
constexpr const char* kLoadFailedMessage = "Gagal mengambil data, silahkan coba kembali.";
}

// Invoke in Start finds the method by this text, so the two strings must stay the same.
LoadingSceneManager::LoadingSceneManager() { DefineInvokable("ExitApp", [this] { ExitApp(); }); }

void LoadingSceneManager::Start() {
    if (TemporaryData::destinationScene == CONSTANT_VARIABLE::EXITAPP_SCENE) {
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->StopAudioMusic();
        Invoke("ExitApp", 0.5f);
        return;
    }
    if (isFromAddressable) StartCoroutine(LoadSceneFromAddressable());
    else StartCoroutine(LoadSceneFromLocal());
}

engine::Routine LoadingSceneManager::LoadSceneFromLocal() {
    co_await engine::WaitForSeconds(0.5f);
    if (!engine::SceneManager::LoadSceneAsync(TemporaryData::destinationScene)) ReportLoadFailure(false);
}

engine::Routine LoadingSceneManager::LoadSceneFromAddressable() {
    float orientationCounter = 5.0f;
    // Activation is held back so that the scene does not appear before the waits below are over;
    // ActivateAsync at the end releases it.
    auto load = content::SceneCatalog::Main().LoadSceneAsync(TemporaryData::destinationScene, /*activateOnLoad=*/false,
                                                             /*priority=*/100, /*releaseOnUnload=*/true);
    co_await engine::WaitForAsync(load);
    if (load->Status() != engine::AsyncStatus::Succeeded) {
        engine::Log::Error("LoadingSceneManager: " + load->Error());
        ReportLoadFailure(true);
        co_return;
    }
    // The counter falls by the fixed step, not the frame time, so the wait
    // lasts a fixed number of frames whatever the frame rate.
    const bool isPortrait = TemporaryData::eventPropertyOnScore.isPortrait;
    // Running out of counter is not an error: the scene is then activated in whatever orientation
    // the screen has. With a fixed step of 0.02, for example, 5.0 lasts about 250 frames, roughly
    // 4 seconds at 60 frames per second and 8 at 30.
    while (orientationCounter > 0 && !IsWantedOrientation(isPortrait, MyScreenOrientation())) {
        orientationCounter -= engine::Time::fixedDeltaTime();
        co_await engine::NextFrame();
    }
    if (TemporaryData::delayLoadingScene > 0) co_await engine::WaitForSecondsRealtime(TemporaryData::delayLoadingScene);
    // The delay serves one load only. A failed load returns before this point and leaves the value
    // in place.
    TemporaryData::delayLoadingScene = 0;
    load->ActivateAsync();
}

void LoadingSceneManager::ExitApp() { engine::Application::Quit(); }

engine::ScreenOrientation LoadingSceneManager::MyScreenOrientation() const { return engine::Screen::currentOrientation(); }

bool LoadingSceneManager::IsWantedOrientation(bool isPortrait, engine::ScreenOrientation current) {
    return isPortrait ? current == engine::ScreenOrientation::Portrait : engine::Screen::IsLandscape(current);
}

// The curtain is down and nothing else would lift it: tell the player and
// offer the way on (a catalogue scene is tried again; a built-in scene that
// is missing cannot come back, so the app closes).
void LoadingSceneManager::ReportLoadFailure(bool fromCatalogue) {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    // Copied because the static may name another scene by the time the player closes the pop-up.
    const std::string destination = TemporaryData::destinationScene;
    if (fromCatalogue) {
        global->ShowPopUpClose(kLoadFailedMessage, [destination] {
            // The handle is read again on closing, and neither callback captures this component,
            // so both still work if it is gone by then.
            if (GlobalScriptScene* g = GlobalScriptScene::Instance.Get()) g->OpenLoadingScreen(destination, true);
        }, false);
    } else {
        engine::Log::Error("LoadingSceneManager: built-in scene '" + destination + "' is missing");
        global->ShowPopUpClose(kLoadFailedMessage, [] {
            if (GlobalScriptScene* g = GlobalScriptScene::Instance.Get()) g->ExitApp();
        }, false);
    }
}
