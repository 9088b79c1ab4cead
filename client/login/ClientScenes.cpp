/*
 * Builds the splash, loading and login scenes in code and registers each builder under its scene
 * name. Registration has to come before StartClient, which asks for the splash by name alone. In
 * the login scene one object carries both the manager and the downloader: the builder creates the
 * widgets, stores them in the fields of these two components, and ties the buttons to their
 * methods through Bind. Most login widgets start hidden and wait for those components to show
 * them.
 */
#include "client/login/ClientScenes.hpp"

#include <functional>
#include <string>

#include "client/ads/AppLovinManager.hpp"
#include "client/login/AdsAggrement.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/global/HistoryBackupManager.hpp"
#include "client/global/LoadingSceneManager.hpp"
#include "client/login/AssetDownloader.hpp"
#include "client/login/LoginPrompts.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/login/SplashManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using ui::RectSpec;

// A scene's own canvas with a full-screen backdrop.
ui::Canvas* SceneCanvas(std::string name, Color backdrop) {
    ui::Canvas* canvas = ui::CreateCanvas(std::move(name));
    // The backdrop must be the canvas's first child: later siblings are drawn over it, and
    // BuildAssetDownloaderView places the login background at index 1, directly above it.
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
    // The manager comes last, when the run-wide objects and the splash canvas already exist.
    GameObject::Create("SplashManager")->AddComponent<SplashManager>();
}

// The manager's object is all this builder creates; it makes no canvas or backdrop.
void BuildLoading() { GameObject::Create("LoadingSceneManager")->AddComponent<LoadingSceneManager>(); }

// A yellow action button with dark text.
ui::Button* LoginButton(std::string name, engine::Transform* parent, engine::Vector2 position, std::string label,
                        bool active, Color color = Color::FromBytes(250, 190, 40), float width = 460) {
    // `active` decides whether the button itself starts visible. A button inside a hidden group
    // can be active already, since it appears with its parent.
    ui::Button* button = ui::CreateButton(std::move(name), parent,
                                          {.anchoredPosition = position, .sizeDelta = {width, 90}, .active = active},
                                          {.color = color}, std::move(label));
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) text->color = Color::FromBytes(30, 30, 30);
    return button;
}

// Connects a button to a component without keeping a raw pointer: the listener resolves the handle
// on each click and does nothing once the target has gone. std::invoke accepts both forms used
// below, so a member pointer such as `&LoginSceneManager::BtnAction_OpenLogin` and a lambda taking
// the component work alike. Use a lambda when the method needs an argument.
template <class T, class Action>
void Bind(ui::Button* button, T* target, Action action) {
    engine::Handle<T> handle(target);
    button->onClick.AddPersistentListener(target, [handle, action] {
        if (T* live = handle.Get()) std::invoke(action, live);
    });
}

ui::InputField* CreateIdField(engine::Transform* parent) {
    ui::Image* background = ui::CreateImage("InputVorkaId", parent, {.anchoredPosition = {0, 40}, .sizeDelta = {480, 80}},
                                            {.color = Color::white()});
    auto* field = background->gameObject()->AddComponent<ui::InputField>();
    field->characterLimit = 32;
    // The typed text and the placeholder are given the same rect inside the field, so the entry
    // appears where the hint stood. Both are children of the background image, whose object
    // carries the input field.
    field->textComponent = ui::CreateText("Text", background->transform(), RectSpec::Stretch(10),
                                          {.fontSize = 36, .color = Color::FromBytes(30, 30, 30)});
    field->placeholder = ui::CreateText("Placeholder", background->transform(), RectSpec::Stretch(10),
                                        {.text = "VORKA ID", .fontSize = 36, .color = Color::FromBytes(150, 150, 150)});
    return field;
}

