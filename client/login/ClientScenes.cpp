#include "client/login/ClientScenes.hpp"

#include <string>

#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/global/HistoryBackupManager.hpp"
#include "client/global/LoadingSceneManager.hpp"
#include "client/login/LoginScenePlaceholder.hpp"
#include "client/login/SplashManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using ui::RectSpec;

// A scene's own canvas with a full-screen backdrop.
ui::Canvas* SceneCanvas(std::string name, Color backdrop) {
    ui::Canvas* canvas = ui::CreateCanvas(std::move(name));
    ui::CreateImage("Background", canvas->transform(), RectSpec::Stretch(), {.color = backdrop});
    return canvas;
}

void BuildSplash() {
    // The run-wide objects live in the first scene and survive every change.
    GlobalScriptScene::Template().Instantiate();
    GameObject::Create("HistoryBackupManager")->AddComponent<HistoryBackupManager>();
    AppLovinManager::Template().Instantiate();

    ui::Canvas* canvas = SceneCanvas("CanvasSplash", Color::white());
    ui::CreateText("TxtLogo", canvas->transform(), {.anchoredPosition = {0, 40}, .sizeDelta = {600, 160}},
                   {.text = "ZELTO", .fontSize = 110, .color = Color::FromBytes(230, 60, 40)});
    GameObject::Create("SplashManager")->AddComponent<SplashManager>();
}

void BuildLoading() { GameObject::Create("LoadingSceneManager")->AddComponent<LoadingSceneManager>(); }

void BuildLogin() {
    ui::Canvas* canvas = SceneCanvas("CanvasLogin", Color::FromBytes(24, 60, 120));
    ui::CreateText("TxtTitle", canvas->transform(), {.anchoredPosition = {0, 260}, .sizeDelta = {600, 140}},
                   {.text = "ZELTO", .fontSize = 96});
    ui::Button* button = ui::CreateButton("BtnOpenLogin", canvas->transform(),
                                          {.anchoredPosition = {0, -120}, .sizeDelta = {360, 100}, .active = false},
                                          {.color = Color::FromBytes(250, 190, 40)}, "Masuk");
    if (auto* label = button->GetComponentInChildren<ui::Text>(true)) label->color = Color::FromBytes(30, 30, 30);
    ui::Text* version = ui::CreateText("TxtVersion", canvas->transform(),
                                       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .anchoredPosition = {0, 40},
                                        .sizeDelta = {-40, 50}},
                                       {.fontSize = 24, .color = Color::FromBytes(220, 220, 220)});

    auto* manager = GameObject::Create("LoginSceneManager")->AddComponent<LoginScenePlaceholder>();
    manager->_openLoginButton = button->gameObject();
    manager->_appVersionText = version;
    engine::Handle<LoginScenePlaceholder> target(manager);
    button->onClick.AddPersistentListener(manager, [target] {
        if (target) target->BtnAction_OpenLogin();
    });
}

} // namespace

void RegisterClientScenes() {
    engine::SceneManager::RegisterScene(kSplashSceneName, BuildSplash);
    engine::SceneManager::RegisterScene(CONSTANT_VARIABLE::LOADING_SCENE, BuildLoading);
    engine::SceneManager::RegisterScene(CONSTANT_VARIABLE::LOGIN_SCENE, BuildLogin);
}

void StartClient() { engine::SceneManager::LoadScene(kSplashSceneName); }
