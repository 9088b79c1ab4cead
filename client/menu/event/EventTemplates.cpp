/*
 * Builds the event screens in code: each template function wraps a lambda that creates the widgets
 * under a given parent, sets the component fields, binds the click handlers and returns the root
 * object. The detail page makes its pop-up before its tier rows, because each row keeps a pointer
 * to the pop-up it opens. Cards and pages are returned inactive, and the component on each one
 * shows it after filling it. The two pages go into the catalogue under their keys, while the card
 * prefab is handed straight to whoever builds cards.
 */
#include "client/menu/event/EventTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/menu/event/MenuAllGeneralEventManager.hpp"
#include "client/menu/event/MenuDetailGeneralEventManager.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/menu/onboarding/OnBoardingButton.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Rows built for each detail page. MenuDetailEventManager::SetPropertyUnit hides the rows an event
// has no tier for; a fourth tier would get no row.
constexpr int kTierRows = 3;

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                Color color = menu::kInk, ui::TextAlignment alignment = ui::TextAlignment::Center) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = size, .alignment = alignment, .color = color});
}

} // namespace

// The tier pop-up on a canvas of its own over the header and footer.
EventPropertyDuelDisplayer* BuildTierPopup(Transform* parent) {
    // The canvas starts inactive, so everything below is built hidden. The sorting order is its
    // own, which is what lifts it over the page it is parented to.
    ui::Canvas* canvas = ui::CreateCanvas("PopupProperty", parent,
                                          {.sortingOrder = menu::kOrderPopup, .overrideSorting = true, .active = false});
    auto* popup = canvas->gameObject()->AddComponent<EventPropertyDuelDisplayer>();
    // The backdrop is created before the panel so that it lies behind it, dimming the page at 60 %
    // black.
    ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {640, 900}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    popup->txtPropertyName = Label("TxtPropertyName", p, {.anchoredPosition = {0, 390}, .sizeDelta = {580, 70}}, "", 44);
    popup->txtPrizeValue = Label("TxtPrizeValue", p, {.anchoredPosition = {0, 310}, .sizeDelta = {580, 80}}, "", 48);
    popup->ruleContentParent = ui::CreateUIObject("RuleContent", p, {.anchoredPosition = {0, 20}, .sizeDelta = {580, 440}})->transform();

    ui::Button* golden = menu::CreateLabelButton("BtnGoldenTicket", p, {.anchoredPosition = {-150, -310}, .sizeDelta = {280, 100}},
                                                 "Main", menu::kGold, 30);
    // The button's own label doubles as the cost text, so writing a cost replaces the word "Main".
    // The search has to include inactive children because the canvas is still switched off at this
    // point.
    popup->txtTGCost = golden->GetComponentInChildren<ui::Text>(true);
    // Both ticket listeners capture a handle instead of the raw pointer and test it, so a click
    // that arrives after the pop-up is gone does nothing.
    engine::Handle<EventPropertyDuelDisplayer> self(popup);
    // A lambda is used here because the handler takes an argument: the two buttons share one
    // method and differ only in the code "TG" or "TP".
    golden->onClick.AddPersistentListener(popup, [self] {
        if (self) self->BtnAction_PlayTicket("TG");
    });
    // The tour markers follow the player's path through these screens: onBoarding2 on a game card,
    // onBoarding3 on the practice button, onBoarding4 on the first tier row and onBoarding5 here.
    golden->gameObject()->AddComponent<OnBoardingButton>()->onBoardingId = "onBoarding5";
    ui::Button* platinum = menu::CreateLabelButton("BtnPlatinumTicket", p, {.anchoredPosition = {150, -310}, .sizeDelta = {280, 100}},
                                                   "Main", Color::FromBytes(200, 210, 230), 30);
    popup->txtTPCost = platinum->GetComponentInChildren<ui::Text>(true);
    // The platinum button is kept as a whole object besides its cost text, so the pop-up can
    // switch the button itself; the golden one is reachable only through its text.
    popup->btnPlatinumTicket = platinum->gameObject();
    platinum->onClick.AddPersistentListener(popup, [self] {
        if (self) self->BtnAction_PlayTicket("TP");
    });
    ui::Button* close = menu::CreateLabelButton("BtnClose", p, {.anchoredPosition = {0, -410}, .sizeDelta = {240, 70}},
                                                "Tutup", menu::kGrey, 28);
    menu::Bind(close->onClick, popup, &EventPropertyDisplayer::BtnAction_Close);
    return popup;
}

