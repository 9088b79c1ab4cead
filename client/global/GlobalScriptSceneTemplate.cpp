// The run-wide object as the first scene holds it: the channels, the pop-up
// canvas with its four layouts and the wait overlay, and the curtain. Laid
// out on a 720 x 1280 reference canvas that follows the screen, so both the
// portrait and the landscape layouts read well in either orientation.
#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui::RectSpec;

constexpr int kCurtainSortingOrder = 90;  // over every scene canvas
constexpr int kPopUpSortingOrder = 100;   // over the curtain, so a failure shows during a change

const Color kPanel = Color::FromBytes(250, 247, 240);
const Color kInk = Color::FromBytes(40, 40, 40);
const Color kYes = Color::FromBytes(46, 160, 90);
const Color kNo = Color::FromBytes(200, 70, 60);
const Color kClose = Color::FromBytes(60, 110, 200);

// Plain pointers to objects that belong to the scene tree. The struct only carries them from Panel
// to the handles of the component and to PanelButton.
struct Layout {
    GameObject* panel;
    ui::Text* message;
};

// A message panel, hidden: portrait panels are tall and narrow, landscape ones wide and low.
Layout Panel(engine::Transform* parent, std::string name, bool portrait) {
    // Each panel starts inactive, so that showing PopUpNotif alone brings up no layout; the one
    // wanted has to be switched on as well.
    RectSpec rect{.sizeDelta = portrait ? Vector2{620, 460} : Vector2{980, 380}, .active = false};
    ui::Image* panel = ui::CreateImage(std::move(name), parent, rect, {.color = kPanel});
    constexpr float kButtonRow = 80;
    // The text stretches with its panel, less 60 in width and 140 in height, and sits 40 higher to
    // leave the bottom to the buttons. A 620 x 460 portrait panel thus gives 560 x 320 for text, a
    // 980 x 380 landscape one 920 x 240.
    RectSpec text{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, kButtonRow / 2},
                  .sizeDelta = {-60, -kButtonRow - 60}};
    ui::Text* message = ui::CreateText("TxtMessage", panel->transform(), text,
                                       {.fontSize = portrait ? 34.0f : 32.0f, .color = kInk});
    return {panel->gameObject(), message};
}

ui::Button* PanelButton(const Layout& layout, std::string name, float x, std::string caption, Color color) {
    // Anchored to the middle of the bottom edge, so x counts from the panel's centre line. Two
    // buttons must be more than their width of 220 apart: -130 and 130 leave a gap of 40, -160 and
    // 160 one of 100.
    RectSpec rect{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {x, 70}, .sizeDelta = {220, 84}};
    return ui::CreateButton(std::move(name), layout.panel->transform(), rect, {.color = color}, std::move(caption));
}

} // namespace

