/*
 * Builds the menu's object tree in code and wires its buttons and toggles to the components that
 * act on them. BuildMenuScene creates a MenuUIConnector and a MenuSceneV2Manager first and passes
 * them down; the build functions leave in them the objects that other menu code has to reach, such
 * as the back button, the red dots and the canvas root. The order counts: BuildControllerButtons
 * extends the page that BuildHomeTab made, and header and footer bind to a MenuUpDownManager that
 * must already exist.
 */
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
#include "client/menu/campaign/RewardedCampaignManager.hpp"
#include "client/menu/event/EventTemplates.hpp"
#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/event/GoldenGameSwipeControl.hpp"
#include "client/menu/event/MenuMainGameManager.hpp"
#include "client/menu/onboarding/OnBoardingButton.hpp"
#include "client/menu/profile/ProfileIconInitializer.hpp"
#include "client/menu/notification/NotificationTemplates.hpp"
#include "client/menu/setting/SettingOpener.hpp"
#include "client/menu/special/SpecialEventTemplates.hpp"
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

// The feature buttons beside the home banner, and the demo sponsor's campaign.
void BuildFeatureButtons(Transform* page, MenuSceneV2Manager* manager) {
    // Places a button against the page's top right corner: the pivot is on the button's right
    // edge, so its right side stays 30 units in from the page's whatever the page's width, and y
    // is the button's middle, negative downwards.
    const auto rect = [](float y) {
        return RectSpec{.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .anchoredPosition = {-30, y},
                        .sizeDelta = {200, 58}};
    };
    struct Feature {
        const char* name;
        const char* label;
        void (MenuSceneV2Manager::*action)();
    };
    // Each row pairs a button with a controller method, so a new button needs only a new row. The
    // loop moves the buttons after it down by one step.
    const Feature features[] = {{"BtnGameTask", "Misi", &MenuSceneV2Manager::ButtonActionOpenGameTask},
                                {"BtnDailyReward", "Hadiah Harian", &MenuSceneV2Manager::ButtonActionOpenDailyReward},
                                {"BtnTier", "Pangkat", &MenuSceneV2Manager::BtnAction_Tier}};
    // The step of 64 leaves 6 units between buttons 58 high: the three features sit at -45, -109
    // and -173, and the loop leaves y at -237 for the sponsor's button. That column ends at -266,
    // just above the banner's lower edge at -280.
    float y = -45;
    for (const Feature& feature : features) {
        ui::Button* button = menu::CreateLabelButton(feature.name, page, rect(y), feature.label, menu::kGold, 24);
        menu::Bind(button->onClick, manager, feature.action);
        y -= 64;
    }
    ui::Button* sponsor = menu::CreateLabelButton("BtnCampaign", page, rect(y), "Promo Kopi", Color::FromBytes(120, 200, 240), 24);
    // The campaign component sits on the button's own object, so the two share one lifetime. Its
    // id is set before the click is bound.
    auto* campaign = sponsor->gameObject()->AddComponent<RewardedCampaignManager>();
    campaign->campaignId = "campaign_kopi";
    menu::Bind(sponsor->onClick, campaign, &RewardedCampaignManager::ButtonActionCampaign);
}

