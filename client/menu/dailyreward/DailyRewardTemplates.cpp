// A panel of 680 x 1040 units over the menu: title, newbie banner and
// countdown at the top, the calendar rows, the claim and bonus buttons and
// the close button at the bottom; the reward pop-up over it.
#include "client/menu/dailyreward/DailyRewardTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/dailyreward/DailyRewardAdsHandler.hpp"
#include "client/menu/dailyreward/DailyRewardManager.hpp"
#include "client/menu/dailyreward/PopupDailyRewardDisplayer.hpp"
#include "client/menu/dailyreward/UnitDailyReward.hpp"
#include "client/menu/gametask/RouletteTimer.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

const Color kCell = Color::FromBytes(255, 255, 255);
const Color kClaimed = Color::FromBytes(90, 190, 110);

// Shorthand for this file's texts: the name and the text are taken by value and moved on, and a
// caller that gives no colour gets the menu's ink.
ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                Color color = menu::kInk) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .color = color});
}

// The offsets fit an origin in the parent's middle with y going up: the panel's title at y 470, 60
// high, ends at 500, inside the half height of 520.
RectSpec At(float x, float y, float w, float h) { return {.anchoredPosition = {x, y}, .sizeDelta = {w, h}}; }

// The lambda builds a fresh cell under the given parent and fills the handles of its
// UnitDailyReward, so SetDailyContent can write to the texts, icon and marks without searching for
// them by name.
engine::Prefab CellTemplate() {
    return engine::Prefab("UnitDailyReward", [](Transform* parent) {
        ui::Image* cell = ui::CreateImage("UnitDailyReward", parent, {.sizeDelta = {140, 170}}, {.color = kCell});
        auto* layout = cell->gameObject()->AddComponent<ui::LayoutElement>();
        // Repeats the 140 x 170 of the image's rect. Change both together, and the row's height
        // with them.
        layout->preferredWidth = 140;
        layout->preferredHeight = 170;
        Transform* c = cell->transform();
        ui::Image* selected = ui::CreateImage("Selected", c, RectSpec::Stretch(-4), {.color = menu::kGold, .raycastTarget = false});
        // Lowest among the cell's children, so the gold mark stays beneath the day, icon and
        // amount instead of covering them.
        selected->transform()->SetAsFirstSibling();
        auto* unit = cell->gameObject()->AddComponent<UnitDailyReward>();
        unit->objSelected = selected->gameObject();
        unit->txtDay = Label("TxtDay", c, At(0, 62, 130, 36), "", 24);
        unit->imgIcon = ui::CreateImage("Icon", c, At(0, 5, 70, 70), {.raycastTarget = false});
        unit->txtAmount = Label("TxtAmount", c, At(0, -55, 130, 36), "", 26);
        // Created after the day, icon and amount, so its translucent green lies over them and they
        // still show through. CheckClaimed sets its state before the cell is first shown.
        ui::Image* claimed = ui::CreateImage("Claimed", c, RectSpec::Stretch(), {.color = Color{0.35f, 0.75f, 0.43f, 0.8f},
                                                                                .raycastTarget = false});
        Label("TxtClaimed", claimed->transform(), RectSpec::Stretch(), "Diambil", 24, Color::white());
        unit->objClaimed = claimed->gameObject();
        cell->gameObject()->SetActive(false);  // shown by SetDailyContent
        return cell->gameObject();
    });
}

// An empty strip for the cells of one calendar row. It is as high as a cell, and the layout group
// places whatever cells are put under it, centred.
engine::Prefab RowTemplate() {
    return engine::Prefab("RowDailyReward", [](Transform* parent) {
        GameObject* row = ui::CreateUIObject("RowDailyReward", parent, {.sizeDelta = {640, 170}});
        auto* layout = row->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = 640;
        layout->preferredHeight = 170;
        auto* cells = row->AddComponent<ui::HorizontalLayoutGroup>();
        // With this gap four cells need 4 x 140 + 3 x 12 = 596 of the row's 640 units; five would
        // need 748 and run past its width.
        cells->spacing = 12;
        cells->childForceExpandWidth = false;
        // Width and height control are both off, so the cells keep the size of their own rect and
        // a short row is not stretched to fill the strip.
        cells->childControlWidth = false;
        cells->childControlHeight = false;
        cells->childAlignment = ui::TextAnchor::MiddleCenter;
        return row;
    });
}

