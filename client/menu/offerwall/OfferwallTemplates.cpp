/*
 * Builds the two offer-wall panels in code and registers each under its key. Both go through
 * BuildPanel, which makes the page, adds the controller component, wires the balance button and
 * attaches a reward pop-up; the template function then adds the one button that differs. The
 * controllers know their widgets through the handles filled in here, so a new widget has to be
 * assigned as well as created.
 */
#include "client/menu/offerwall/OfferwallTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/offerwall/AdjoeUIController.hpp"
#include "client/menu/offerwall/TapJoyUIController.hpp"
#include "client/menu/popup/PopupRewardCurrency.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"

namespace {

using engine::Color;
using engine::Transform;
using ui::RectSpec;

// Builds the pop-up inactive under the page and returns its component, already told which currency
// it rewards and which source name it carries for analytics. The dimmed root stretches over the
// parent, and the box on it holds the amount text and the OK button.
PopupRewardCurrency* BuildRewardPopup(Transform* parent, const char* source) {
    ui::Image* root = ui::CreateImage("PopupReward", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    root->gameObject()->SetActive(false);
    auto* popup = root->gameObject()->AddComponent<PopupRewardCurrency>();
    popup->currencyType = CURRENCY::TG;
    popup->analyticSource = source;
    ui::Image* box = ui::CreateImage("Panel", root->transform(), {.sizeDelta = {560, 420}}, {.color = menu::kPaper});
    ui::CreateText("TxtTitle", box->transform(), {.anchoredPosition = {0, 130}, .sizeDelta = {500, 60}},
                   {.text = "Tiket Emas baru!", .fontSize = 36, .color = menu::kInk});
    popup->txtCurrencyReward = ui::CreateText("TxtReward", box->transform(), {.anchoredPosition = {0, 20}, .sizeDelta = {500, 90}},
                                              {.fontSize = 60, .color = menu::kInk});
    ui::Button* ok = menu::CreateLabelButton("BtnOK", box->transform(), {.anchoredPosition = {0, -130}, .sizeDelta = {200, 76}}, "OK");
    menu::Bind(ok->onClick, popup, &PopupRewardCurrency::BtnAction_OK);
    return popup;
}

// Panel must derive from OfferwallPanel, since the shared fields and the balance button rely on
// it. Returning the concrete type lets the caller bind methods that only that type has.
template <class Panel>
Panel* BuildPanel(const char* name, Transform* parent, const char* title, const char* text, const char* source) {
    engine::GameObject* page = menu::CreatePage(name, parent);
    auto* panel = page->AddComponent<Panel>();
    Transform* p = page->transform();
    // Both anchors sit at the top centre, so the title stays 80 units below the top edge whatever
    // the page height.
    ui::CreateText("TxtTitle", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -80}, .sizeDelta = {640, 70}},
                   {.text = title, .fontSize = 44, .color = menu::kInk});
    ui::CreateText("TxtInfo", p, {.anchoredPosition = {0, 200}, .sizeDelta = {600, 200}}, {.text = text, .fontSize = 30, .color = menu::kInk});
    ui::Button* check = menu::CreateLabelButton("BtnCheckReward", p, {.anchoredPosition = {0, -120}, .sizeDelta = {420, 84}},
                                                "Cek Tiket Emas", menu::kGold, 30);
    // The base type is bound, yet PF_GetCurrency is virtual: a press on the TapJoy panel runs the
    // version with the cooldown, and one on the other panel runs the version that checks at once.
    menu::Bind(check->onClick, static_cast<OfferwallPanel*>(panel), &OfferwallPanel::PF_GetCurrency);
    panel->buttonCheckReward = check;
    panel->popupReward = BuildRewardPopup(p, source);
    return panel;
}

engine::Prefab OfferwallPanelTemplate() {
    return engine::Prefab(kOfferwallPanelKey, [](Transform* parent) {
        auto* panel = BuildPanel<AdjoeUIController>("CanvasOfferwall", parent, "Misi Tiket Emas",
                                                    "Selesaikan misi dari partner kami\ndan dapatkan Tiket Emas!", "Offerwall");
        ui::Button* quest = menu::CreateLabelButton("BtnQuest", panel->transform(), {.anchoredPosition = {0, 0}, .sizeDelta = {420, 84}},
                                                    "Lihat Misi", menu::kGold, 30);
        menu::Bind(quest->onClick, panel, &AdjoeUIController::ShowAdjoeOfferwall);
        panel->buttonQuest = quest;
        return panel->gameObject();
    });
}

engine::Prefab TapJoyPanelTemplate() {
    return engine::Prefab(kTapJoyPanelKey, [](Transform* parent) {
        auto* panel = BuildPanel<TapJoyUIController>("CanvasTapJoy", parent, "Tiket Emas Partner",
                                                     "Tiket Emas dari partner masuk ke akunmu.\nCek di sini.", "TapJoy");
        ui::Button* open = menu::CreateLabelButton("BtnOpenOfferwall", panel->transform(),
                                                   {.anchoredPosition = {0, 0}, .sizeDelta = {420, 84}}, "Lihat Misi", menu::kGrey, 30);
        menu::Bind(open->onClick, panel, &TapJoyUIController::ShowTapjoyOfferwall);
        panel->buttonOpenOverwall = open;
        return panel->gameObject();
    });
}

} // namespace

void RegisterOfferwallTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(kOfferwallPanelKey, OfferwallPanelTemplate());
    catalog.RegisterTemplate(kTapJoyPanelKey, TapJoyPanelTemplate());
}