engine::Prefab GlobalScriptScene::Template() {
    return engine::Prefab("GlobalScriptScene", [](engine::Transform* parent) {
        // Canvases, curtain and channels all hang from this one object, so they are kept or
        // destroyed together with the component that holds their handles.
        GameObject* root = GameObject::Create("GlobalScriptScene", parent);
        auto* global = root->AddComponent<GlobalScriptScene>();

        // Channels.
        GameObject* audioRoot = GameObject::Create("Audio", root->transform());
        // Gives every channel a child object of its own, so that clip, pitch and volume can be set
        // for one without touching the others.
        auto channel = [&](const char* name) {
            return GameObject::Create(name, audioRoot->transform())->AddComponent<audio::AudioSource>();
        };
        global->audioBGM = channel("AudioBGM");
        global->audioBGM->loop = true;
        global->audioSFX1 = channel("AudioSFX1");
        // The only effect channel with a clip of its own: PlayDefaultClickButton starts it with
        // Play, while the other effects are handed over per call.
        global->audioSFX1->clip = audio::AudioClip::Create("sfx_click", 0.15f);
        global->audioSFX2 = channel("AudioSFX2");
        global->audioSFX3 = channel("AudioSFX3");
        global->audioSFX4 = channel("AudioSFX4");
        // Also the fallback when PlayAudioMusic gets no clip. Its name is what that method
        // compares, so other music needs a different one.
        global->clipMenu = audio::AudioClip::Create("bgm_menu", 96.0f);
        global->clipCombo1 = audio::AudioClip::Create("sfx_combo1", 0.4f);
        global->clipCombo2 = audio::AudioClip::Create("sfx_combo2", 0.4f);
        global->clipCombo3 = audio::AudioClip::Create("sfx_combo3", 0.4f);
        global->clipCombo4 = audio::AudioClip::Create("sfx_combo4", 0.4f);
        global->clipCombo5 = audio::AudioClip::Create("sfx_combo5", 0.4f);
        global->clipCombo6 = audio::AudioClip::Create("sfx_combo6", 0.4f);
        global->clipReady = audio::AudioClip::Create("sfx_ready", 0.8f);
        global->clipGo = audio::AudioClip::Create("sfx_go", 0.6f);
        global->clipFinish = audio::AudioClip::Create("sfx_finish", 1.2f);
        global->clipAbility = audio::AudioClip::Create("sfx_ability", 0.7f);
        global->clipjackpotStar = audio::AudioClip::Create("sfx_jackpot_star", 0.3f);
        global->clipBonusScore = audio::AudioClip::Create("sfx_bonus_score", 0.3f);
        global->clipJackpot = audio::AudioClip::Create("sfx_jackpot", 1.5f);
        global->clipSwordClash = audio::AudioClip::Create("sfx_sword_clash", 0.6f);

        // The curtain, up (inactive) until the first scene change; its clips
        // run on real time so that it also closes over a paused match.
        ui::Canvas* curtain = ui::CreateCanvas("CanvasLoading", root->transform(),
                                               {.sortingOrder = kCurtainSortingOrder, .active = false});
        ui::CreateImage("Curtain", curtain->transform(), RectSpec::Stretch(), {.color = Color::FromBytes(18, 22, 48)});
        ui::CreateText("TxtLoading", curtain->transform(), {.sizeDelta = {600, 80}}, {.text = "Memuat...", .fontSize = 40});
        auto* anime = curtain->gameObject()->AddComponent<render::Animation>();
        // Nothing moves until a clip is asked for by name.
        anime->playAutomatically = false;
        anime->useUnscaledTime = true;
        // The names are the ones the scene change plays, so a rename has to be made on both sides.
        // At 0.4 s, closing fits in the 0.7 s before the scene is replaced, and opening in the 0.5
        // s before the curtain is deactivated.
        anime->AddClip("LoadingClose", 0.4f);
        anime->AddClip("LoadingOpen", 0.4f);
        // The handle points at the canvas object itself, so one switch takes the image and the
        // text along.
        global->loadingObject = curtain->gameObject();
        global->loadingAnime = anime;

        // The pop-up canvas: backdrop, busy indicator and the message panel.
        ui::Canvas* canvas = ui::CreateCanvas("CanvasPopUp", root->transform(),
                                              {.sortingOrder = kPopUpSortingOrder, .active = false});
        global->popUpCanvas = canvas->gameObject();
        // The backdrop is left active while the icon and the message panel start inactive, so
        // switching on the canvas alone gives the backdrop-only state. _clrBlack is private: it
        // can be read because this lambda sits inside a member function, and a free helper could
        // not do so.
        global->popupBackgroundColor =
            ui::CreateImage("Background", canvas->transform(), RectSpec::Stretch(), {.color = global->_clrBlack});
        ui::Image* icon = ui::CreateImage("LoadingIcon", canvas->transform(), {.sizeDelta = {160, 160}, .active = false},
                                          {.color = Color::FromBytes(255, 255, 255, 220)});
        // A child of the icon, so that it appears and goes with it.
        ui::CreateText("Text", icon->transform(), RectSpec::Stretch(), {.text = "...", .fontSize = 48, .color = kInk});
        global->loadingIcon = icon->gameObject();
        // An empty parent filling the canvas: DisablePopupNotif can hide whatever layout is open
        // through this one object.
        GameObject* notif = ui::CreateUIObject("PopUpNotif", canvas->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                                                    .sizeDelta = {0, 0}, .active = false});
        global->popUpNotif = notif;

        const Layout portraitYesNo = Panel(notif->transform(), "PopUpPortraitYesNo", true);
        global->popUpPortraitYesNo = portraitYesNo.panel;
        global->txtMessagePortraitYesNo = portraitYesNo.message;
        // Button names repeat across the layouts. The handles tell them apart, so a search by name
        // would not be enough.
        global->btnYesPopUpPortrait = PanelButton(portraitYesNo, "BtnYes", -130, "Ya", kYes);
        global->btnNoPopUpPortrait = PanelButton(portraitYesNo, "BtnNo", 130, "Tidak", kNo);

        const Layout portraitClose = Panel(notif->transform(), "PopUpPortraitClose", true);
        global->popUpPortraitClose = portraitClose.panel;
        global->txtMessagePortraitClose = portraitClose.message;
        // A single button, centred by x = 0.
        global->btnTutupPopUpPortrait = PanelButton(portraitClose, "BtnTutup", 0, "Tutup", kClose);

        const Layout landscapeYesNo = Panel(notif->transform(), "PopUpLandscapeYesNo", false);
        global->popUpLandscapeYesNo = landscapeYesNo.panel;
        global->txtMessageLandscapeYesNo = landscapeYesNo.message;
        // The landscape panel is wider, so its two buttons stand further apart than the portrait
        // pair.
        global->btnYesPopUpLandscape = PanelButton(landscapeYesNo, "BtnYes", -160, "Ya", kYes);
        global->btnNoPopUpLandscape = PanelButton(landscapeYesNo, "BtnNo", 160, "Tidak", kNo);

        const Layout landscapeClose = Panel(notif->transform(), "PopUpLandscapeClose", false);
        global->popUpLandscapeClose = landscapeClose.panel;
        global->txtMessageLandscapeClose = landscapeClose.message;
        global->btnTutupPopUpLandscape = PanelButton(landscapeClose, "BtnTutup", 0, "Tutup", kClose);
        return root;
    });
}
