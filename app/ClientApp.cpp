/*
 * Carries one run from parsed options to an exit code. RunClient sets the process-wide state first
 * (file mode mask, log level, data folder, random seed), offers a deep link to a client already
 * running, loads the script, takes the folder lock, opens the stores, and then chooses the window
 * or the headless loop. Both loops build the engine first, then the local backend, the deep-link
 * socket and the game, and release them in reverse when they return. Much of the state lives in
 * singletons, which is why ResetForTests has to undo it piece by piece.
 */
#include "app/ClientApp.hpp"
#include "app/DataFolderLock.hpp"
#include "app/HttpImageFetcher.hpp"
#include "app/ScriptRunner.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>

#include "platform/engine/Application.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/storage/DataFiles.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/backend/CallTimeLimit.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/desktop/DesktopApp.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/EngineStatics.hpp"
#include "platform/services/ImageLoader.hpp"
#include "platform/services/RealtimeDatabase.hpp"
#include "client/behaviour/CurrencyRewardTemplates.hpp"
#include "platform/services/TextureStore.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/brand/BrandTemplates.hpp"
#include "client/global/ItemIconReferenceManager.hpp"
#include "client/login/LoginBackgroundTemplate.hpp"
#include "client/menu/profile/UpdateDisplayName.hpp"
#include "client/service/GoogleAuth.hpp"
#include "client/login/ClientScenes.hpp"
#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/games/blockpuzzle/BlockPuzzleGame.hpp"
#include "client/games/boxjump/BoxJumpGame.hpp"
#include "client/games/catch/CatchGame.hpp"
#include "client/island/IslandScene.hpp"
#include "client/slotmachine/SlotMachineScene.hpp"
#include "client/games/chicken/ChickenGame.hpp"
#include "client/games/flyingbird/FlyingBirdGame.hpp"
#include "client/games/minion/MinionGame.hpp"
#include "client/games/shooter/ShooterGame.hpp"
#include "client/games/slingshot/SlingshotGame.hpp"
#include "client/match/MatchArea.hpp"
#include "client/menu/MenuContent.hpp"
#include "client/models/RunState.hpp"
#include "client/global/LoadingSceneManager.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/net/DeepLinkSocket.hpp"
#include "platform/net/DeepLinkSource.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/ClientServices.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/services/GalleryPicker.hpp"
#include "platform/services/PushMessaging.hpp"
#include "platform/services/RemoteConfig.hpp"
#include "platform/services/GoogleSignInPlugin.hpp"
#include "platform/services/SocialNetworkSdk.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "platform/ui/Text.hpp"
#include "platform/physics/Physics2D.hpp"
#include "client/ads/AnyManagerMaxAdSdk.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "client/login/AdsAggrement.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/services/OfferWall.hpp"
#include "platform/services/ThumbnailAdLibrary.hpp"
#include "platform/services/WebViewObject.hpp"