// The home tab: a banner with the feature buttons, and the row of general
// events inside a vertical page.
GameObject* BuildHomeTab(MenuUIConnector* connector, MenuSceneV2Manager* manager) {
    ui::Canvas* canvas = ui::CreateCanvas("CanvasMainMenuEvent", nullptr, {.sortingOrder = menu::kOrderHome});
    ui::CreateImage("Background", canvas->transform(), RectSpec::Stretch(), {.color = menu::kMenuGreen});
    auto* home = canvas->gameObject()->AddComponent<MenuMainGameManager>();

    // The view first fills the canvas, then the two offsets pull its lower edge up by the footer's
    // height and its upper edge down by the header's. Header and footer are built on another
    // canvas from the same constants, so the scrolling area ends where they begin.
    GameObject* view = ui::CreateUIObject("MainScroll", canvas->transform(), RectSpec::Stretch());
    auto* viewRect = ui::RectTransform::Of(view);
    viewRect->SetOffsetMin({0, menu::kFooterHeight});
    viewRect->SetOffsetMax({0, -menu::kHeaderHeight});
    // Fully transparent, so it draws nothing; it gives the view a surface that touches can hit
    // between the page's items.
    view->AddComponent<ui::Image>()->color = Color{1, 1, 1, 0};
    auto* mainScroll = view->AddComponent<ui::ScrollRect>();
    mainScroll->horizontal = false;
    mainScroll->movementType = ui::MovementType::Clamped;
    // Anchored and pivoted at the top, so a change of height moves only the lower edge and leaves
    // children placed from the top where they are. BuildControllerButtons relies on this, and
    // finds the page by the names "MainScroll" and "Content", so renaming either object means
    // changing that path too.
    GameObject* page = ui::CreateUIObject("Content", view->transform(),
                                          {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1100}});
    mainScroll->content = ui::RectTransform::Of(page);
    Transform* p = page->transform();

    // The pivot is at the left edge's middle, so the banner covers x from 30 to 460 and y from -20
    // to -280, beside the column of feature buttons.
    ui::Image* banner = ui::CreateImage("BannerHome", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 0.5f},
                                                          .anchoredPosition = {30, -150}, .sizeDelta = {430, 260}},
                                        {.sprite = "banner_home", .color = Color::FromBytes(250, 120, 60)});
    ui::CreateText("TxtBanner", banner->transform(), RectSpec::Stretch(20),
                   {.text = "Main game, kalahkan lawan,\nmenangkan hadiahnya!", .fontSize = 30});
    BuildFeatureButtons(p, manager);

    ui::CreateText("TxtGeneralTitle", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 0.5f},
                                          .anchoredPosition = {30, -330}, .sizeDelta = {190, 60}},
                   {.text = "Pilih Game", .fontSize = 32, .alignment = ui::TextAlignment::Left});
    ui::Button* all = menu::CreateLabelButton("BtnAllGame", p, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f},
                                                                .anchoredPosition = {-30, -330}, .sizeDelta = {200, 64}},
                                              "Semua", menu::kGold, 30);
    menu::Bind(all->onClick, home, &MenuMainGameManager::BtnAction_AllGeneralGame);
    all->gameObject()->AddComponent<OnBoardingButton>()->onBoardingId = "onBoarding1";
    BuildNotificationBell(p);
    // The right edge is 350 units in from the page's and "Semua" takes up 30 to 230, which leaves
    // 120 units between the two buttons.
    ui::Button* setting = menu::CreateLabelButton("BtnSetting", p, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f},
                                                                    .anchoredPosition = {-350, -330}, .sizeDelta = {140, 64}},
                                                  "Setelan", menu::kGrey, 22);
    // The opener is added to the button's own object in the same statement that binds it, so no
    // other object has to hold it.
    menu::Bind(setting->onClick, setting->gameObject()->AddComponent<SettingOpener>(), &SettingOpener::BtnAction_OpenSetting);

    // CreateScrollList fills this with the parent for the row's items; home gets it further down
    // as the place for the event cards.
    Transform* cards = nullptr;
    ui::ScrollRect* row = menu::CreateScrollList("GeneralEventRow", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                        .anchoredPosition = {0, -530}, .sizeDelta = {0, 320}},
                                                 true, cards);
    // The arrow is a child of the row and not of its content, so it keeps its place at the right
    // edge while the cards move. It starts hidden and takes no touches, which leaves the cards
    // under it usable, and the handler hears of each scroll change through onValueChanged.
    auto* arrow = row->gameObject()->AddComponent<GameGoldenHandler>();
    arrow->objArrow = ui::CreateImage("Arrow", row->transform(), {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                                  .anchoredPosition = {-30, 0}, .sizeDelta = {50, 90},
                                                                  .active = false},
                                      {.sprite = "icon_arrow_right", .color = menu::kGold, .raycastTarget = false})
                          ->gameObject();
    menu::Bind(row->onValueChanged, arrow, &GameGoldenHandler::OnChangeScroll);
    // The row lies inside the vertical page, so its swipe control is given the page's ScrollRect
    // as well.
    auto* swipe = row->gameObject()->AddComponent<GoldenGameSwipeControl>();
    swipe->mainScrol = mainScroll;

    // The whole section starts inactive, and home keeps the object so that it can be shown later.
    // The row, its arrow and the loading text are built under it all the same.
    GameObject* special = ui::CreateUIObject("SpecialEventContent", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                        .anchoredPosition = {0, -850}, .sizeDelta = {0, 300},
                                                                        .active = false});
    home->objSpecialEventContent = special;
    Transform* banners = nullptr;
    ui::ScrollRect* specialRow = menu::CreateScrollList("SpecialEventRow", special->transform(), RectSpec::Stretch(), true, banners);
    auto* specialArrow = specialRow->gameObject()->AddComponent<GameGoldenHandler>();
    specialArrow->objArrow = ui::CreateImage("Arrow", specialRow->transform(), {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                                                .anchoredPosition = {-30, 0}, .sizeDelta = {50, 90},
                                                                                .active = false},
                                             {.sprite = "icon_arrow_right", .color = menu::kGold, .raycastTarget = false})
                                 ->gameObject();
    menu::Bind(specialRow->onValueChanged, specialArrow, &GameGoldenHandler::OnChangeScroll);
    specialRow->gameObject()->AddComponent<GoldenGameSwipeControl>()->mainScrol = mainScroll;
    home->objLoadingSpecialEvent =
        ui::CreateText("TxtLoading", special->transform(), RectSpec::Stretch(), {.text = "Memuat...", .fontSize = 30})->gameObject();
    // Switched off separately from its parent, so that activating the special section does not
    // also bring up the loading text.
    home->objLoadingSpecialEvent->SetActive(false);
    home->contentSpecialEventParent = banners;
    home->specialEventTemplate = SpecialEventBannerTemplate();
    home->specialEventArrow = specialArrow;

    // Home was added near the top of this function, before the rows existed, so its template,
    // parent and arrow fields are filled only now. Code in it that runs as soon as it is added
    // cannot count on them.
    home->generalEventTemplate = GeneralGameCardTemplate();
    home->contentGeneralEventParent = cards;
    home->generalEventArrow = arrow;
    // BuildControllerButtons starts from this field, so it has to be set before that function is
    // called.
    connector->CanvasMainMenuEvent = canvas->gameObject();
    return canvas->gameObject();
}

