/*
 * Boots the game client against an in-memory backend and drives it through its user interface, so
 * a test can go from the splash to the menu the way a player would. The order is Boot, then
 * SignIn, then EnterMenu, and each returns false when its stage is not reached, so a test should
 * stop at the first false. Input helpers address objects by path and run a frame after the input,
 * except Drag, which hands its steps to the event system. Construction and destruction both reset
 * the run-wide state, so settings a test wants Boot to respect must be written between the
 * constructor and Boot.
 */
#include "tests/support/client/ClientTest.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace testing_support {

ClientTest::ClientTest() {
    ResetForTests();
    // The device's player ticked the announcement board away (never a whole day
    // ago), so the board does not cover the menu; its own tests delete both keys.
    auto& settings = storage::SettingsStore::Device();
    settings.SetInt("P_notifStarter", 1);
    settings.SetString("P_timeStarter", "12/31/9999 23:59:59");
    // The flag is read at each scene load, not when the listener is added, so a test can clear it
    // any time before the menu loads. Taking the maximum only ever raises the player's version: 3
    // against a current 5 becomes 5, while 7 stays 7.
    engine().AddSceneLoadedListener([this](const std::string& scene) {
        if (scene != "scene_Menu" || !claimedDailyReward_) return;
        PlayerDailyReward& daily = DataCenter::playerInfo.playerDailyReward;
        daily.currentVersion = std::max(daily.currentVersion, DataCenter::dailyReward.currentVersion);
    });
}

// The backend is destroyed before the reset and the cache folder is removed last. The error_code
// overload keeps a failed removal from throwing out of the destructor, and the empty check skips a
// test that never got a folder from Boot.
ClientTest::~ClientTest() {
    local_.reset();
    ResetForTests();
    std::error_code ec;
    if (!cacheDir_.empty()) std::filesystem::remove_all(cacheDir_, ec);
}

bool ClientTest::Boot(ContentCache cache) {
    std::string error;
    local_ = backend::LocalBackend::Open(
        {.contentDir = "", .dataDir = ":memory:", .realtimeWriter = WriteRealtimeFromServer}, &error);
    if (!local_) {
        ADD_FAILURE() << "the local backend did not open: " << error;
        return false;
    }
    InstallLocalBackend(*local_);
    // mkdtemp replaces the six trailing X characters in place, so the string needs a writable
    // buffer and afterwards holds the name of the folder just created. The unique name keeps the
    // caches of parallel runs apart.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelto-client-test-XXXXXX").string();
    cacheDir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    content::ContentCatalog::Main().cache().SetFolder(cacheDir_ + "/content-cache");
    content::AssetBundleLoader::Main().SetCacheFolder(cacheDir_ + "/bundle-cache");
    // Warming needs both the open backend, for its content folder and title data, and the cache
    // folders set just above, so it cannot move earlier.
    if (cache == ContentCache::Warm && !WarmContent(&error)) {
        ADD_FAILURE() << "the content cache could not be warmed: " << error;
        return false;
    }
    // The ads agreement was accepted on this device; a test that wants the
    // prompt deletes the setting after Boot (it is created after the sign-in).
    if (!storage::SettingsStore::Device().HasKey("P_userAggrement")) storage::SettingsStore::Device().SetInt("P_userAggrement", 1);
    // The client starts only after the backend, caches and settings are in place, since its
    // start-up may read them.
    StartGame();
    if (!RunUntil([] { return engine::SceneManager::GetActiveScene().name == "scene_Login"; }, 60 * 30)) return false;
    RunFor(1.5); // the login scene's start-up: services, music, the curtain lifts
    return RunUntil([] {
        GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
        return global && !global->IsActiveLoadingObject();
    }, 60 * 5);
}

bool ClientTest::WarmContent(std::string* error) {
    const std::string bundles = local_->ContentDir() + "/bundles";
    if (!content::ContentCatalog::Main().WarmCacheFrom(bundles, error)) return false;
    // The login background of the server's version, taken over already.
    const std::string* config = local_->Content().titleData.Find("constantVariable");
    // Parsing with exceptions off turns malformed text into a discarded value, which is not an
    // object. Missing text, broken text and an absent key therefore all give version 0.
    const Json parsed = config ? Json::parse(*config, nullptr, false) : Json();
    const int version = parsed.is_object() ? parsed.value("versiAssetBundle", 0) : 0;
    auto& loader = content::AssetBundleLoader::Main();
    if (!loader.Import(loader.LoginBackgroundUrl(), version, bundles + "/AssetBundle/asset_login.bundle", error))
        return false;
    // The stored version matches the one the bundle was imported under. A value the test set
    // beforehand is kept, which lets it stage a version mismatch.
    if (!storage::SettingsStore::Device().HasKey("P_asbVersion")) storage::SettingsStore::Device().SetInt("P_asbVersion", version);
    return true;
}