namespace {

// Written by the signal handler and polled by the open-ended headless loop. An atomic, because a
// handler may interrupt the program at any instruction.
std::atomic<bool> gInterrupted{false};
// Does nothing but raise the flag: the loop sees it between two frames and RunHeadless returns
// normally, so the destructors of the backend, the socket and the folder lock still run.
void OnInterrupt(int) { gInterrupted = true; }

// Takes the data folder for this run: false (with the reason printed) when
// another program has it. Holding it, what a save cut short left is removed.
bool TakeDataFolder(DataFolderLock& lock) {
    const std::string& data = engine::Application::persistentDataPath();
    pid_t holder = 0;
    std::string error;
    if (!lock.Acquire(data, holder, error)) {
        // A failed Acquire has three forms: an error text when the lock file could not be opened
        // or locked, a positive id when the holder is known, and 0 when the folder is taken but
        // the holder's id could not be read.
        if (!error.empty()) std::fprintf(stderr, "zelto: %s\n", error.c_str());
        else if (holder > 0) std::fprintf(stderr, "zelto: the data folder %s is in use by process %d\n", data.c_str(), int(holder));
        else std::fprintf(stderr, "zelto: the data folder %s is in use by another process\n", data.c_str());
        return false;
    }
    // Must come after the lock: before it, a temporary found here could belong to a save that
    // another client is still writing.
    storage::DataFiles::RemoveStaleTemporaries(data);
    // The key store's folder gets a call of its own. It is the same path that OpenDeviceStores
    // passes on, so the two must change together.
    storage::DataFiles::RemoveStaleTemporaries(data + "/protected");
    return true;
}

// Needs the data path set and the folder lock held. RunClient calls it before choosing a mode, so
// a run that falls back from the window to headless goes on with the same open stores.
void OpenDeviceStores() {
    const std::string& data = engine::Application::persistentDataPath();
    storage::SettingsStore::OpenDevice(data + "/settings.db");
    storage::ProtectedKeyStore::OpenDevice(data + "/protected");
}

// Null means the backend did not start and the reason is logged; both callers then return 1. The
// caller must keep the pointer for the whole run, because the crediting callback set by
// InstallLocalBackend refers to this object.
std::unique_ptr<backend::LocalBackend> OpenLocalBackend() {
    std::string error;
    auto local = backend::LocalBackend::Open(
        {.contentDir = "", .dataDir = engine::Application::persistentDataPath(), .realtimeWriter = WriteRealtimeFromServer},
        &error);
    if (!local) {
        engine::Log::Error("zelto: the local backend cannot start: " + error);
        return nullptr;
    }
    InstallLocalBackend(*local);
    return local;
}

// The running client takes the links that later `zelto --deep-link` starts hand over.
std::unique_ptr<net::DeepLinkSocket> OpenDeepLinkDoor() {
    auto socket = std::make_unique<net::DeepLinkSocket>();
    // A failed Listen does not stop the run: the socket is returned without polling, and the
    // client plays on without taking links from later starts.
    if (socket->Listen(engine::Application::persistentDataPath())) socket->StartPolling();
    return socket;
}

// The browser sign-in's token requests go through the HTTP client.
FormPost HttpFormPost() {
    return [](const std::string& url, const FormFields& fields, std::function<void(const FormPostResponse&)> done) {
        // `done` moves into the inner callback, which keeps it until the answer arrives, possibly
        // after this function has returned.
        net::HttpClient::Main().PostForm(url, fields, [done = std::move(done)](const net::HttpResponse& r) {
            // Status and body are passed on for failed answers too, so the caller can read what
            // the server said; `error` stays empty on success.
            done({.status = static_cast<int>(r.statusCode), .body = r.body, .error = r.IsSuccess() ? "" : r.ErrorText()});
        });
    };
}

// This overload hides the global StartGame inside the namespace, hence the `::` in the call below.
// The link is delivered last, once the scenes are registered and the client has been started.
void StartGame(const CommandLine& options) {
    ::StartGame();
    // A fresh run has no sign-in pending, so such a link is only logged and dropped.
    if (!options.deepLink.empty()) net::DeepLinkSource::Main().Deliver(options.deepLink);
}

// True when the link went to a client already running; `exitCode` is then the program's.
bool HandOverDeepLink(const std::string& link, int& exitCode) {
    // Delivered and Refused both end this program, with 0 and 1. NoClient lets RunClient go on and
    // start a client itself, and leaves `exitCode` untouched.
    switch (net::DeepLinkSocket::Send(engine::Application::persistentDataPath(), link)) {
    case net::DeepLinkSocket::SendResult::Delivered:
        std::puts("zelto: the link went to the running client");
        exitCode = 0;
        return true;
    case net::DeepLinkSocket::SendResult::Refused:
        std::fputs("zelto: the running client refused the link\n", stderr);
        exitCode = 1;
        return true;
    case net::DeepLinkSocket::SendResult::NoClient:
        std::puts("zelto: no client is running; starting one with the link");
        return false;
    }
    // Reached for a value that none of the cases takes; it is treated as no running client.
    return false;
}

// A headless run with a frame count uses a virtual clock and runs as fast as it
// can; without one it keeps real time until the app quits.
int RunHeadless(const CommandLine& options, std::optional<Script> script) {
    // A script counts as well, since it gets a frame limit of its own below. Only a run with
    // neither has no end set in advance and keeps real time.
    const bool counted = options.frames.has_value() || script.has_value();
    std::unique_ptr<engine::Clock> clock;
    if (counted) clock = std::make_unique<engine::VirtualClock>();
    else clock = std::make_unique<engine::WallClock>();
    engine::Engine engine(std::move(clock));
    engine::DeviceClock::UseSystemTime();
    auto local = OpenLocalBackend();
    if (!local) return 1;
    auto deepLinks = OpenDeepLinkDoor();
    StartGame(options);
    engine::Log::Info("zelto: running headless");
    if (script) {
        // A script runs on the virtual clock until it ends, within an hour of play.
        auto outcome = std::make_shared<ScriptOutcome>();
        // The empty second argument is the screenshot writer that RunDesktop supplies; headless
        // there is no window to save. The outcome is shared with the runner and read here once the
        // frames have run.
        ScriptRunner::Start(std::move(*script), {}, outcome);
        // 60 * 60 * 60 is 216,000 frames, and at 1/60 s each that makes 3,600 s of virtual time. A
        // given --frames replaces this limit, whether smaller or larger.
        const int limit = options.frames.value_or(60 * 60 * 60);
        for (int i = 0; i < limit && !engine::Application::IsQuitRequested(); ++i) engine.Step(1.0 / 60.0);
        // Also true when the app asked to quit before the script was through, so an early quit
        // counts as a failed script and not as a success.
        if (!outcome->finished) {
            std::fputs("zelto: the script did not end within its frames\n", stderr);
            return 1;
        }
        return outcome->exitCode;
    }
    if (counted) {
        // `frames` surely has a value here: the script case has returned above, so `counted` can
        // only come from --frames. With `--frames 0` no step is taken.
        for (int i = 0; i < *options.frames && !engine::Application::IsQuitRequested(); ++i) engine.Step(1.0 / 60.0);
    } else {
        engine::Log::Info("zelto: running until the app quits (Ctrl-C stops it)");
        // Installed only for the open-ended loop. A counted run does not poll the flag, so with
        // these handlers Ctrl-C would no longer stop it.
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
        while (!engine::Application::IsQuitRequested() && !gInterrupted) {
            engine.RunFrame();
            // Gives the processor back between frames. With 16 ms of sleep after each, the loop
            // stays at or below 62.5 frames a second.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    engine::Log::Info("zelto: " + std::to_string(engine.frameCount()) + " frames run");
    return 0;
}

// Returns -1 when the window cannot be opened, which RunClient takes as a sign to go on headless.
// Only the engine and the window object exist at that point, so the fallback finds no backend or
// socket left over from this attempt.
int RunDesktop(const CommandLine& options, std::optional<Script> script) {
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
        // While there is no global scene, nothing can play the exit road, so the quit is requested
        // directly.
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ExitApp();
        else engine::Application::Quit();
    });
    auto deepLinks = OpenDeepLinkDoor();
    // A shown ad waits for the player's close, and visible banners are drawn.
    services::AdMediation::DefaultInstance().UsePlaceholderPanels(true);
    StartGame(options);
    // Made even without a script, because the return at the end reads it in either case.
    auto outcome = std::make_shared<ScriptOutcome>();
    if (script)
        ScriptRunner::Start(std::move(*script), [&app](const std::string& path) { return app.SaveScreenshot(path); },
                            outcome);
    // A missing --frames and `--frames 0` both arrive here as 0, so the two cannot be told apart
    // in the window.
    const int code = app.Run(engine, {.frames = options.frames.value_or(0),
                                      .screenshotPath = options.screenshotPath,
                                      .screenshotAtSeconds = options.screenshotAt});
    // A finished script decides the exit code; otherwise the code of the window loop stands.
    return outcome->finished ? outcome->exitCode : code;
}

} // namespace

