/*
 * Builds the widget trees of the special events in code and registers the two pages and the demo
 * artwork. A template here is a name and a function that creates the tree under a given parent,
 * stores the widgets its component needs in that component's fields and connects the buttons.
 * Templates nest: the category page carries the group template, which carries the sub-event row.
 * Pages, banner and rows come out inactive, to be shown once filled; groups, rules and pop-ups
 * come out active.
 */
#include "client/menu/special/SpecialEventTemplates.hpp"

#include <string>

#include "client/brand/BrandPlacementMenu.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"
#include "client/menu/event/EventTemplates.hpp"
#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/menu/popup/TurnamentRuleContent.hpp"
#include "client/menu/special/MenuCategorySpecialEventManager.hpp"
#include "client/menu/special/MenuDetailSpecialEventManager.hpp"
#include "client/menu/special/SpecialEventListDisplayer.hpp"
#include "client/menu/special/SpecialEventTypeDisplayer.hpp"
#include "client/menu/special/SubSpecialEventListDisplayer.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

constexpr int kTierRows = 3;
const Color kSpecialRed = Color::FromBytes(200, 40, 60);

// Returns the text, so a caller can keep it in a component field or ignore it for fixed wording.
// Alignment stays at the library's default; the left-aligned texts call ui::CreateText directly.
ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                Color color = menu::kInk) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .color = color});
}

// Puts a sponsor placement on the object and ties it to the same release broadcast that
// SpecialEventListDisplayer listens to. It is not initialised here: the owning component calls
// InitialBrandMenu when it is filled.
BrandPlacementMenu* AddPlacement(GameObject* object, BRAND_MENU where) {
    auto* placement = object->AddComponent<BrandPlacementMenu>();
    placement->brandMenu = where;
    placement->releaseBroadcast = &MenuSceneV2Manager::DReleaseReferenceMenu;
    return placement;
}

// One sub-event as a card that is a button as a whole. The icon and the end panel have
// raycastTarget off, so a tap on them reaches the card, also while the end panel covers it.
engine::Prefab SubEventRowTemplate() {
    return engine::Prefab("SubSpecialEvent", [](Transform* parent) {
        ui::Button* card = ui::CreateButton("SubSpecialEvent", parent, {.sizeDelta = {230, 280}}, {.color = menu::kPaper});
        auto* row = card->gameObject()->AddComponent<SubSpecialEventListDisplayer>();
        row->iconListGame = ui::CreateImage("IconGame", card->transform(), {.anchoredPosition = {0, 30}, .sizeDelta = {190, 190}},
                                            {.raycastTarget = false});
        Label("TxtRankTitle", card->transform(), {.anchoredPosition = {-40, -105}, .sizeDelta = {120, 50}}, "Peringkat", 22);
        row->txtMyRank = Label("TxtMyRank", card->transform(), {.anchoredPosition = {70, -105}, .sizeDelta = {80, 50}}, "-", 28);
        ui::Image* end = ui::CreateImage("PanelEventEnd", card->transform(), RectSpec::Stretch(),
                                         {.color = Color{0, 0, 0, 0.7f}, .raycastTarget = false});
        end->gameObject()->SetActive(false);
        row->panelEventEnd = end->gameObject();
        row->txtFutureDate = Label("TxtFutureDate", end->transform(), RectSpec::Stretch(10), "", 22, Color::white());
        menu::Bind(card->onClick, row, &SubSpecialEventListDisplayer::BtnAction_DetailEvent);
        card->gameObject()->SetActive(false);
        return card->gameObject();
    });
}

