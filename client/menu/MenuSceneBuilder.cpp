#include "client/menu/MenuSceneBuilder.hpp"

#include <string>
#include <utility>

#include "client/behaviour/CurrencyUIDisplayer.hpp"
#include "client/menu/FooterMovement.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/MenuUpDownManager.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/event/EventTemplates.hpp"
#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/event/GoldenGameSwipeControl.hpp"
#include "client/menu/event/MenuMainGameManager.hpp"
#include "client/menu/onboarding/OnBoardingButton.hpp"
#include "client/menu/profile/ProfileIconInitializer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// The home tab: a banner and the row of general events inside a vertical page.
// The slot machine and the island, below the events.
void BuildFeatureRow(Transform* page) {
    const struct {
        const char* name;
        const char* label;
        float x;
        void (MenuSceneV2Manager::*action)();
    } features[] = {{"BtnSlotGame", "SLOT", -170, &MenuSceneV2Manager::BtnAction_SlotGame},
                    {"BtnIsland", "PULAU", 170, &MenuSceneV2Manager::BtnAction_Island}};
    for (const auto& feature : features) {
        ui::Button* button = menu::CreateLabelButton(feature.name, page, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                          .anchoredPosition = {feature.x, -1110},
                                                                          .sizeDelta = {300, 100}},
                                                     feature.label, menu::kGold, 34);
        auto action = feature.action;
        button->onClick.AddPersistentListener([action] {
            if (auto* controller = GameObject::FindObjectOfType<MenuSceneV2Manager>()) (controller->*action)();
        });
    }
}

GameObject* BuildHomeTab(MenuUIConnector* connector) {
    ui::Canvas* canvas = ui::CreateCanvas("CanvasMainMenuEvent", nullptr, {.sortingOrder = menu::kOrderHome});
    ui::CreateImage("Background", canvas->transform(), RectSpec::Stretch(), {.color = menu::kMenuGreen});
    auto* home = canvas->gameObject()->AddComponent<MenuMainGameManager>();

    GameObject* view = ui::CreateUIObject("MainScroll", canvas->transform(), RectSpec::Stretch());
    auto* viewRect = ui::RectTransform::Of(view);
    viewRect->SetOffsetMin({0, menu::kFooterHeight});
    viewRect->SetOffsetMax({0, -menu::kHeaderHeight});
    view->AddComponent<ui::Image>()->color = Color{1, 1, 1, 0};
    auto* mainScroll = view->AddComponent<ui::ScrollRect>();
    mainScroll->horizontal = false;
    mainScroll->movementType = ui::MovementType::Clamped;
    GameObject* page = ui::CreateUIObject("Content", view->transform(),
                                          {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1200}});
    mainScroll->content = ui::RectTransform::Of(page);
    Transform* p = page->transform();

    ui::Image* banner = ui::CreateImage("BannerHome", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                          .anchoredPosition = {0, -150}, .sizeDelta = {660, 260}},
                                        {.sprite = "banner_home", .color = Color::FromBytes(250, 120, 60)});
    ui::CreateText("TxtBanner", banner->transform(), RectSpec::Stretch(20),
                   {.text = "Main game, kalahkan lawan,\nmenangkan hadiahnya!", .fontSize = 38});

    ui::CreateText("TxtGeneralTitle", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 0.5f},
                                          .anchoredPosition = {30, -330}, .sizeDelta = {400, 60}},
                   {.text = "Pilih Game", .fontSize = 40, .alignment = ui::TextAlignment::Left});
    ui::Button* all = menu::CreateLabelButton("BtnAllGame", p, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f},
                                                                .anchoredPosition = {-30, -330}, .sizeDelta = {200, 64}},
                                              "Semua", menu::kGold, 30);
    menu::Bind(all->onClick, home, &MenuMainGameManager::BtnAction_AllGeneralGame);
    all->gameObject()->AddComponent<OnBoardingButton>()->onBoardingId = "onBoarding1";

    Transform* cards = nullptr;
    ui::ScrollRect* row = menu::CreateScrollList("GeneralEventRow", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                        .anchoredPosition = {0, -530}, .sizeDelta = {0, 320}},
                                                 true, cards);
    auto* arrow = row->gameObject()->AddComponent<GameGoldenHandler>();
    arrow->objArrow = ui::CreateImage("Arrow", row->transform(), {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                                  .anchoredPosition = {-30, 0}, .sizeDelta = {50, 90},
                                                                  .active = false},
                                      {.sprite = "icon_arrow_right", .color = menu::kGold, .raycastTarget = false})
                          ->gameObject();
    menu::Bind(row->onValueChanged, arrow, &GameGoldenHandler::OnChangeScroll);
    auto* swipe = row->gameObject()->AddComponent<GoldenGameSwipeControl>();
    swipe->mainScrol = mainScroll;

    GameObject* special = ui::CreateUIObject("SpecialEventContent", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                        .anchoredPosition = {0, -850}, .sizeDelta = {0, 300},
                                                                        .active = false});
    home->objSpecialEventContent = special;
    home->objLoadingSpecialEvent =
        ui::CreateText("TxtLoading", special->transform(), RectSpec::Stretch(), {.text = "Memuat...", .fontSize = 30})->gameObject();
    home->objLoadingSpecialEvent->SetActive(false);
    home->contentSpecialEventParent = special->transform();

    home->generalEventTemplate = GeneralGameCardTemplate();
    home->contentGeneralEventParent = cards;
    home->generalEventArrow = arrow;
    BuildFeatureRow(p);
    connector->CanvasMainMenuEvent = canvas->gameObject();
    return canvas->gameObject();
}