// Needs a current engine. StartClient comes last because the scenes and templates must be known
// before the splash loads. A new game needs its Register call here and its reset in ResetForTests.
void StartGame() {
    GoogleAuth::SetTransport(HttpFormPost());
    RegisterClientScenes();
    RegisterCurrencyRewardTemplates(content::TemplateCatalog::Main());
    RegisterInsufficientTicketTemplates();
    RegisterMatchArea();
    brand::RegisterBrandContent();
    RegisterItemIconTemplate(content::TemplateCatalog::Main());
    RegisterDisplayNamePromptTemplate(content::TemplateCatalog::Main());
    RegisterLoginBackgroundTemplate(content::TemplateCatalog::Main());
    RegisterAdsAgreementTemplate(content::TemplateCatalog::Main());
    RegisterMenuContent();
    RegisterCatchGame();
    RegisterIsland();
    RegisterSlotMachine();
    RegisterBlockPuzzleGame();
    RegisterChickenGame();
    RegisterFlyingBirdGame();
    RegisterBoxJumpGame();
    RegisterMinionGame();
    RegisterShooterGame();
    RegisterSlingshotGame();
    // Set before StartClient, so that the first picture a scene asks for already has a fetcher.
    InstallHttpImageFetcher();
    StartClient();
}

// The crediting callback captures `local` by reference and stays in a singleton, so `local` has to
// outlive every reward that can still arrive.
void InstallLocalBackend(backend::LocalBackend& local) {
    local.Install();
    // Offer-wall rewards reach the player's wallet from the partner's side, as golden tickets.
    services::OfferWall::DefaultInstance().SetCrediting(
        [&local](const std::string& playFabId, int amount) { local.CreditCurrency(playFabId, "TG", amount); });
    // An empty base address leaves the sign-in endpoints as they are.
    if (const std::string base = local.WebBaseUrl(); !base.empty()) GoogleAuth::UseLocalEndpoints(base);
}