// One named strip of sub-event cards. Of its height of 380 the scroll row takes the lower 300,
// which leaves 80 at the top for the name.
engine::Prefab GroupTemplate() {
    return engine::Prefab("SpecialEventGroup", [](Transform* parent) {
        GameObject* group = ui::CreateUIObject("SpecialEventGroup", parent, {.sizeDelta = {720, 380}});
        auto* layout = group->AddComponent<ui::LayoutElement>();
        layout->preferredHeight = 380;
        layout->preferredWidth = 720;
        auto* displayer = group->AddComponent<SpecialEventTypeDisplayer>();
        displayer->rowTemplate = SubEventRowTemplate();
        displayer->txtName = ui::CreateText("TxtName", group->transform(),
                                            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -30}, .sizeDelta = {-40, 56}},
                                            {.fontSize = 34, .alignment = ui::TextAlignment::Left, .color = Color::white()});
        // CreateScrollList hands back two objects: the scroll view as its result and the content
        // transform through rows, where the cards go.
        Transform* rows = nullptr;
        ui::ScrollRect* row = menu::CreateScrollList("RowSubEvent", group->transform(),
                                                     {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0},
                                                      .sizeDelta = {0, 300}},
                                                     true, rows);
        // The handler sits on the scrolling content, but the arrow is a child of the scroll view;
        // as a child of the content it would move away with the cards.
        auto* arrow = rows->gameObject()->AddComponent<GameGoldenHandler>();
        arrow->objArrow = ui::CreateImage("Arrow", row->transform(), {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                                      .anchoredPosition = {-30, 0}, .sizeDelta = {50, 90},
                                                                      .active = false},
                                          {.sprite = "icon_arrow_right", .color = menu::kGold, .raycastTarget = false})
                              ->gameObject();
        menu::Bind(row->onValueChanged, arrow, &GameGoldenHandler::OnChangeScroll);
        displayer->contentEventParent = rows;
        // Also a child of the scroll view, so it covers the strip without being one of the
        // children of contentEventParent.
        GameObject* zonk = ui::CreateImage("ObjZonkEvent", row->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.35f}})
                               ->gameObject();
        zonk->SetActive(false);
        Label("TxtZonk", zonk->transform(), RectSpec::Stretch(), "Belum ada event di grup ini", 28, Color::white());
        displayer->objZonkEvent = zonk;
        return group;
    });
}

// A pop-up built anew at each press of Info and destroyed on closing, so it keeps no state between
// showings. Its own canvas with overrideSorting is ordered by kOrderPopup and not by its place in
// the tree.
engine::Prefab CategoryInfoTemplate() {
    return engine::Prefab("PopupInfoSpecialEvent", [](Transform* parent) {
        ui::Canvas* canvas = ui::CreateCanvas("PopupInfoSpecialEvent", parent, {.sortingOrder = menu::kOrderPopup, .overrideSorting = true});
        ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
        ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {620, 560}}, {.color = menu::kPaper});
        Label("TxtInfo", panel->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {560, 380}},
              "Kumpulkan skor tertinggi di setiap game.\nPeringkat teratas saat event berakhir\nmendapat hadiahnya.", 28);
        ui::Button* close = menu::CreateLabelButton("BtnClose", panel->transform(), {.anchoredPosition = {0, -210}, .sizeDelta = {240, 70}},
                                                    "Tutup", menu::kGrey, 28);
        engine::Handle<GameObject> root(canvas->gameObject());
        close->onClick.AddPersistentListener(canvas, [root] {
            menu::Click();
            if (root) GameObject::Destroy(root.Get());
        });
        return canvas->gameObject();
    });
}