void BuildCurrencyBar(Transform* header, MenuUIConnector* connector) {
    ui::Image* bar = ui::CreateImage("ImgPanelUpCurrency", header, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                                    .pivot = {1, 0.5f}, .anchoredPosition = {-20, 0},
                                                                    .sizeDelta = {520, 90}},
                                     {.color = Color{0, 0, 0, 0.35f}, .raycastTarget = false});
    connector->imgPanelUpCurrency = bar;
    const std::pair<CURRENCY, const char*> counters[] = {
        {CURRENCY::TS, "TxtSilver"}, {CURRENCY::TG, "TxtGolden"}, {CURRENCY::TP, "TxtPlatinum"}, {CURRENCY::MC, "TxtCoin"}};
    float x = -195;
    for (const auto& [currency, name] : counters) {
        // Each count after its currency's badge, so that the numbers say what they count.
        ui::CreateText(std::string(name) + "Icon", bar->transform(), {.anchoredPosition = {x - 42, 0}, .sizeDelta = {44, 70}},
                       {.text = DataCenter::GetFormatStringCurrency(currency, "", 40).substr(1), .fontSize = 28});
        ui::Text* text = ui::CreateText(name, bar->transform(), {.anchoredPosition = {x + 20, 0}, .sizeDelta = {85, 70}},
                                        {.fontSize = 28});
        auto* counter = text->gameObject()->AddComponent<CurrencyUIDisplayer>();
        counter->txtCurrency = text;
        counter->currencyType = currency;
        counter->useEnumeratorSetup = true;
        x += 130;
    }
}

