#include "app/ClientApp.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/engine/Application.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace {

void OpenDeviceStores() {
    const std::string& data = engine::Application::persistentDataPath();
    storage::SettingsStore::OpenDevice(data + "/settings.db");
    storage::ProtectedKeyStore::OpenDevice(data + "/protected");
}

// A headless run with a frame count uses a virtual clock and runs as fast as it
// can; without one it keeps real time until the app quits.
int RunHeadless(const CommandLine& options) {
    const bool counted = options.frames.has_value();
    std::unique_ptr<engine::Clock> clock;
    if (counted) clock = std::make_unique<engine::VirtualClock>();
    else clock = std::make_unique<engine::WallClock>();
    engine::Engine engine(std::move(clock));
    engine::Log::Info("zelto: running headless");
    if (counted) {
        for (int i = 0; i < *options.frames && !engine::Application::IsQuitRequested(); ++i) engine.Step(1.0 / 60.0);
    } else {
        while (!engine::Application::IsQuitRequested()) {
            engine.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    engine::Log::Info("zelto: " + std::to_string(engine.frameCount()) + " frames run");
    return 0;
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
    if (!options.headless) std::puts("zelto: no display front-end in this build; running headless");
    return RunHeadless(options);
}

void ResetForTests() {
    engine::Application::ResetForTests();
    engine::Screen::ResetForTests();
    engine::Input::ResetForTests();
    engine::Random::InitState(1234);
    engine::MainThreadQueue::Main().Clear();
    storage::SettingsStore::UseInMemoryDevice();
    storage::ProtectedKeyStore::UseInMemoryDevice();
}