// Rules and prizes of a sub-event; the detail pop-up shows the sub-event's banner.
engine::Prefab SpecialRulesTemplate(const char* key, const char* text) {
    // The key and text are captured as bare pointers and read at each instantiation, so both must
    // outlive the template; string literals do. The key also becomes the object's name, by which
    // MenuDetailSpecialEventManager tells one set of rules from another, so different rules need
    // different keys.
    return engine::Prefab(key, [key, text](Transform* parent) {
        ui::Image* root = ui::CreateImage(key, parent, RectSpec::Stretch(), {.color = Color::FromBytes(255, 235, 225)});
        auto* rules = root->gameObject()->AddComponent<SpecialEventRuleContent>();
        Label("TxtRules", root->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -90}}, text, 26);
        // This inner template captures nothing, so whatever differs between sub-events has to
        // reach the pop-up through the SpecialEventRuleContent component that holds it.
        rules->detailTemplate = engine::Prefab("DetailSpecialRule", [](Transform* p) {
            ui::Canvas* canvas = ui::CreateCanvas("DetailSpecialRule", p, {.sortingOrder = menu::kOrderPopup, .overrideSorting = true});
            ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
            ui::CreateImage("banner", canvas->transform(), {.anchoredPosition = {0, 120}, .sizeDelta = {640, 240}},
                            {.color = Color::FromBytes(250, 120, 60)});
            ui::Button* close = menu::CreateLabelButton("BtnClose", canvas->transform(),
                                                        {.anchoredPosition = {0, -120}, .sizeDelta = {240, 70}}, "Tutup", menu::kGrey, 28);
            engine::Handle<GameObject> self(canvas->gameObject());
            close->onClick.AddPersistentListener(canvas, [self] {
                menu::Click();
                if (self) GameObject::Destroy(self.Get());
            });
            return canvas->gameObject();
        });
        ui::Button* info = menu::CreateLabelButton("BtnDetailInfo", root->transform(),
                                                   {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 40},
                                                    .sizeDelta = {220, 60}},
                                                   "Detail", menu::kGold, 26);
        menu::Bind(info->onClick, rules, &SpecialEventRuleContent::BtnAction_DetailInfo);
        return root->gameObject();
    });
}

// Registers artwork under the ids it is loaded by. SpecialEventListDisplayer asks for its
// specialEventID with the type SpecialEventAssetContent, so both the id and the type registered
// here have to match for a banner to appear.
void RegisterDemoArtwork(content::ContentCatalog& assets) {
    assets.RegisterDataAsset("sp_merdeka", SpecialEventAssetContent{.iconEventList = {"iconSpecial_merdeka"},
                                                                    .bannerEventCategory = {"bannerSpecial_merdeka"}});
    const engine::Prefab daily = SpecialRulesTemplate("prfSpecialRule_daily", "Skor tertinggi hari ini menang.\nHadiah untuk 10 besar.");
    const engine::Prefab weekly = SpecialRulesTemplate("prfSpecialRule_weekly", "Skor tertinggi minggu ini menang.\nHadiah untuk 3 besar.");
    // Two rule templates serve four sub-events. Both sp_ev1 and sp_ev3 point to daily, so the
    // detail page keeps one daily object for the two and does not build it twice.
    const struct {
        const char* id;
        const engine::Prefab* rules;
    } subEvents[] = {{"sp_ev1", &daily}, {"sp_ev2", &weekly}, {"sp_ev3", &daily}, {"sp_ev4", &weekly}};
    for (const auto& sub : subEvents) {
        SpecialEventContent content;
        content.iconGameList = {"iconGame_JewelCatch"};
        content.bannerGameDetail = {"bannerGame_JewelCatch"};
        content.iconGameDetail = {"iconGame_JewelCatch"};
        // Copies the template into the asset, because the pointer leads to a local that ends with
        // this function.
        content.rulePrizeContent = *sub.rules;
        assets.RegisterDataAsset(sub.id, content);
    }
}

} // namespace

// The banner for the home tab. The image that receives the artwork is the button's own, so the
// loaded picture takes the place of the plain red surface and the click area stays the same.
engine::Prefab SpecialEventBannerTemplate() {
    return engine::Prefab("SpecialEventBanner", [](Transform* parent) {
        ui::Button* banner = ui::CreateButton("SpecialEventBanner", parent, {.sizeDelta = {520, 260}}, {.color = kSpecialRed});
        auto* displayer = banner->gameObject()->AddComponent<SpecialEventListDisplayer>();
        displayer->iconSpecialEvent = banner->GetComponent<ui::Image>();
        displayer->_brandPlacement = AddPlacement(banner->gameObject(), BRAND_MENU::MENU_HOME);
        Label("TxtSpecial", banner->transform(), RectSpec::Stretch(20), "Event Spesial", 40, Color::white());
        menu::Bind(banner->onClick, displayer, &SpecialEventListDisplayer::BtnAction_OpenCategorySpecialEvent);
        // Hidden until the load in SetAttribut succeeds. Activated before that call, OnEnable
        // would find the placement not initialised and skip the sponsor.
        banner->gameObject()->SetActive(false);
        return banner->gameObject();
    });
}