// Holds no state, so OpenLocalBackend can pass it as `realtimeWriter` before the backend object
// exists.
void WriteRealtimeFromServer(const std::string& path, const std::string& rawJson) {
    // Server code answers match results through the realtime database.
    services::RealtimeDatabase::DefaultInstance().SetRawJsonValue(path, rawJson);
}

// The order of the steps matters, as noted at each. The failures found here return 1 when the
// folder cannot be named or taken, and 2 when an option cannot be followed: a script that does not
// load, or a screenshot without a window.
int RunClient(const CommandLine& options) {
    // Everything the program creates (stores, caches, downloads) is its user's only.
    ::umask(077);
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(options.logLevel, level);
    engine::Log::SetLevel(level);
    // An empty --data-dir counts as not given.
    std::string dataDir = options.dataDir.empty() ? engine::Application::DefaultPersistentDataPath() : options.dataDir;
    if (dataDir.empty()) {
        std::fputs("zelto: no data folder: neither XDG_DATA_HOME nor HOME is set; name one with --data-dir DIR\n", stderr);
        return 1;
    }
    // Has to precede the link, the lock and the stores, which all read the folder from
    // Application.
    engine::Application::SetPersistentDataPath(std::move(dataDir));
    // The same --seed starts the generator from the same state again; without one, the steady
    // clock's tick count is used.
    engine::Random::InitState(options.seed.value_or(static_cast<uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count())));
    // Tried before the lock, which a running client holds: the other way round, this start would
    // end with the "in use" message and the link would be lost. `code` is used only when the
    // hand-over returns true.
    if (int code = 0; !options.deepLink.empty() && HandOverDeepLink(options.deepLink, code)) return code;
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        // Loaded before the lock is taken and the stores are opened, so a mistake in the script
        // ends the run without touching the data folder.
        script = Script::Load(options.script, error);
        if (!script) {
            std::fprintf(stderr, "zelto: %s\n", error.c_str());
            return 2;
        }
    }
    // Held for the whole run: a second program on this folder would lose this one's data.
    DataFolderLock lock;
    // `lock` is a local of this function, while the engine and the backend live inside RunDesktop
    // or RunHeadless, so they are gone before the folder is released.
    if (!TakeDataFolder(lock)) return 1;
    OpenDeviceStores();
    if (!options.headless) {
        if (desktop::DesktopApp::DisplayAvailable()) {
            // Passes a copy, since the headless run below still needs the script when the window
            // does not open.
            const int code = RunDesktop(options, script);
            if (code >= 0) return code;
        } else {
            std::puts("zelto: no display found; running headless");
        }
    }
    // Tested only here, where it is certain that no window will run: after a failed start of the
    // window, without a display, and also for `--headless` together with `--screenshot`.
    if (!options.screenshotPath.empty()) {
        std::fputs("zelto: --screenshot needs a display\n", stderr);
        return 2;
    }
    return RunHeadless(options, std::move(script));
}

