/*
 * Builds and runs the pop-up for missing tickets. Template creates the whole canvas with its inner
 * panel hidden, and SetPanel later picks the ticket kind and reveals it. From there the player
 * either runs the stored exit action or closes the pop-up, which hands the canvas back through
 * menu::ReleaseInstance. The action is static and shared by all instances, so it has to be stored
 * before the slot button is pressed.
 */
#include "client/menu/MenuActions.hpp"
#include "client/menu/InsufficientTicketDisplayer.hpp"

#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui::RectSpec;

constexpr int kSortingOrder = 80;  // over the scene's screens, under the run-wide pop-ups and curtain

const Color kPanel = Color::FromBytes(250, 247, 240);
const Color kInk = Color::FromBytes(40, 40, 40);
const Color kSlot = Color::FromBytes(235, 150, 30);
const Color kClose = Color::FromBytes(150, 150, 150);

void Click() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
}

// One ticket kind's panel: its icon and what is missing.
void TicketPanel(engine::Transform* parent, const char* code, const char* icon, const char* message) {
    // Named after the currency code because SetPanel finds it by that name, and created inactive
    // so that no kind shows until one is chosen.
    GameObject* panel = ui::CreateUIObject(code, parent, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0},
                                                          .active = false});
    ui::CreateImage("Icon", panel->transform(), {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                 .anchoredPosition = {0, -90}, .sizeDelta = {140, 140}},
                    {.sprite = icon, .raycastTarget = false});
    // Stretched anchors make sizeDelta relative to the parent: 60 narrower and 200 shorter.
    // Shifted down by 70, the text starts 170 below the top edge, just under the icon, which with
    // a centred pivot ends at 160.
    ui::CreateText("TxtInfo", panel->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                   .anchoredPosition = {0, -70}, .sizeDelta = {-60, -200}},
                   {.text = message, .fontSize = 32, .color = kInk});
}

} // namespace

void InsufficientTicketDisplayer::Start() {
    // The camera is looked up once the pop-up starts in its scene, since the template is
    // registered without knowing which camera will be the main one.
    if (canvas) canvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
}

void InsufficientTicketDisplayer::SetPanel(std::string_view panelName) {
    engine::Transform* panel = contentParent ? contentParent->Find(panelName) : nullptr;
    // An unknown name is only logged. `panel` is then null and matches no child, so every ticket
    // panel is switched off while the pop-up still opens with its title and buttons.
    if (!panel) engine::Log::Warning("InsufficientTicketDisplayer: no panel " + std::string(panelName));
    Click();
    // Switching all children in one pass also hides the kind shown by an earlier call.
    if (contentParent)
        for (engine::Transform* child : contentParent->children()) child->gameObject()->SetActive(child == panel);
    if (panelPopup) panelPopup->SetActive(true);
}

void InsufficientTicketDisplayer::BtnAction_GoSlotScene() {
    Click();
    // Taken out first: the action may store the next one.
    Action action = std::move(_exitSceneAction);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly. Doing
    // so before the call keeps an action stored during it. The pop-up is not closed here; what
    // happens to it is up to the action.
    _exitSceneAction = nullptr;
    if (action) action();
}

void InsufficientTicketDisplayer::BtnAction_Close() {
    Click();
    // The stored exit action is left in place, so it stays set until it is run or replaced.
    menu::ReleaseInstance(gameObject());
}

engine::Prefab InsufficientTicketDisplayer::Template(bool portrait) {
    return engine::Prefab(portrait ? kTemplatePortrait : kTemplateLandscape, [portrait](engine::Transform* parent) {
        ui::Canvas* root = ui::CreateCanvas(portrait ? "CanvasInsuffTicketVerti" : "CanvasInsuffTicketHori", parent,
                                            {.sortingOrder = kSortingOrder,
                                             .referenceResolution = portrait ? Vector2{720, 1280} : Vector2{1280, 720}});
        auto* popup = root->gameObject()->AddComponent<InsufficientTicketDisplayer>();
        popup->canvas = root;
        // Only this inner object starts hidden; the canvas root, which carries the component, is
        // not created inactive.
        GameObject* shown = ui::CreateUIObject("PanelPopup", root->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                                                  .sizeDelta = {0, 0}, .active = false});
        popup->panelPopup = shown;
        ui::CreateImage("Backdrop", shown->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
        ui::Image* panel = ui::CreateImage("Panel", shown->transform(),
                                           {.sizeDelta = portrait ? Vector2{620, 640} : Vector2{900, 520}},
                                           {.color = kPanel});
        ui::CreateText("TxtTitle", panel->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                        .anchoredPosition = {0, -50}, .sizeDelta = {0, 70}},
                       {.text = "Tiket Tidak Cukup", .fontSize = 42, .color = kInk});
        // The panel's height less 220, raised by 10: in portrait 640 becomes 420, leaving 100
        // above for the title and 120 below for the buttons. Landscape gets 300 with the same
        // margins.
        GameObject* content = ui::CreateUIObject("ContentParent", panel->transform(),
                                                 {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                  .anchoredPosition = {0, 10}, .sizeDelta = {0, -220}});
        popup->contentParent = content->transform();
        TicketPanel(content->transform(), "TG", "icon_ticket_golden",
                    "Tiket Emas kamu tidak cukup.\nMainkan mesin slot untuk mendapatkan tiket.");
        TicketPanel(content->transform(), "TP", "icon_ticket_platinum",
                    "Tiket Platinum kamu tidak cukup.\nMainkan mesin slot untuk mendapatkan tiket.");

        // The listeners hold a handle instead of the raw pointer, so a click after the component
        // is destroyed does nothing.
        engine::Handle<InsufficientTicketDisplayer> self(popup);
        // Centred 130 to either side and 240 wide, the two buttons leave a gap of 20 between them.
        ui::Button* slot = ui::CreateButton("BtnGoSlot", panel->transform(),
                                            {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                             .anchoredPosition = {-130, 70}, .sizeDelta = {240, 84}},
                                            {.color = kSlot}, "Main Slot");
        slot->onClick.AddPersistentListener(popup, [self] {
            if (self) self->BtnAction_GoSlotScene();
        });
        ui::Button* close = ui::CreateButton("BtnClose", panel->transform(),
                                             {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                              .anchoredPosition = {130, 70}, .sizeDelta = {240, 84}},
                                             {.color = kClose}, "Tutup");
        close->onClick.AddPersistentListener(popup, [self] {
            if (self) self->BtnAction_Close();
        });
        return root->gameObject();
    });
}

void RegisterInsufficientTicketTemplates() {
    auto& catalog = content::TemplateCatalog::Main();
    catalog.RegisterTemplate(InsufficientTicketDisplayer::kTemplatePortrait, InsufficientTicketDisplayer::Template(true));
    catalog.RegisterTemplate(InsufficientTicketDisplayer::kTemplateLandscape, InsufficientTicketDisplayer::Template(false));
}
