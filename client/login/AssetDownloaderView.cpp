// The login scene's part of the content step: the built-in login background,
// the download panel with its progress bar, counter, size line and logs, and
// the retry and comic buttons.
#include "client/login/AssetDownloader.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using ui::RectSpec;

const Color kInk = Color::FromBytes(30, 30, 30);
const Color kSoft = Color::FromBytes(220, 220, 220);

// The button is created inactive, so whoever uses it has to show it. The colour passed in tints
// the button itself, and the label is darkened separately afterwards.
ui::Button* ActionButton(std::string name, engine::Transform* parent, engine::Vector2 position, std::string label,
                         Color color) {
    ui::Button* button = ui::CreateButton(std::move(name), parent,
                                          {.anchoredPosition = position, .sizeDelta = {460, 90}, .active = false},
                                          {.color = color}, std::move(label));
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) text->color = kInk;
    return button;
}

} // namespace

// Fills the downloader's handles as it creates the widgets. The status panel and text belong to
// the LoginSceneManager on the same object, so the manager must already have them when this is
// called; without a manager those two handles stay unset. `btnMasuk` and `btnGantiAkun` are not
// set here but by BuildLogin.
void BuildAssetDownloaderView(AssetDownloader& downloader, engine::Transform* root) {
    LoginSceneManager* manager = downloader.GetComponent<LoginSceneManager>();
    if (manager) {
        downloader.panelInfoStatus = manager->_infoStatusPanel;
        downloader.txtInfoStatus = manager->_infoStatusText;
    }

    // Behind everything but the scene's backdrop.
    ui::Image* background = ui::CreateImage("LoginBGDefault", root, RectSpec::Stretch(),
                                            {.color = Color::FromBytes(24, 60, 120), .raycastTarget = false});
    // Index 0 is the canvas's own backdrop, which SceneCanvas creates first. Left at the end of
    // the list, this full-screen image would cover what was built before it, such as the title.
    background->transform()->SetSiblingIndex(1);
    downloader.loginBGDefault = background->gameObject();

    ui::Image* panel = ui::CreateImage("PanelDownload", root,
                                       {.anchoredPosition = {0, -110}, .sizeDelta = {640, 300}, .active = false},
                                       {.color = Color{0, 0, 0, 0.35f}, .raycastTarget = false});
    downloader.panelDownload = panel->gameObject();
    // With centred rects the size line spans x from -310 to 190 and the counter from 190 to 310,
    // so they meet without overlapping inside the 640-wide panel. Widening one means moving the
    // other.
    downloader.txtAssetSize = ui::CreateText("TxtAssetSize", panel->transform(),
                                             {.anchoredPosition = {-60, 110}, .sizeDelta = {500, 50}},
                                             {.fontSize = 28, .alignment = ui::TextAlignment::Left});
    downloader.txtAssetCounter = ui::CreateText("TxtAssetCounter", panel->transform(),
                                                {.anchoredPosition = {250, 110}, .sizeDelta = {120, 50}},
                                                {.fontSize = 28, .alignment = ui::TextAlignment::Right});
    ui::Image* track = ui::CreateImage("ProgressTrack", panel->transform(), {.anchoredPosition = {-40, 55}, .sizeDelta = {520, 36}},
                                       {.color = Color::FromBytes(60, 60, 70), .raycastTarget = false});
    // The fill covers the whole track and shows progress through its fill amount, not its width:
    // 0.5 colours 260 of the 520 units. It starts at 0 to agree with the "(0%)" text below.
    ui::Image* fill = ui::CreateImage("ImgDownloadPercent", track->transform(), RectSpec::Stretch(),
                                      {.color = Color::FromBytes(250, 190, 40), .type = ui::ImageType::Filled,
                                       .raycastTarget = false});
    fill->fillMethod = ui::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    downloader.imgDownloadPercent = fill;
    downloader.txtDownloadPercent = ui::CreateText("TxtDownloadPercent", panel->transform(),
                                                   {.anchoredPosition = {270, 55}, .sizeDelta = {100, 40}},
                                                   {.text = "(0%)", .fontSize = 26});
    // The header covers y from 25 down to -65 and the log continues from there to -145, just
    // inside the panel's lower edge at -150. Longer logs need a taller panel.
    downloader.txtInfoLogDownloadHeader = ui::CreateText("TxtInfoLogDownloadHeader", panel->transform(),
                                                         {.anchoredPosition = {0, -20}, .sizeDelta = {600, 90}},
                                                         {.fontSize = 18, .alignment = ui::TextAlignment::Left, .color = kSoft});
    downloader.txtInfoLogDownload = ui::CreateText("TxtInfoLogDownload", panel->transform(),
                                                   {.anchoredPosition = {0, -105}, .sizeDelta = {600, 80}},
                                                   {.fontSize = 18, .alignment = ui::TextAlignment::Left, .color = kSoft});

    // BuildLogin puts the enter button at this same position. Both start inactive, and showing
    // them together would make them overlap.
    ui::Button* retry = ActionButton("BtnCobaLagi", root, {0, -300}, "Coba Lagi", Color::FromBytes(250, 190, 40));
    // The listener holds a handle, so a click after the downloader has gone does nothing.
    engine::Handle<AssetDownloader> target(&downloader);
    retry->onClick.AddPersistentListener(&downloader, [target] {
        if (target) target->StartCheckAssetBundle();
    });
    downloader.btnCobaLagi = retry;

    ui::Button* comic = ActionButton("BtnKomik", root, {0, 250}, "Komik ZeLto", Color::FromBytes(230, 140, 190));
    // Without a manager the comic button is still created and handed to the downloader, but it has
    // no action.
    if (manager) {
        engine::Handle<LoginSceneManager> scene(manager);
        comic->onClick.AddPersistentListener(manager, [scene] {
            if (scene) scene->BtnAction_OpenKomik();
        });
    }
    downloader.objKomikButton = comic->gameObject();
}