// The index goes into the object's name and decides whether the row carries the tour marker. It
// does not choose the tier: that follows from the row's place in propertyUnit.
UnitEventProperty* BuildTierRow(Transform* parent, int index, EventPropertyDisplayer* popup) {
    ui::Image* background = ui::CreateImage("UnitProperty" + std::to_string(index), parent,
                                            {.sizeDelta = {640, 150}}, {.color = Color::FromBytes(255, 255, 255)});
    // The preferred size repeats the 640 by 150 of the image, so a layout that sizes its children
    // arrives at the same row.
    auto* layout = background->gameObject()->AddComponent<ui::LayoutElement>();
    layout->preferredHeight = 150;
    layout->preferredWidth = 640;
    auto* row = background->gameObject()->AddComponent<UnitEventProperty>();
    Transform* r = background->transform();
    // Name and prize hang on the left edge, one above the other. At y = 30 and -30 with a height
    // of 56 they cover 2 to 58 and -58 to -2, which leaves a gap of 4 and stays within the row's
    // half height of 75.
    row->txtNameProperty = Label("TxtNameProperty", r, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                                        .anchoredPosition = {24, 30}, .sizeDelta = {380, 56}},
                                 "", 36, menu::kInk, ui::TextAlignment::Left);
    row->txtPrize = Label("TxtPrize", r, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                          .anchoredPosition = {24, -30}, .sizeDelta = {380, 56}},
                          "", 34, menu::kInk, ui::TextAlignment::Left);
    // Anchored to the right edge, the button covers x = 436 to 616 of the 640 wide row. The texts
    // end at 24 + 380 = 404, so a wider text box would soon run under it.
    ui::Button* play = menu::CreateLabelButton("BtnPlay", r, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f},
                                                             .anchoredPosition = {-24, 0}, .sizeDelta = {180, 90}},
                                               "Main", menu::kGold, 32);
    row->btnPlay = play;
    menu::Bind(play->onClick, row, &UnitEventProperty::BtnAction_DetailProperty);
    // Only the first row is marked, which gives the tour a single target however many rows the
    // page has.
    if (index == 0) play->gameObject()->AddComponent<OnBoardingButton>()->onBoardingId = "onBoarding4";
    // The cover is created last so that it lies over the texts and the play button. It starts
    // switched off, and the row gets its object to show it when needed.
    ui::Image* soon = ui::CreateImage("ComingSoon", r, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.65f}});
    Label("TxtComingSoon", soon->transform(), RectSpec::Stretch(), "Segera Hadir", 40, Color::white());
    soon->gameObject()->SetActive(false);
    row->objComingSoon = soon->gameObject();
    row->eventPropertyDetail = popup;
    return row;
}

engine::Prefab GeneralGameCardTemplate() {
    return engine::Prefab("GeneralGameCard", [](Transform* parent) {
        ui::Button* card = ui::CreateButton("GeneralGameCard", parent, {.sizeDelta = {230, 280}}, {.color = menu::kPaper});
        auto* displayer = card->gameObject()->AddComponent<GeneralGameListDisplayer>();
        // The icon ignores raycasts so that a tap on the artwork goes to the card's button, which
        // is the root object itself.
        displayer->iconListGame = ui::CreateImage("IconGame", card->transform(), {.anchoredPosition = {0, 30}, .sizeDelta = {190, 190}},
                                                  {.raycastTarget = false});
        displayer->txtGameName = Label("TxtGameName", card->transform(), {.anchoredPosition = {0, -105}, .sizeDelta = {220, 56}}, "", 28);
        menu::Bind(card->onClick, displayer, &GeneralGameListDisplayer::BtnAction_DetailEvent);
        // GeneralGameListDisplayer::OnArtworkLoaded switches the card on. A card whose event is
        // unknown or whose load fails therefore never appears.
        card->gameObject()->SetActive(false);
        return card->gameObject();
    });
}

engine::Prefab AllGeneralEventTemplate() {
    return engine::Prefab(kAllGeneralEventKey, [](Transform* parent) {
        GameObject* page = menu::CreatePage("CanvasAllGeneralEvent", parent, menu::kMenuGreen);
        auto* manager = page->AddComponent<MenuAllGeneralEventManager>();
        // The panel makes one copy of this prefab for each event and skips an event while the
        // prefab is not valid, so it must be set before InitialEventList runs.
        manager->generalEventTemplate = GeneralGameCardTemplate();
        // Title, headings and lists are stretched across the top edge, so sizeDelta.x is added to
        // the page width: -60 leaves 30 on each side. Vertically the first list covers -160 to
        // -460, the second heading -475 to -525 and the second list -540 to -840; moving one block
        // means moving those below it.
        Label("TxtTitle", page->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -50}, .sizeDelta = {0, 70}},
              "Semua Game", 44, Color::white());
        Label("TxtGeneral", page->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -120}, .sizeDelta = {-60, 50}},
              "Game", 34, Color::white(), ui::TextAlignment::Left);
        // CreateScrollList returns the content transform through this reference. Cards must be
        // parented to it and not to the list's outer object.
        Transform* general = nullptr;
        menu::CreateScrollList("GeneralList", page->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                  .anchoredPosition = {0, -310}, .sizeDelta = {0, 300}},
                               true, general);
        manager->contentGeneralEventParent = general;
        Label("TxtEkslusif", page->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -500}, .sizeDelta = {-60, 50}},
              "Eksklusif", 34, Color::white(), ui::TextAlignment::Left);
        Transform* exclusive = nullptr;
        menu::CreateScrollList("EkslusifList", page->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                   .anchoredPosition = {0, -690}, .sizeDelta = {0, 300}},
                               true, exclusive);
        manager->contentEkslusifEventParent = exclusive;
        // InitialEventList shows the page after adding the cards.
        page->SetActive(false);
        return page;
    });
}