// A run-wide static without a line here carries its value from one test into the next. The
// catalogs are reset too, so a test that needs scenes or templates calls StartGame again
// afterwards.
void ResetForTests() {
    engine::ResetEngineStaticsForTests();
    // Device.
    storage::SettingsStore::UseInMemoryDevice();
    // Stands in for OpenDeviceStores: neither store is given a path, so a test needs no data
    // folder and no lock.
    storage::ProtectedKeyStore::UseInMemoryDevice();
    // Content, UI, sound.
    content::ContentCatalog::Main().Reset();
    content::SceneCatalog::Main().Reset();
    content::TemplateCatalog::Main().Reset();
    content::AssetBundleLoader::Main().Reset();
    // The empty function takes out a measurer that an earlier run may have set.
    ui::Text::SetMeasurer({});
    audio::AudioRecorder::Clear();
    audio::AudioOutput::Install(nullptr);
    physics::Physics2D::ResetForTests();
    backend::CallTimeLimit::ResetForTests();
    // Services.
    net::HttpClient::Main().Reset();
    services::RemoteConfig::DefaultInstance().ResetForTests();
    services::ClientServices::ResetForTests();
    services::Analytics::DefaultInstance().ResetForTests();
    services::AuthService::DefaultInstance().ResetForTests();
    services::PushMessaging::DefaultInstance().ResetForTests();
    services::OfferWall::DefaultInstance().ResetForTests();
    services::RealtimeDatabase::ResetAllForTests();
    net::DeepLinkSource::Main().ResetForTests();
    services::Clipboard::ResetForTests();
    services::GalleryPicker::ResetForTests();
    services::TextureStore::Main().Clear();
    services::ImageLoader::ResetForTests();
    services::SocialNetworkSdk::DefaultInstance().ResetForTests();
    services::GoogleSignInPlugin::DefaultInstance().ResetForTests();
    services::AdMediation::DefaultInstance().ResetForTests();
    services::ThumbnailAdLibrary::DefaultInstance().ResetForTests();
    services::WebViewObject::ResetForTests();
    // The client's own statics.
    ResetRunStateForTests();
    ResetMatchStateForTests();
    ResetCatchGameForTests();
    ResetSlotMachineForTests();
    ResetBlockPuzzleGameForTests();
    ResetChickenGameForTests();
    ResetFlyingBirdGameForTests();
    ResetBoxJumpGameForTests();
    ResetMinionGameForTests();
    ResetShooterGameForTests();
    ResetSlingshotGameForTests();
    // These flags are plain statics, so their starting values are written back by hand.
    LoadingSceneManager::isFromAddressable = false;
    LoginSceneManager::IsNullPlayerData = false;
    LoginSceneManager::IsCleanPlayerData = false;
    GoogleAuth::ResetForTests();
    // A callback left from an earlier test could reach objects that no longer exist.
    InsufficientTicketDisplayer::_exitSceneAction = nullptr;
    ResetMenuForTests();
    ItemIconReferenceManager::Instance.Reset();
    AnyManagerMaxAdSdk::ResetForTests();
    AppLovinRewardedVideoUnit::SetPopUpShower(nullptr);
}