// The category page with its banner and Info button fixed at the top and an empty group list
// below. SetEventType fills the list from groupTemplate, so the number of groups is not settled
// here.
engine::Prefab CategorySpecialEventTemplate() {
    return engine::Prefab(kCategorySpecialEventKey, [](Transform* parent) {
        GameObject* page = menu::CreatePage("CanvasCategorySpecialEvent", parent, menu::kMenuGreen);
        auto* manager = page->AddComponent<MenuCategorySpecialEventManager>();
        manager->groupTemplate = GroupTemplate();
        manager->infoTemplate = CategoryInfoTemplate();
        manager->brandPlacement = AddPlacement(page, BRAND_MENU::MENU_CATEGROY);
        Transform* p = page->transform();
        manager->bannerEvent = ui::CreateImage("BannerEvent", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                  .anchoredPosition = {0, -140}, .sizeDelta = {680, 240}},
                                               {.color = kSpecialRed, .raycastTarget = false});
        Label("TxtBanner", manager->bannerEvent->transform(), RectSpec::Stretch(20), "Event Spesial", 44, Color::white());
        ui::Button* info = menu::CreateLabelButton("BtnDetailInfo", p, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f},
                                                                        .anchoredPosition = {-20, -300}, .sizeDelta = {160, 60}},
                                                   "Info", menu::kGold, 26);
        menu::Bind(info->onClick, manager, &MenuCategorySpecialEventManager::BtnAction_DetailInfo);
        Transform* groups = nullptr;
        menu::CreateScrollList("GroupList", p, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, false, groups, 10);
        // The list has to start below the Info button. That is centred 300 below the top and 60
        // high, so it ends at 330, and the list begins at 340; another 20 stay free at the bottom.
        auto* list = ui::RectTransform::Of(groups->parent()->gameObject());
        list->SetOffsetMax({0, -340});
        list->SetOffsetMin({0, 20});
        manager->eventTypeParent = groups;
        page->SetActive(false);
        return page;
    });
}