void BuildHeader(Transform* root, MenuUIConnector* connector, MenuUpDownManager* tabs) {
    ui::Image* header = ui::CreateImage("Header", root, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                                         .sizeDelta = {0, menu::kHeaderHeight}},
                                        {.color = Color::FromBytes(20, 60, 38)});
    ui::Button* profile = ui::CreateButton("ButtonProfile", header->transform(),
                                           {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {90, 0},
                                            .sizeDelta = {130, 130}},
                                           {.color = Color{1, 1, 1, 0}});
    menu::Bind(profile->onClick, tabs, &MenuUpDownManager::BtnAction_OpenProfile);
    profile->gameObject()->AddComponent<OnBoardingButton>()->onBoardingId = "onBoarding7";
    BuildProfileIcon(profile->transform());
    connector->objButtonProfile = profile->gameObject();
    connector->redNotifProfile = menu::CreateRedDot(profile->transform());

    ui::Button* back = menu::CreateLabelButton("ButtonBack", header->transform(),
                                               {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {90, 0},
                                                .sizeDelta = {130, 100}, .active = false},
                                               "Kembali", menu::kGrey, 28);
    connector->objButtonBack = back->gameObject();
    connector->btnBack = back;
    BuildCurrencyBar(header->transform(), connector);
}

void BuildFooter(Transform* root, MenuUIConnector* connector, MenuUpDownManager* tabs) {
    ui::Image* footer = ui::CreateImage("Footer", root, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0},
                                                         .sizeDelta = {0, menu::kFooterHeight}},
                                        {.color = Color::FromBytes(20, 60, 38)});
    connector->footerPanel = footer->gameObject();
    auto* slide = footer->gameObject()->AddComponent<FooterMovement>();
    slide->_thisTransform = ui::RectTransform::Of(footer->gameObject());
    auto* group = footer->gameObject()->AddComponent<ui::ToggleGroup>();
    struct Tab {
        const char* name;
        const char* label;
        void (MenuUpDownManager::*action)(bool);
    };
    const Tab tabList[] = {{"TglHome", "HOME", &MenuUpDownManager::BtnAction_OpenHome},
                           {"TglHadiah", "HADIAHKU", &MenuUpDownManager::BtnAction_OpenPrize},
                           {"TglToko", "TOKO", &MenuUpDownManager::BtnAction_OpenShop},
                           {"TglResult", "RESULT", &MenuUpDownManager::BtnAction_OpenResult},
                           {"TglFriends", "FRIENDS", &MenuUpDownManager::BtnAction_OpenFriends}};
    float x = -288;
    for (const Tab& tab : tabList) {
        ui::Toggle* toggle = menu::CreateToggle(tab.name, footer->transform(),
                                                {.anchoredPosition = {x, 0}, .sizeDelta = {136, 110}}, tab.label, group);
        toggle->SetIsOnWithoutNotify(tab.action == &MenuUpDownManager::BtnAction_OpenHome);
        menu::Bind(toggle->onValueChanged, tabs, tab.action);
        if (tab.action == &MenuUpDownManager::BtnAction_OpenPrize) {
            connector->redNotifPrize = menu::CreateRedDot(toggle->transform());
            toggle->gameObject()->AddComponent<OnBoardingToggle>()->onBoardingId = "onBoarding6";
        }
        if (tab.action == &MenuUpDownManager::BtnAction_OpenFriends) connector->redNotifFriend = menu::CreateRedDot(toggle->transform());
        x += 144;
    }
}

} // namespace

void BuildMenuScene() {
    GameObject* holder = GameObject::Create("MenuUIConnector");
    auto* connector = holder->AddComponent<MenuUIConnector>();

    BuildHomeTab(connector);

    ui::Canvas* created = ui::CreateCanvas("CanvasMenuRoot", nullptr, {.sortingOrder = menu::kOrderCreated});
    connector->canvasRootParent = ui::CreateUIObject("CanvasRootParent", created->transform(), RectSpec::Stretch())->transform();

    ui::Canvas* upDown = ui::CreateCanvas("CanvasUpDown", nullptr, {.sortingOrder = menu::kOrderUpDown});
    connector->CanvasUpDown = upDown->gameObject();
    auto* tabs = upDown->gameObject()->AddComponent<MenuUpDownManager>();
    BuildHeader(upDown->transform(), connector, tabs);
    BuildFooter(upDown->transform(), connector, tabs);

    GameObject::Create("MenuSceneV2Manager")->AddComponent<MenuSceneV2Manager>();
}