void BuildCurrencyBar(Transform* header, MenuUIConnector* connector) {
    ui::Image* bar = ui::CreateImage("ImgPanelUpCurrency", header, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                                    .pivot = {1, 0.5f}, .anchoredPosition = {-20, 0},
                                                                    .sizeDelta = {520, 90}},
                                     {.color = Color{0, 0, 0, 0.35f}, .raycastTarget = false});
    connector->imgPanelUpCurrency = bar;
    // The order here is the order on screen, and each name serves twice: as it stands for the
    // count, and with "Icon" added for the badge.
    const std::pair<CURRENCY, const char*> counters[] = {
        {CURRENCY::TS, "TxtSilver"}, {CURRENCY::TG, "TxtGolden"}, {CURRENCY::TP, "TxtPlatinum"}, {CURRENCY::MC, "TxtCoin"}};
    // Four slots of 130 fill the bar's 520 units, centred at -195, -65, 65 and 195. Within a slot
    // the badge runs from x - 64 to x - 20 and the count from about x - 22 to x + 62, so a wider
    // count would run into the next slot.
    float x = -195;
    // The badge is the formatted currency string without its first character. That string must not
    // be empty, since substr(1) throws on an empty one.
    for (const auto& [currency, name] : counters) {
        // Each count after its currency's badge, so that the numbers say what they count.
        ui::CreateText(std::string(name) + "Icon", bar->transform(), {.anchoredPosition = {x - 42, 0}, .sizeDelta = {44, 70}},
                       {.text = DataCenter::GetFormatStringCurrency(currency, "", 40).substr(1), .fontSize = 28});
        ui::Text* text = ui::CreateText(name, bar->transform(), {.anchoredPosition = {x + 20, 0}, .sizeDelta = {85, 70}},
                                        {.fontSize = 28});
        // The text is created without content; the displayer on the same object gets a pointer to
        // it and the currency it is to show.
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
    // The button's own image is transparent: what shows is the icon built under it, while the
    // button supplies the area of 130 by 130 to press.
    ui::Button* profile = ui::CreateButton("ButtonProfile", header->transform(),
                                           {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {90, 0},
                                            .sizeDelta = {130, 130}},
                                           {.color = Color{1, 1, 1, 0}});
    menu::Bind(profile->onClick, tabs, &MenuUpDownManager::BtnAction_OpenProfile);
    profile->gameObject()->AddComponent<OnBoardingButton>()->onBoardingId = "onBoarding7";
    BuildProfileIcon(profile->transform());
    connector->objButtonProfile = profile->gameObject();
    connector->redNotifProfile = menu::CreateRedDot(profile->transform());

    // Stands on the same spot as the profile button, (90, 0) from the left edge, and starts
    // inactive. Code that shows one of them has to hide the other. No click is bound here: the
    // button is handed out through the connector for that.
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
    // Unlike the button tables, the actions here take a bool, the state that a toggle passes with
    // onValueChanged.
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
    // Five tabs 136 wide at steps of 144 leave gaps of 8 and are centred on the footer: -288,
    // -144, 0, 144 and 288. Another tab needs a new start value and step.
    float x = -288;
    for (const Tab& tab : tabList) {
        ui::Toggle* toggle = menu::CreateToggle(tab.name, footer->transform(),
                                                {.anchoredPosition = {x, 0}, .sizeDelta = {136, 110}}, tab.label, group);
        // Home starts selected without its action being run, as the scene is still being built and
        // the controller's buttons come later. Tabs are recognised by their action and not by
        // their index, so the table can be reordered without moving the selection or the red dots.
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

// The controller's feature buttons in two rows at the foot of the home page,
// and the banner slot's placeholder above the footer.
void BuildControllerButtons(MenuUIConnector* connector, MenuSceneV2Manager* controller) {
    // Needs BuildHomeTab to have run: it dereferences both the canvas left in the connector and
    // the page found under it.
    Transform* home = connector->CanvasMainMenuEvent->transform();
    Transform* page = home->Find("MainScroll/Content");
    // The page grows from 1100 to 1740 units, all of it at the lower end, because its pivot is at
    // the top.
    auto* pageRect = ui::RectTransform::Of(page->gameObject());
    // The buttons' rows, and room under them so that they scroll clear of
    // the newbie-quest widget standing over the foot of the page.
    pageRect->sizeDelta.y += 320 + 320;
    GameObject* grid = ui::CreateUIObject("FeatureButtons", page, {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                   .anchoredPosition = {0, -1160}, .sizeDelta = {0, 260}});
    struct Feature {
        const char* name;
        const char* label;
        void (MenuSceneV2Manager::*action)();
    };
    // Missions, the daily reward and the tier pop-up sit beside the home banner.
    const Feature features[] = {{"BtnRaffleCoupon", "Undian", &MenuSceneV2Manager::BtnAction_OpenRaffleCoupon},
                                {"BtnRoulette", "Roulette", &MenuSceneV2Manager::ButtonActionOpenRoulette},
                                {"BtnReferal", "Referal", &MenuSceneV2Manager::BtnAction_Referal},
                                {"BtnSurvey", "Survei", &MenuSceneV2Manager::BtnAction_Survey},
                                {"AdjoePanel", "Misi Bonus", &MenuSceneV2Manager::ButtonActionOpenAdjoe},
                                {"TapJoyPanel", "Penawaran", &MenuSceneV2Manager::ButtonActionOpenTapJoy},
                                {"BtnSlotGame", "Mesin Slot", &MenuSceneV2Manager::BtnAction_SlotGame},
                                {"BtnIsland", "Pulau", &MenuSceneV2Manager::BtnAction_Island}};
    // Four to a row: the column centres are -207, -69, 69 and 207, and the rows lie at 65 and -65.
    // Index 5, "Penawaran", gives 5 % 4 = 1 and so lands at (-69, -65). There are only two row
    // heights, so a ninth entry would cover the fifth button.
    for (size_t i = 0; i < std::size(features); ++i) {
        const float x = -276 + 138 * static_cast<float>(i % 4) + 69, y = i < 4 ? 65 : -65;
        ui::Button* button = menu::CreateLabelButton(features[i].name, grid->transform(),
                                                     {.anchoredPosition = {x, y}, .sizeDelta = {130, 110}}, features[i].label,
                                                     menu::kGold, 22);
        menu::Bind(button->onClick, controller, features[i].action);
        // The controller keeps these two buttons so that they can be shown and hidden. Both rows
        // must stay in the table, since the pointers are used right after the loop without a
        // check.
        if (features[i].action == &MenuSceneV2Manager::ButtonActionOpenAdjoe) controller->adjoePanel = button->gameObject();
        if (features[i].action == &MenuSceneV2Manager::ButtonActionOpenTapJoy) controller->tapJoyPanel = button->gameObject();
    }
    controller->adjoePanel->SetActive(false);
    controller->tapJoyPanel->SetActive(false);

    // A child of the canvas and not of the page, so it does not scroll. With its pivot at the
    // bottom, and raised by the footer's height, it rests on the footer's upper edge.
    ui::Image* placeholder = ui::CreateImage("DefaultBanner", home, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                                                     .anchoredPosition = {0, menu::kFooterHeight},
                                                                     .sizeDelta = {720, 110}, .active = false},
                                             {.color = Color::FromBytes(60, 60, 60), .raycastTarget = false});
    ui::CreateText("TxtDefaultBanner", placeholder->transform(), RectSpec::Stretch(), {.text = "Zelto", .fontSize = 40});
    controller->defaultBanner = placeholder->gameObject();
}

} // namespace

void BuildMenuScene() {
    GameObject* holder = GameObject::Create("MenuUIConnector");
    auto* connector = holder->AddComponent<MenuUIConnector>();
    auto* manager = GameObject::Create("MenuSceneV2Manager")->AddComponent<MenuSceneV2Manager>();

    BuildHomeTab(connector, manager);

    // Feature canvases are created under this root, on a canvas of its own, so kOrderCreated sets
    // their layer apart from the home tab and from the header and footer.
    ui::Canvas* created = ui::CreateCanvas("CanvasMenuRoot", nullptr, {.sortingOrder = menu::kOrderCreated});
    connector->canvasRootParent = ui::CreateUIObject("CanvasRootParent", created->transform(), RectSpec::Stretch())->transform();

    ui::Canvas* upDown = ui::CreateCanvas("CanvasUpDown", nullptr, {.sortingOrder = menu::kOrderUpDown});
    connector->CanvasUpDown = upDown->gameObject();
    // Added before the header and footer are built, since both bind their clicks to it.
    auto* tabs = upDown->gameObject()->AddComponent<MenuUpDownManager>();
    BuildHeader(upDown->transform(), connector, tabs);
    BuildFooter(upDown->transform(), connector, tabs);
    BuildControllerButtons(connector, manager);
}
