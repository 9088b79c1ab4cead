/*
 * Builds the settings panel in code and registers it under its key. The builder adds
 * SettingManager to the page first, then creates each control, stores it in the manager's fields
 * and binds its event to the matching handler. The helpers make the repeated parts, and
 * BuildTester adds the separate tester panel with its own component. The page is returned
 * inactive; the values come from SettingManager::OnEnable once it is turned on.
 */
#include "client/menu/setting/SettingTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/setting/AddressableVersionTester.hpp"
#include "client/menu/setting/SettingManager.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Takes name and text by value so that they can be moved on into the created text; callers give an
// alignment only where left does not suit.
ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                ui::TextAlignment alignment = ui::TextAlignment::Left) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = size, .alignment = alignment, .color = menu::kInk});
}

// Fill and handle each sit in a stretched area of their own, and the slider is told about both
// through fillRect and handleRect, which must be set for it to move them. Centred at x 90 and 380
// wide, the bar spans -100 to 280, which leaves room for the icons: they are centred at -200, 120
// wide, and end at -140.
ui::Slider* VolumeSlider(const char* name, Transform* parent, float y) {
    GameObject* go = ui::CreateUIObject(name, parent, {.anchoredPosition = {90, y}, .sizeDelta = {380, 40}});
    ui::CreateImage("Background", go->transform(), RectSpec::Stretch(), {.color = menu::kGrey});
    GameObject* fillArea = ui::CreateUIObject("FillArea", go->transform(), RectSpec::Stretch());
    // The fill takes no raycasts, so a press on it reaches the slider's other graphics instead.
    GameObject* fill = ui::CreateImage("Fill", fillArea->transform(), RectSpec::Stretch(), {.color = menu::kGold, .raycastTarget = false})
                           ->gameObject();
    GameObject* handleArea = ui::CreateUIObject("HandleArea", go->transform(), RectSpec::Stretch());
    GameObject* handle = ui::CreateImage("Handle", handleArea->transform(), {.sizeDelta = {40, 0}}, {.color = menu::kMenuGreen})
                             ->gameObject();
    auto* slider = go->AddComponent<ui::Slider>();
    slider->fillRect = ui::RectTransform::Of(fill);
    slider->handleRect = ui::RectTransform::Of(handle);
    return slider;
}

// The on and off icons of a volume, left of its slider.
void VolumeIcons(const char* name, Transform* parent, float y, engine::Handle<GameObject>& on, engine::Handle<GameObject>& off) {
    // Both texts get the same place and size, so just one of them may be active at a time;
    // ShowIcons keeps to that later. The handles are written straight into the caller's fields.
    on = Label(std::string(name) + "On", parent, {.anchoredPosition = {-200, y}, .sizeDelta = {120, 50}}, "ON", 26,
               ui::TextAlignment::Center)
             ->gameObject();
    off = Label(std::string(name) + "Off", parent, {.anchoredPosition = {-200, y}, .sizeDelta = {120, 50}}, "OFF", 26,
                ui::TextAlignment::Center)
              ->gameObject();
    // Starts as "on", in line with the default volume of 1.0, until OnEnable shows the real state.
    off->SetActive(false);
}

// Lays a black image of 40 percent opacity over the whole toggle to dim it while it is off. The
// image takes no raycasts, as it would otherwise catch the tap meant to turn the toggle on again.
// It goes back through offImage, so that the manager's change handler can show and hide it.
ui::Toggle* EffectToggle(const char* name, Transform* parent, float y, const char* label, engine::Handle<GameObject>& offImage) {
    ui::Toggle* toggle = menu::CreateToggle(name, parent, {.anchoredPosition = {0, y}, .sizeDelta = {520, 80}}, label);
    GameObject* off = ui::CreateImage("ImgOff", toggle->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.4f}, .raycastTarget = false})
                          ->gameObject();
    off->SetActive(false);
    offImage = off;
    return toggle;
}

