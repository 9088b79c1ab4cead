/*
 * Builds the agreement prompt in code and turns its five buttons into calls on one component. The
 * catalogue runs the builder at instantiation; the builder adds the component to the canvas object
 * and wires each button through a handle to it. A choice ends in the device settings or in leaving
 * the app, while a link code selects one of the addresses held in DataCenter. Those addresses must
 * therefore be filled before a link is tapped, otherwise the tap only logs a warning.
 */
#include "client/login/AdsAggrement.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UIObject.hpp"

// The lookup works because BuildAgreement adds this component to the canvas's own object. Without
// a canvas only the camera binding is skipped.
void AdsAggrement::Start() {
    auto* canvas = gameObject()->GetComponent<ui::Canvas>();
    if (!canvas) {
        engine::Log::Warning("Canvas component not found.");
        return;
    }
    canvas->worldCamera = engine::Camera::main();
}

void AdsAggrement::BtnActionAggrementChoice(bool isAgree) {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) global->PlayDefaultClickButton();
    // Refusing writes no setting, so the key stays absent. Quit is the fallback for when the
    // run-wide object, which normally handles the exit, is gone.
    if (!isAgree) {
        if (global) global->ExitApp();
        else engine::Application::Quit();
        return;
    }
    // The value is written and saved before the prompt is destroyed, so the answer is on record by
    // the time the prompt goes away.
    storage::SettingsStore::Device().SetInt(CONSTANT_VARIABLE::pref_userAggrement, 1);
    storage::SettingsStore::Device().Save();
    engine::GameObject::Destroy(gameObject());
}

void AdsAggrement::BtnActionHyperlink(int code) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
    const URLDefinition& urls = DataCenter::urlDefinition;
    // Points into the static URL record instead of copying a string. Code 2 gives URL_EULA, while
    // code 4 gives a null pointer and shares the warning below with an address that is empty.
    const std::string* address = code == 1 ? &urls.URL_PRIVACY : code == 2 ? &urls.URL_EULA : code == 3 ? &urls.URL_TNC : nullptr;
    if (!address || address->empty()) {
        engine::Log::Warning(fmt::format("Invalid hyperlink code: {0}", code));
        return;
    }
    engine::Application::OpenURL(*address);
}

namespace {

using engine::Color;
using ui::RectSpec;

constexpr int kAgreementSortingOrder = 70;  // over the sign-in screen and its prompts, under the pop-ups and the curtain
const Color kPanel = Color::FromBytes(250, 248, 240);
const Color kInk = Color::FromBytes(30, 30, 30);
const Color kLink = Color::FromBytes(20, 90, 200);

// Ties a button to a method of the prompt. The action is captured by value, since the callers pass
// temporary lambdas, and the handle is tested at each click so that no action runs on a destroyed
// prompt.
template <class Action>
void OnClick(ui::Button* button, AdsAggrement* prompt, Action action) {
    engine::Handle<AdsAggrement> target(prompt);
    button->onClick.AddPersistentListener(prompt, [target, action] {
        if (target) action(*target);
    });
}

ui::Button* LinkButton(const char* name, engine::Transform* parent, float y, const char* label) {
    // An alpha of 0 hides the button's own background, so only the blue label is seen while the
    // tap area stays 520 by 60.
    ui::Button* button = ui::CreateButton(name, parent, {.anchoredPosition = {0, y}, .sizeDelta = {520, 60}},
                                          {.color = Color{1, 1, 1, 0}}, label);
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) {
        text->color = kLink;
        text->fontSize = 30;
    }
    return button;
}

// Both choices share one row. With centres at x = -140 and 140 and a width of 240, their inner
// edges lie at -20 and 20, a gap of 40.
ui::Button* ChoiceButton(const char* name, engine::Transform* parent, float x, Color color, const char* label) {
    ui::Button* button = ui::CreateButton(name, parent, {.anchoredPosition = {x, -250}, .sizeDelta = {240, 90}},
                                          {.color = color}, label);
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) text->color = kInk;
    return button;
}

engine::GameObject* BuildAgreement(engine::Transform* parent, const content::BundleArchive&) {
    ui::Canvas* canvas = ui::CreateCanvas("CanvasAdsAgreement", parent,
                                          {.sortingOrder = kAgreementSortingOrder, .overrideSorting = true});
    ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.7f}});
    ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {640, 660}}, {.color = kPanel});
    ui::CreateText("TxtTitle", panel->transform(), {.anchoredPosition = {0, 260}, .sizeDelta = {580, 70}},
                   {.text = "Persetujuan Pengguna", .fontSize = 40, .color = kInk});
    ui::CreateText("TxtMessage", panel->transform(), {.anchoredPosition = {0, 120}, .sizeDelta = {580, 200}},
                   {.text = "Zelto menampilkan iklan dan memakai data perangkatmu untuk iklan tersebut. Sebelum bermain, "
                            "baca dan setujui dokumen berikut.",
                    .fontSize = 28,
                    .color = kInk});
    // The component has to exist before the buttons are wired, as each OnClick takes a handle to
    // it. It sits on the canvas object, so destroying its game object removes the whole prompt.
    auto* prompt = canvas->gameObject()->AddComponent<AdsAggrement>();
    // The links stand 65 apart and are 60 tall, leaving 5 between them. The number in each lambda
    // must match the order of cases in BtnActionHyperlink.
    OnClick(LinkButton("BtnPrivacy", panel->transform(), 0, "Kebijakan Privasi"), prompt,
            [](AdsAggrement& p) { p.BtnActionHyperlink(1); });
    OnClick(LinkButton("BtnEula", panel->transform(), -65, "Perjanjian Lisensi Pengguna"), prompt,
            [](AdsAggrement& p) { p.BtnActionHyperlink(2); });
    OnClick(LinkButton("BtnTnc", panel->transform(), -130, "Syarat dan Ketentuan"), prompt,
            [](AdsAggrement& p) { p.BtnActionHyperlink(3); });
    OnClick(ChoiceButton("BtnRefuse", panel->transform(), -140, Color::FromBytes(210, 210, 210), "Tolak"), prompt,
            [](AdsAggrement& p) { p.BtnActionAggrementChoice(false); });
    OnClick(ChoiceButton("BtnAgree", panel->transform(), 140, Color::FromBytes(250, 190, 40), "Setuju"), prompt,
            [](AdsAggrement& p) { p.BtnActionAggrementChoice(true); });
    return canvas->gameObject();
}

} // namespace

void RegisterAdsAgreementTemplate(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(AdsAggrement::kTemplateKey, BuildAgreement);
}