engine::Prefab GeneralEventDetailTemplate() {
    return engine::Prefab(kGeneralEventDetailKey, [](Transform* parent) {
        GameObject* page = menu::CreatePage("CanvasDetailGeneralEvent", parent);
        auto* manager = page->AddComponent<MenuDetailGeneralEventManager>();
        Transform* p = page->transform();
        // Banner, icon, name and tutorial button are anchored to the top edge and the two bottom
        // buttons to the lower one, so only the tier list between them changes with the page
        // height.
        manager->bannerGame = ui::CreateImage("BannerGame", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                .anchoredPosition = {0, -130}, .sizeDelta = {680, 240}},
                                              {.color = Color::FromBytes(250, 120, 60), .raycastTarget = false});
        manager->iconGame = ui::CreateImage("IconGame", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {110, -300},
                                                            .sizeDelta = {150, 150}},
                                            {.raycastTarget = false});
        manager->txtGameName = Label("TxtGameName", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 0.5f},
                                                        .anchoredPosition = {200, -300}, .sizeDelta = {300, 60}},
                                     "", 40, menu::kInk, ui::TextAlignment::Left);
        ui::Button* tutorial = menu::CreateLabelButton("BtnTutorial", p, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f},
                                                                          .anchoredPosition = {-20, -300}, .sizeDelta = {190, 64}},
                                                       "Cara Main", menu::kGrey, 26);
        // The handler belongs to the base class, so the page is passed as that base; the same
        // holds for the slot button below.
        menu::Bind(tutorial->onClick, static_cast<MenuDetailEventManager*>(manager), &MenuDetailEventManager::BtnAction_OpenTutorial);

        EventPropertyDuelDisplayer* popup = nullptr;
        Transform* rows = nullptr;
        menu::CreateScrollList("PropertyList", p, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, false, rows, 16);
        // The variable rows is the content, so its parent is the object to resize. The top inset
        // of 390 clears the icon, which ends at 300 + 75 = 375, and the bottom inset of 130 clears
        // the buttons, which end at 65 + 45 = 110.
        auto* list = ui::RectTransform::Of(rows->parent()->gameObject());
        list->SetOffsetMax({0, -390});
        list->SetOffsetMin({0, 130});
        popup = BuildTierPopup(p);
        // All rows share the one pop-up. They are appended in index order, which matters because
        // SetPropertyUnit puts the first tier into the first entry.
        for (int i = 0; i < kTierRows; ++i) manager->propertyUnit.emplace_back(BuildTierRow(rows, i, popup));

        // The two bottom buttons are 300 wide and centred at -170 and 170, so they cover -320 to
        // -20 and 20 to 320 with a gap of 40.
        ui::Button* practice = menu::CreateLabelButton("BtnPractice", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                          .anchoredPosition = {-170, 65}, .sizeDelta = {300, 90}},
                                                       "Latihan", Color::FromBytes(120, 200, 120), 32);
        menu::Bind(practice->onClick, manager, &MenuDetailGeneralEventManager::BtnAction_Practice);
        practice->gameObject()->AddComponent<OnBoardingButton>()->onBoardingId = "onBoarding3";
        ui::Button* slot = menu::CreateLabelButton("BtnSlotGame", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                      .anchoredPosition = {170, 65}, .sizeDelta = {300, 90}},
                                                   "Mesin Slot", Color::FromBytes(235, 150, 30), 32);
        menu::Bind(slot->onClick, static_cast<MenuDetailEventManager*>(manager), &MenuDetailEventManager::BtnAction_GotoSlotGame);
        // SetEventDetail shows the page once the event's data is in place.
        page->SetActive(false);
        return page;
    });
}

// Must run before either screen is requested by key. Each key is also the name of its prefab, so
// both uses have to change together.
void RegisterEventTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(kAllGeneralEventKey, AllGeneralEventTemplate());
    catalog.RegisterTemplate(kGeneralEventDetailKey, GeneralEventDetailTemplate());
}