void ClientTest::DismissNamePrompt() {
    if (Find("CanvasLogin/CanvasUpdateName")) Click("CanvasLogin/CanvasUpdateName/Panel/BtnBatal");
}

// Returns once the button is pressed, without waiting for the sign-in answer, so a test can look
// at the states in between; SignIn adds that wait.
bool ClientTest::SubmitAccountId(std::string_view accountId) {
    // The sign-in button, once nothing covers it.
    auto ready = [] {
        GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
        return Find("CanvasLogin/BtnOpenLogin") && global && !global->IsActiveLoadingObject();
    };
    if (!RunUntil(ready, 60 * 15)) return false;
    // The second click relies on the frame that Click runs after the first one, and is not tried
    // when the first fails.
    if (!Click("CanvasLogin/BtnOpenLogin") || !Click("CanvasLogin/LoginMethods/BtnVorkaId")) return false;
    engine::GameObject* field = Find("CanvasLogin/VorkaIdPanel/InputVorkaId");
    if (!field || !field->GetComponent<ui::InputField>()) return false;
    field->GetComponent<ui::InputField>()->SetText("");  // typing appends
    if (!Type("CanvasLogin/VorkaIdPanel/InputVorkaId", accountId)) return false;
    return Click("CanvasLogin/VorkaIdPanel/BtnMasuk");
}

bool ClientTest::SignIn(std::string_view accountId) {
    // Either button ends the wait, so a refused sign-in returns early instead of using up the
    // limit; the second Find then tells success from refusal.
    if (!SubmitAccountId(accountId)) return false;
    // The answer, then the enter button after the configured delay; a stop shows the sign-in button again.
    return RunUntil([] { return Find("CanvasLogin/BtnEnterGame") || Find("CanvasLogin/BtnOpenLogin"); }, 60 * 15) &&
           Find("CanvasLogin/BtnEnterGame") != nullptr;
}

bool ClientTest::EnterMenu() {
    DismissNamePrompt();
    if (!Click("CanvasLogin/BtnEnterGame")) return false;
    // Both conditions are needed: the menu scene can be active while the loading object still
    // covers it.
    return RunUntil([] {
        GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
        return engine::SceneManager::GetActiveScene().name == "scene_Menu" && global && !global->IsActiveLoadingObject();
    }, 60 * 15);
}

std::string ClientTest::PopUpText() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global || !global->popUpCanvas || !global->popUpCanvas->activeInHierarchy()) return {};
    // Checks the four layouts in this order and returns the text of the first one that is shown
    // and has a text object.
    for (const auto& [panel, text] : {std::pair{global->popUpPortraitClose, global->txtMessagePortraitClose},
                                      std::pair{global->popUpPortraitYesNo, global->txtMessagePortraitYesNo},
                                      std::pair{global->popUpLandscapeClose, global->txtMessageLandscapeClose},
                                      std::pair{global->popUpLandscapeYesNo, global->txtMessageLandscapeYesNo}})
        if (panel && panel->activeInHierarchy() && text) return text->text;
    return {};
}

engine::GameObject* ClientTest::Find(std::string_view path) { return ui::EventSystem::FindByPath(path); }

engine::GameObject* ClientTest::GameCard(std::string_view gameId) {
    for (GeneralGameListDisplayer* card : engine::GameObject::FindObjectsOfType<GeneralGameListDisplayer>())
        if (card->_eventUnit.gameID == gameId && card->gameObject()->activeInHierarchy()) return card->gameObject();
    return nullptr;
}

bool ClientTest::Click(std::string_view path) {
    const bool clicked = ui::EventSystem::ClickPath(path);
    // The frame runs even when the click missed, so time advances equally either way; the result
    // is the one taken before it.
    Step();
    return clicked;
}

bool ClientTest::Type(std::string_view inputPath, std::string_view text) {
    engine::GameObject* field = Find(inputPath);
    const bool typed = field && ui::EventSystem::Type(field, text);
    Step();
    return typed;
}

bool ClientTest::Drag(std::string_view path, engine::Vector2 from, engine::Vector2 to, int steps) {
    engine::GameObject* target = Find(path);
    return target && ui::EventSystem::Drag(target, from, to, steps);
}

void ClientTest::BackKey() {
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
}

std::string ClientTest::TextOf(std::string_view path) {
    engine::GameObject* go = Find(path);
    ui::Text* text = go ? go->GetComponent<ui::Text>() : nullptr;
    return text ? text->text : std::string();
}

void ClientTest::RunFor(double seconds, double frame) {
    // Rounds up to whole frames, so 0.02 s at 60 frames per second (1.2 frames) runs 2. The small
    // subtraction absorbs floating-point error: 1.5 s stays at 90 frames even if the division
    // lands just above 90.
    Frames(static_cast<int>(std::ceil(seconds / frame - 1e-9)), frame);
}

} // namespace testing_support
