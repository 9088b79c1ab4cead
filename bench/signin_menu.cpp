// Wall time of the whole sign-in road on the local backend, headless on a
// virtual clock: splash, loading scene, login scene, the typed account id,
// the gate, the bootstrap, the enter button and the menu, curtain lifted.
// The virtual clock steps through every wait of the road (about 6 s of game
// time); the backend answers on the next frame. Aim: under 100 ms.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/ClientApp.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/login/ClientScenes.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/EventSystem.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrameLimit = 60 * 60;

bool CurtainUp() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    return global && !global->IsActiveLoadingObject();
}

bool Shown(const char* path) { return ui::EventSystem::FindByPath(path) != nullptr; }

// Content caches in a fresh folder holding every bundle of the local host, and
// the login background's version taken over; the folder, or empty.
std::string WarmCaches(const backend::LocalBackend& local) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelto-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    std::string error;
    const std::string bundles = local.ContentDir() + "/bundles";
    content::ContentCatalog::Main().cache().SetFolder(pattern + "/content-cache");
    auto& loader = content::AssetBundleLoader::Main();
    loader.SetCacheFolder(pattern + "/bundle-cache");
    const Json config = Json::parse(*local.Content().titleData.Find("constantVariable"));
    const int version = config.value("versiAssetBundle", 0);
    if (!content::ContentCatalog::Main().WarmCacheFrom(bundles, &error) ||
        !loader.Import(loader.LoginBackgroundUrl(), version, bundles + "/AssetBundle/asset_login.bundle", &error)) {
        std::fprintf(stderr, "the content caches cannot be warmed: %s\n", error.c_str());
        return {};
    }
    storage::SettingsStore::Device().SetInt("P_asbVersion", version);
    return pattern;
}

// One run from a fresh start to the menu; the frames it took, or -1.
int SignInToMenu() {
    engine::Engine engine(std::make_unique<engine::VirtualClock>());
    ResetForTests();
    engine::DeviceClock::UseSystemTime();
    std::string error;
    auto local = backend::LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
    if (!local) {
        std::fprintf(stderr, "the local backend did not open: %s\n", error.c_str());
        return -1;
    }
    local->Install();
    // A device that has the content already: the road measured is the sign-in's.
    const std::string caches = WarmCaches(*local);
    if (caches.empty()) return -1;
    RegisterClientScenes();
    StartClient();
    auto step = [&](const std::function<bool()>& done) { return engine.RunUntil(done, kFrameLimit, kFrame); };
    auto click = [&](const char* path) {
        const bool clicked = ui::EventSystem::ClickPath(path);
        engine.Step(kFrame);
        return clicked;
    };
    const bool reached =
        step([] { return Shown("CanvasLogin/BtnOpenLogin") && CurtainUp(); }) && click("CanvasLogin/BtnOpenLogin") &&
        click("CanvasLogin/LoginMethods/BtnVorkaId") &&
        ui::EventSystem::Type(ui::EventSystem::FindByPath("CanvasLogin/VorkaIdPanel/InputVorkaId"), "AB12CD") &&
        click("CanvasLogin/VorkaIdPanel/BtnMasuk") && step([] { return Shown("CanvasLogin/BtnEnterGame"); }) &&
        click("CanvasLogin/BtnEnterGame") &&
        step([] { return engine::SceneManager::GetActiveScene().name == "scene_Menu" && CurtainUp(); });
    const int frames = reached ? static_cast<int>(engine.frameCount()) : -1;
    local.reset();
    ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(caches, ec);
    return frames;
}

void BM_SignInToMenu(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        frames = SignInToMenu();
        if (frames < 0) {
            state.SkipWithError("the menu was not reached");
            return;
        }
    }
    state.counters["frames"] = frames;
    state.counters["game_s"] = frames * kFrame;
}

BENCHMARK(BM_SignInToMenu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