// The page of one sub-event. Later children are drawn over earlier ones, so the blocks run from
// the page's content through the play button and end panel to the tier selection and its pop-up.
// Moving a block changes what covers what.
engine::Prefab SpecialEventDetailTemplate() {
    return engine::Prefab(kSpecialEventDetailKey, [](Transform* parent) {
        GameObject* page = menu::CreatePage("CanvasDetailSpecialEvent", parent);
        auto* manager = page->AddComponent<MenuDetailSpecialEventManager>();
        manager->brandPlacement = AddPlacement(page, BRAND_MENU::MENU_DETAIL);
        Transform* p = page->transform();
        manager->bannerGame = ui::CreateImage("BannerGame", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                .anchoredPosition = {0, -130}, .sizeDelta = {680, 240}},
                                              {.color = Color::FromBytes(250, 120, 60), .raycastTarget = false});
        manager->iconGame = ui::CreateImage("IconGame", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {110, -300},
                                                            .sizeDelta = {150, 150}},
                                            {.raycastTarget = false});
        manager->txtGameName = ui::CreateText("TxtGameName", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 0.5f},
                                                                 .anchoredPosition = {200, -280}, .sizeDelta = {480, 56}},
                                              {.fontSize = 38, .alignment = ui::TextAlignment::Left, .color = menu::kInk});
        manager->txtTimerEvent = ui::CreateText("TxtTimerEvent", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 0.5f},
                                                                     .anchoredPosition = {200, -330}, .sizeDelta = {500, 50}},
                                                {.fontSize = 26, .alignment = ui::TextAlignment::Left, .color = kSpecialRed});
        // An empty holder: SetEventDetail creates the rules objects in it and leaves those not in
        // use as hidden children, found again by name.
        manager->contentRulePrizeParent =
            ui::CreateUIObject("RulePrizeParent", p, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-60, 0}})->transform();
        // The margins keep the rules clear of the fixed parts. The timer is centred 330 below the
        // top and 50 high, so it ends at 355, above the 400 where the rules start. The end panel
        // takes the lowest 160, and the rules stop at 170, so they stay readable once the event
        // has ended.
        auto* rules = ui::RectTransform::Of(manager->contentRulePrizeParent->gameObject());
        rules->SetOffsetMax({-30, -400});
        rules->SetOffsetMin({30, 170});

        ui::Button* play = menu::CreateLabelButton("BtnPlayPanel", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                       .anchoredPosition = {0, 80}, .sizeDelta = {360, 100}},
                                                   "Main", menu::kGold, 36);
        manager->btnPlayPanel = play;
        // BtnAction_SetSelectPanel takes an argument, which this function supplies: true here,
        // false for the close button. Play opens the tier selection and does not start a game by
        // itself.
        play->onClick.AddPersistentListener(manager, [self = engine::Handle<MenuDetailSpecialEventManager>(manager)] {
            if (self) self->BtnAction_SetSelectPanel(true);
        });

        ui::Image* end = ui::CreateImage("PanelEndEvent", p, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0},
                                                              .sizeDelta = {0, 160}, .active = false},
                                         {.color = Color{0, 0, 0, 0.75f}});
        manager->panelEndEvent = end->gameObject();
        manager->txtFutureDate = Label("TxtFutureDate", end->transform(), RectSpec::Stretch(10), "", 28, Color::white());

        // The tier selection over the page, with the tier pop-up above it.
        ui::Image* select = ui::CreateImage("ObjSelectProperty", p, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
        select->gameObject()->SetActive(false);
        manager->objSelectProperty = select->gameObject();
        Transform* tierRows = nullptr;
        menu::CreateScrollList("PropertyList", select->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
                               false, tierRows, 16);
        // The lower margin of 130 leaves room for the close button, which is centred at 65 and 80
        // high and so reaches up to 105.
        auto* list = ui::RectTransform::Of(tierRows->parent()->gameObject());
        list->SetOffsetMax({0, -120});
        list->SetOffsetMin({0, 130});
        ui::Button* close = menu::CreateLabelButton("BtnCloseSelect", select->transform(),
                                                    {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 65},
                                                     .sizeDelta = {240, 80}},
                                                    "Tutup", menu::kGrey, 28);
        close->onClick.AddPersistentListener(manager, [self = engine::Handle<MenuDetailSpecialEventManager>(manager)] {
            if (self) self->BtnAction_SetSelectPanel(false);
        });
        // Built before the rows because each of them is handed this one pop-up. The page is made
        // with kTierRows rows in propertyUnit, before an event is known.
        EventPropertyDuelDisplayer* popup = BuildTierPopup(p);
        for (int i = 0; i < kTierRows; ++i) manager->propertyUnit.emplace_back(BuildTierRow(tierRows, i, popup));
        page->SetActive(false);
        return page;
    });
}

// Registers the two pages under the same keys that name their prefabs. It has to run before a page
// or a banner's artwork is requested by key. The banner template is not registered here; a caller
// gets it from SpecialEventBannerTemplate.
void RegisterSpecialEventContent(content::TemplateCatalog& templates, content::ContentCatalog& assets) {
    templates.RegisterTemplate(kCategorySpecialEventKey, CategorySpecialEventTemplate());
    templates.RegisterTemplate(kSpecialEventDetailKey, SpecialEventDetailTemplate());
    RegisterDemoArtwork(assets);
}