// The displayer sits on the backdrop, so switching its own object on or off shows or hides the
// dimming and the panel together.
PopupDailyRewardDisplayer* BuildPopup(Transform* parent) {
    ui::Image* backdrop = ui::CreateImage("PopupDailyReward", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    auto* popup = backdrop->gameObject()->AddComponent<PopupDailyRewardDisplayer>();
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {520, 520}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, At(0, 200, 480, 60), "Hadiah Harian", 40);
    popup->imgIcon = ui::CreateImage("Icon", p, At(0, 50, 180, 180), {.raycastTarget = false});
    popup->txtAmount = Label("TxtAmount", p, At(0, -90, 480, 70), "", 52);
    ui::Button* close = menu::CreateLabelButton("BtnClose", p, At(0, -190, 260, 80), "Ambil");
    // The only button of the pop-up, and so the way by which the shown bundle reaches the local
    // copy.
    menu::Bind(close->onClick, popup, &PopupDailyRewardDisplayer::ButtonActionClose);
    // Starts hidden; PopupDailyRewardDisplayer::Show switches it on once it has a readable bundle.
    backdrop->gameObject()->SetActive(false);
    return popup;
}

// The bonus area: the bonus button (under the ads-button object), its wait
// and reload states, the re-claim button and the ad error.
void BuildBonusArea(Transform* panel, DailyRewardAdsHandler* ads, DailyRewardManager* manager) {
    // The bonus button, the reload button and the wait text all stretch over this one rectangle,
    // so they would overlap if shown together. Each starts hidden and is left to the ads handler's
    // handles.
    GameObject* area = ui::CreateUIObject("AdsButton", panel, At(160, -390, 300, 100));
    ads->objAdsButton = area;
    ui::Button* bonus = menu::CreateLabelButton("BtnBonus", area->transform(), RectSpec::Stretch(), "Bonus Iklan", menu::kGold, 28);
    bonus->gameObject()->SetActive(false);
    ads->buttonClaimBonus = bonus;
    // The handler and the manager hold the same button, so a change of its state by one is seen by
    // the other.
    manager->buttonClaimBonus = bonus;
    ui::Button* reload = menu::CreateLabelButton("BtnReload", area->transform(), RectSpec::Stretch(), "Muat Ulang Iklan", menu::kGrey, 26);
    reload->gameObject()->SetActive(false);
    ads->buttonReload = reload;
    ads->objWaitAds = Label("TxtWaitAds", area->transform(), RectSpec::Stretch(), "Memuat iklan...", 26)->gameObject();
    ads->objWaitAds->SetActive(false);
    // Has the rectangle of the ads-button object but hangs on the panel itself, so it can be shown
    // while that object is hidden.
    ui::Button* reclaim = menu::CreateLabelButton("BtnReclaim", panel, At(160, -390, 300, 100), "Klaim Ulang", menu::kGold, 28);
    reclaim->gameObject()->SetActive(false);
    ads->buttonReclaim = reclaim;
    ads->txtError = Label("TxtError", panel, At(0, -330, 640, 36), "", 22, menu::kRed);
}

