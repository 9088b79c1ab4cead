#include "app/ClientApp.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/engine/Application.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/desktop/DesktopApp.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/EngineStatics.hpp"
#include "platform/services/RealtimeDatabase.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/login/ClientScenes.hpp"
#include "client/models/RunState.hpp"
#include "client/global/LoadingSceneManager.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/ClientServices.hpp"
#include "platform/services/PushMessaging.hpp"
#include "platform/services/RemoteConfig.hpp"
#include "platform/ui/Text.hpp"

namespace {

std::atomic<bool> gInterrupted{false};
void OnInterrupt(int) { gInterrupted = true; }

void OpenDeviceStores() {
    const std::string& data = engine::Application::persistentDataPath();
    storage::SettingsStore::OpenDevice(data + "/settings.db");
    storage::ProtectedKeyStore::OpenDevice(data + "/protected");
}

std::unique_ptr<backend::LocalBackend> OpenLocalBackend() {
    std::string error;
    // Server code answers match results through the realtime database.
    auto writeRealtime = [](const std::string& path, const std::string& raw) {
        services::RealtimeDatabase::DefaultInstance().SetRawJsonValue(path, raw);
    };
    auto local = backend::LocalBackend::Open(
        {.contentDir = "", .dataDir = engine::Application::persistentDataPath(), .realtimeWriter = writeRealtime}, &error);
    if (!local) {
        engine::Log::Error("zelto: the local backend cannot start: " + error);
        return nullptr;
    }
    local->Install();
    return local;
}

void StartGame() {
    RegisterClientScenes();
    StartClient();
}

// A headless run with a frame count uses a virtual clock and runs as fast as it
// can; without one it keeps real time until the app quits.
int RunHeadless(const CommandLine& options) {
    const bool counted = options.frames.has_value();
    std::unique_ptr<engine::Clock> clock;
    if (counted) clock = std::make_unique<engine::VirtualClock>();
    else clock = std::make_unique<engine::WallClock>();
    engine::Engine engine(std::move(clock));
    engine::DeviceClock::UseSystemTime();
    auto local = OpenLocalBackend();
    if (!local) return 1;
    StartGame();
    engine::Log::Info("zelto: running headless");
    if (counted) {
        for (int i = 0; i < *options.frames && !engine::Application::IsQuitRequested(); ++i) engine.Step(1.0 / 60.0);
    } else {
        engine::Log::Info("zelto: running until the app quits (Ctrl-C stops it)");
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        while (!engine::Application::IsQuitRequested() && !gInterrupted) {
            engine.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    engine::Log::Info("zelto: " + std::to_string(engine.frameCount()) + " frames run");
    return 0;
}

int RunDesktop(const CommandLine& options) {
    engine::Engine engine(std::make_unique<engine::WallClock>());
    engine::DeviceClock::UseSystemTime();
    desktop::DesktopApp app(desktop::DesktopAppDef{.title = "Zelto"});
    if (!app.Open()) {
        std::puts("zelto: the window cannot be opened; running headless");
        return -1;
    }
    auto local = OpenLocalBackend();
    if (!local) return 1;
    // Closing the window leaves through the exit road (curtain, loading scene, quit).
    app.SetCloseHandler([] {
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ExitApp();
        else engine::Application::Quit();
    });
    StartGame();
    return app.Run(engine, {.frames = options.frames.value_or(0),
                            .screenshotPath = options.screenshotPath,
                            .screenshotAtSeconds = options.screenshotAt});
}

} // namespace

int RunClient(const CommandLine& options) {
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(options.logLevel, level);
    engine::Log::SetLevel(level);
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    engine::Random::InitState(options.seed.value_or(static_cast<uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count())));
    OpenDeviceStores();
    if (!options.headless) {
        if (desktop::DesktopApp::DisplayAvailable()) {
            const int code = RunDesktop(options);
            if (code >= 0) return code;
        } else {
            std::puts("zelto: no display found; running headless");
        }
    }
    if (!options.screenshotPath.empty()) {
        std::fputs("zelto: --screenshot needs a display\n", stderr);
        return 2;
    }
    return RunHeadless(options);
}

void ResetForTests() {
    engine::ResetEngineStaticsForTests();
    // Device.
    storage::SettingsStore::UseInMemoryDevice();
    storage::ProtectedKeyStore::UseInMemoryDevice();
    // Content, UI, sound.
    content::ContentCatalog::Main().Reset();
    content::SceneCatalog::Main().Reset();
    content::TemplateCatalog::Main().Reset();
    content::AssetBundleLoader::Main().Reset();
    ui::Text::SetMeasurer({});
    audio::AudioRecorder::Clear();
    audio::AudioOutput::Install(nullptr);
    // Services.
    net::HttpClient::Main().Reset();
    services::RemoteConfig::DefaultInstance().ResetForTests();
    services::ClientServices::ResetForTests();
    services::Analytics::DefaultInstance().ResetForTests();
    services::AuthService::DefaultInstance().ResetForTests();
    services::PushMessaging::DefaultInstance().ResetForTests();
    services::RealtimeDatabase::ResetAllForTests();
    // The client's own statics.
    ResetRunStateForTests();
    LoadingSceneManager::isFromAddressable = false;
}