// Creates the tester's widgets first and adds its component last, when there is something to put
// into its handles. No button is bound here, because the component's Start does that. The tap
// button has anchors and pivot at (1, 1), so its 90 by 90 square stays in the top right corner at
// any screen size.
void BuildTester(Transform* panel) {
    GameObject* root = ui::CreateUIObject("AddressableVersionTester", panel, RectSpec::Stretch());
    // Transparent: found by those who know where to tap.
    ui::Button* tap = ui::CreateButton("BtnTap", root->transform(), {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1},
                                                                     .sizeDelta = {90, 90}},
                                       {.color = Color{1, 1, 1, 0}});
    ui::Image* version = ui::CreateImage("VersionPanel", root->transform(), {.sizeDelta = {560, 360}}, {.color = Color::white()});
    Label("TxtVersion", version->transform(), {.anchoredPosition = {0, 120}, .sizeDelta = {500, 50}}, "Versi konten", 30,
          ui::TextAlignment::Center);
    ui::Image* field = ui::CreateImage("InputVersion", version->transform(), {.anchoredPosition = {0, 30}, .sizeDelta = {480, 70}},
                                       {.color = menu::kPaper});
    auto* input = field->gameObject()->AddComponent<ui::InputField>();
    input->textComponent = Label("Text", field->transform(), RectSpec::Stretch(10), "", 30);
    // With rich text off, typed markup characters appear as they are and are not taken as
    // formatting.
    input->textComponent->richText = false;
    ui::Button* confirm = menu::CreateLabelButton("BtnConfirm", version->transform(), {.anchoredPosition = {-120, -100}, .sizeDelta = {200, 70}},
                                                  "Simpan", menu::kGold, 28);
    ui::Button* reset = menu::CreateLabelButton("BtnReset", version->transform(), {.anchoredPosition = {120, -100}, .sizeDelta = {200, 70}},
                                                "Reset", menu::kGrey, 28);
    // Stays hidden until the tester component shows it through versionPanel.
    version->gameObject()->SetActive(false);
    auto* tester = root->AddComponent<AddressableVersionTester>();
    // Start binds the buttons through these handles, so a new button needs its handle filled here
    // as well.
    tester->versionPanel = version->gameObject();
    tester->btnTap = tap;
    tester->btnConfirm = confirm;
    tester->btnReset = reset;
    tester->inputVersion = input;
}

// Pairs the key with a builder that captures nothing, so each panel is made only from the parent
// passed in and shares no state with another one.
engine::Prefab SettingPanelTemplate() {
    return engine::Prefab(kSettingPanelKey, [](Transform* parent) {
        GameObject* page = menu::CreatePage("PanelSetting", parent);
        // Added before the controls, because the helpers below write into its handle fields and
        // Bind needs it as the target.
        auto* manager = page->AddComponent<SettingManager>();
        Transform* p = page->transform();
        Label("TxtTitle", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -60}, .sizeDelta = {600, 70}},
              "Pengaturan", 44, ui::TextAlignment::Center);
        Label("TxtSFX", p, {.anchoredPosition = {-200, 420}, .sizeDelta = {200, 50}}, "Suara", 30, ui::TextAlignment::Center);
        VolumeIcons("IconSFX", p, 360, manager->iconSFXOn, manager->iconSFXOff);
        // The slider must be stored before the next line, which reaches its event through the
        // manager's field.
        manager->sliderSFX = VolumeSlider("SliderSFX", p, 360);
        menu::Bind(manager->sliderSFX->onValueChanged, manager, &SettingManager::onChangeSFX);
        ui::Button* test = menu::CreateLabelButton("BtnPlaySFX", p, {.anchoredPosition = {240, 420}, .sizeDelta = {120, 50}}, "Tes",
                                                   menu::kGrey, 24);
        menu::Bind(test->onClick, manager, &SettingManager::BtnAction_PlaySFX);
        Label("TxtMusic", p, {.anchoredPosition = {-200, 260}, .sizeDelta = {200, 50}}, "Musik", 30, ui::TextAlignment::Center);
        VolumeIcons("IconMusic", p, 200, manager->iconMusicOn, manager->iconMusicOff);
        manager->sliderMusic = VolumeSlider("SliderMusic", p, 200);
        menu::Bind(manager->sliderMusic->onValueChanged, manager, &SettingManager::onChangeMusic);

        // The toggles are 80 high and centred at 60 and -60, so they cover 20 to 100 and -100 to
        // -20, with a gap of 40 between them.
        manager->toggleEffectScore = EffectToggle("ToggleEffectScore", p, 60, "Efek Skor", manager->imgEffectScoreOff);
        // Toggling only updates the overlay; the flag itself changes when the save button is
        // pressed.
        menu::Bind(manager->toggleEffectScore->onValueChanged, manager, &SettingManager::OnChangeToggleEffectScore);
        manager->toggleEffectJackpot = EffectToggle("ToggleEffectJackpot", p, -60, "Efek Jackpot", manager->imgEffectJackpotOff);
        menu::Bind(manager->toggleEffectJackpot->onValueChanged, manager, &SettingManager::OnChangeToggleEffectJackpot);

        ui::Button* save = menu::CreateLabelButton("BtnSimpan", p, {.anchoredPosition = {-150, -250}, .sizeDelta = {240, 90}}, "Simpan",
                                                   menu::kGold, 32);
        menu::Bind(save->onClick, manager, &SettingManager::BtnAction_Simpan);
        ui::Button* back = menu::CreateLabelButton("BtnKembali", p, {.anchoredPosition = {150, -250}, .sizeDelta = {240, 90}}, "Kembali",
                                                   menu::kGrey, 32);
        menu::Bind(back->onClick, manager, &SettingManager::BtnAction_Kembali);
        BuildTester(p);
        // Whoever creates the panel decides when it appears; SettingOpener turns it on in its
        // creation callback.
        page->SetActive(false);
        return page;
    });
}

} // namespace

// The catalog entry and the prefab use the same constant that SettingOpener passes to the loader;
// a different key here would leave that button without a panel.
void RegisterSettingTemplates(content::TemplateCatalog& templates) { templates.RegisterTemplate(kSettingPanelKey, SettingPanelTemplate()); }