// The dimming backdrop is the root and carries the timer, the ads handler and the manager, while
// the visible parts hang on the inner panel. Everything the three components need is handed over
// here through their handles.
GameObject* BuildPanel(Transform* parent) {
    ui::Image* backdrop = ui::CreateImage("CanvasDailyReward", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    GameObject* root = backdrop->gameObject();
    // Awake order: the timer and the ads handler first, for the manager to find.
    auto* timer = root->AddComponent<RouletteTimer>();
    auto* ads = root->AddComponent<DailyRewardAdsHandler>();
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {680, 1040}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, At(0, 470, 640, 60), "Hadiah Harian", 44);
    ui::Image* banner = ui::CreateImage("NewbieBanner", p, At(0, 410, 420, 50), {.color = menu::kGold, .raycastTarget = false});
    Label("TxtNewbie", banner->transform(), RectSpec::Stretch(), "Hadiah Pemula", 28);
    // Hidden until the manager, which gets the handle below, shows it for the newbie list.
    banner->gameObject()->SetActive(false);

    // Shared by the countdown and its loading text, so either one fills the same line of the
    // panel.
    const RectSpec timerRect = At(0, 360, 640, 40);
    ui::Text* timerText = Label("TxtTimer", p, timerRect, "", 26);
    timer->txtTimer = timerText;
    timer->objectTextTimer = timerText->gameObject();
    timer->objectWait = Label("TxtTimerWait", p, timerRect, "Memuat...", 26)->gameObject();

    // Spans y 330 down to -290, just under the countdown. Three rows take 3 x 170 + 2 x 14 = 538
    // of the 620 units; a fourth would bring it to 722 and reach the buttons.
    GameObject* rows = ui::CreateUIObject("Rows", p, At(0, 20, 640, 620));
    auto* column = rows->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 14;
    column->childForceExpandHeight = false;
    column->childControlHeight = false;
    column->childControlWidth = false;
    // Rows fill from the top, so a short calendar leaves its free space above the buttons and not
    // under the countdown.
    column->childAlignment = ui::TextAnchor::UpperCenter;

    // Covers x -310 to -10, and the bonus area covers 10 to 310, which leaves a gap of 20 between
    // the two.
    ui::Button* claim = menu::CreateLabelButton("BtnClaim", p, At(-160, -390, 300, 100), "Klaim", menu::kGold, 32);
    ui::Button* close = menu::CreateLabelButton("BtnClose", p, At(0, -480, 240, 60), "Tutup", menu::kGrey, 28);
    // Created after the rows, so it is drawn over them. Three rows end at y -208, above this
    // band's top edge at -235.
    ui::Image* wait = ui::CreateImage("WaitPeriod", p, At(0, -260, 640, 50), {.color = Color{0, 0, 0, 0.4f}, .raycastTarget = false});
    Label("TxtWaitPeriod", wait->transform(), RectSpec::Stretch(), "Menunggu hari berikutnya...", 26, Color::white());
    wait->gameObject()->SetActive(false);

    auto* manager = root->AddComponent<DailyRewardManager>();
    manager->clipReward = audio::AudioClip::Create("sfx_dailyReward", 1.0f);
    // Cells and rows are handed over as prefabs, not instances: the manager creates as many as the
    // player's list asks for.
    manager->cellTemplate = CellTemplate();
    manager->rowTemplate = RowTemplate();
    manager->rowParent = rows->transform();
    manager->buttonClaim = claim;
    manager->buttonClose = close;
    manager->objNewbieBanner = banner->gameObject();
    manager->objWait = wait->gameObject();
    // Needs both components to exist already, since it fills handles of the ads handler and of the
    // manager.
    BuildBonusArea(p, ads, manager);
    // Added to the backdrop after the panel, so it is drawn over the whole panel and its buttons.
    manager->popupReward = BuildPopup(backdrop->transform());
    return root;
}

} // namespace

void RegisterDailyRewardTemplates(content::TemplateCatalog& catalog) {
    // Registers only the builder under the key; BuildPanel runs for each instance, so no object
    // exists yet at this point.
    catalog.RegisterTemplate(dailyreward_keys::Panel, engine::Prefab(dailyreward_keys::Panel, BuildPanel));
}