// Creation order is also drawing order, so panels built later lie over earlier siblings. The two
// components are created before the widgets because the fields and listeners below need them.
void BuildLogin() {
    ui::Canvas* canvas = SceneCanvas("CanvasLogin", Color::FromBytes(24, 60, 120));
    canvas->gameObject()->tag = "tag_mainCanvasGame";  // the name prompt goes here
    engine::Transform* root = canvas->transform();
    ui::CreateText("TxtTitle", root, {.anchoredPosition = {0, 400}, .sizeDelta = {600, 140}},
                   {.text = "ZELTO", .fontSize = 96});
    auto* manager = GameObject::Create("LoginSceneManager")->AddComponent<LoginSceneManager>();
    // The downloader has to sit on the manager's object: BuildAssetDownloaderView finds the
    // manager with GetComponent on the downloader.
    auto* downloader = manager->gameObject()->AddComponent<AssetDownloader>();
    manager->assetDownloader = downloader;
    manager->_agreementPrefab = AdsAggrement::kTemplateKey;
    manager->_rebalancePrefab = RebalancePromptTemplate();
    manager->_playStoreUpdatePrefab = UpdatePromptTemplate();
    manager->_maintenancePrefab = MaintenancePromptTemplate();
    manager->googleWebClientId = "zelto-local.apps.googleusercontent.com";
    manager->socialPageUrl = "https://www.instagram.com/zelto.id/";

    ui::Button* open = LoginButton("BtnOpenLogin", root, {0, -120}, "Masuk", false);
    Bind(open, manager, &LoginSceneManager::BtnAction_OpenLogin);
    manager->_openLoginButton = open->gameObject();

    // Only the group is inactive; its five buttons are active, so showing the group reveals them
    // all. They are 90 high and placed 110 apart, from y 200 down to -240, which leaves gaps of
    // 20.
    GameObject* methods = ui::CreateUIObject("LoginMethods", root, {.sizeDelta = {480, 600}, .active = false});
    manager->_loginMethodsGroup = methods;
    // The method takes a flag, hence the lambda: this button passes true, and "BtnKembali" on the
    // ID panel passes false.
    Bind(LoginButton("BtnVorkaId", methods->transform(), {0, 200}, "Masuk dengan VORKA ID", true), manager,
         [](LoginSceneManager* m) { m->BtnAction_SetVORKALogin(true); });
    Bind(LoginButton("BtnGoogle", methods->transform(), {0, 90}, "Masuk dengan Google", true, Color::white()), manager,
         &LoginSceneManager::BtnAction_GoogleLogin);
    Bind(LoginButton("BtnGoogleBrowser", methods->transform(), {0, -20}, "Google lewat browser", true, Color::white()),
         manager, &LoginSceneManager::BtnAction_GoogleNativeLogin);
    ui::Button* facebook = LoginButton("BtnFacebook", methods->transform(), {0, -130}, "Masuk dengan Facebook", true,
                                       Color::FromBytes(120, 150, 230));
    Bind(facebook, manager, &LoginSceneManager::BtnAction_FacebookLogin);
    // The manager keeps this button itself, while the other sign-in buttons are reachable only
    // through their group.
    manager->_facebookLoginButton = facebook;
    Bind(LoginButton("BtnInstagram", methods->transform(), {0, -240}, "Instagram ZeLto", true,
                     Color::FromBytes(230, 140, 190)),
         manager, &LoginSceneManager::BtnAction_OpenIG);

    ui::Image* idPanel = ui::CreateImage("VorkaIdPanel", root, {.sizeDelta = {620, 420}, .active = false},
                                         {.color = Color::FromBytes(250, 247, 240)});
    manager->_vorkaIdLoginPanel = idPanel->gameObject();
    ui::CreateText("TxtLabel", idPanel->transform(), {.anchoredPosition = {0, 150}, .sizeDelta = {560, 60}},
                   {.text = "Masukkan VORKA ID", .fontSize = 36, .color = Color::FromBytes(40, 40, 40)});
    manager->_vorkaIdInputField = CreateIdField(idPanel->transform());
    // The two buttons are 240 wide at x -140 and 140, so they span -260 to -20 and 20 to 260,
    // leaving a gap of 40 inside the 620-wide panel.
    Bind(LoginButton("BtnMasuk", idPanel->transform(), {-140, -120}, "Masuk", true, Color::FromBytes(250, 190, 40), 240),
         manager, &LoginSceneManager::BtnAction_VORKALogin);
    Bind(LoginButton("BtnKembali", idPanel->transform(), {140, -120}, "Kembali", true, Color::FromBytes(200, 200, 200), 240),
         manager, [](LoginSceneManager* m) { m->BtnAction_SetVORKALogin(false); });

    GameObject* status = ui::CreateUIObject("InfoStatusPanel", root, {.anchoredPosition = {0, -120},
                                                                      .sizeDelta = {640, 160}, .active = false});
    manager->_infoStatusPanel = status;
    manager->_infoStatusText = ui::CreateText("TxtInfoStatus", status->transform(), RectSpec::Stretch(), {.fontSize = 34});
    manager->_komikContentPanel = ui::CreateUIObject("KomikContentPanel", root, {.active = false});
    // This call must follow the two status assignments above, because it copies the manager's
    // panel and text handles into the downloader. Called earlier, it would copy handles that are
    // not set yet.
    BuildAssetDownloaderView(*downloader, root);

    ui::Button* enter = LoginButton("BtnEnterGame", root, {0, -300}, "Mulai Main", false);
    Bind(enter, downloader, &AssetDownloader::BtnAction_masukMenu);
    // Both components refer to the enter button: the downloader switches its `interactable` flag
    // during requests, while the manager holds its game object. The switch-account button below is
    // likewise shared, as a game object in both.
    downloader->btnMasuk = enter;
    manager->buttonEnterGame = enter->gameObject();
    ui::Button* logout = LoginButton("BtnSwitchAccount", root, {0, -420}, "Ganti Akun", false,
                                     Color::FromBytes(200, 200, 200));
    Bind(logout, manager, &LoginSceneManager::BtnAction_SwitchAccount);
    downloader->btnGantiAkun = logout->gameObject();
    manager->buttonLogout = logout->gameObject();

    // The anchors span the canvas's full width and the negative size delta trims 40 from it, so a
    // 720-wide canvas gives a 680-wide line. The same rect serves both texts with only its height
    // changed: 50 high at y 90 and 40, they touch without overlapping.
    RectSpec bottom{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .sizeDelta = {-40, 50}};
    bottom.anchoredPosition = {0, 90};
    manager->_userIdText = ui::CreateText("TxtUserId", root, bottom, {.fontSize = 24, .color = Color::FromBytes(220, 220, 220)});
    bottom.anchoredPosition = {0, 40};
    manager->_appVersionText = ui::CreateText("TxtVersion", root, bottom, {.fontSize = 24, .color = Color::FromBytes(220, 220, 220)});
}

} // namespace

void RegisterClientScenes() {
    engine::SceneManager::RegisterScene(kSplashSceneName, BuildSplash);
    engine::SceneManager::RegisterScene(CONSTANT_VARIABLE::LOADING_SCENE, BuildLoading);
    engine::SceneManager::RegisterScene(CONSTANT_VARIABLE::LOGIN_SCENE, BuildLogin);
}

void StartClient() { engine::SceneManager::LoadScene(kSplashSceneName); }
