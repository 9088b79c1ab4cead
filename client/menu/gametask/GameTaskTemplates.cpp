// The task list is a column of rows 600 (portrait) or 520 (landscape) units
// wide: the category row first, the task rows, the all-clear row last. The
// mission screen is a menu page: the countdown, the game buttons, the rows,
// the all-clear row and the play button with its interstitial gate.
#include "client/menu/gametask/GameTaskTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/behaviour/PoolManager.hpp"
#include "client/menu/gametask/GameTaskAdsManager.hpp"
#include "client/menu/gametask/GameTaskButton.hpp"
#include "client/menu/gametask/GameTaskManager.hpp"
#include "client/menu/gametask/GameTaskRewardDisplayer.hpp"
#include "client/menu/gametask/RouletteTimer.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/menu/gametask/TaskListOnGameDisplayer.hpp"
#include "client/menu/gametask/UnitGameTaskList.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Also sets the strip kept free below the result list's column: 96 plus a gap of 20 makes 116.
constexpr float kRowHeight = 96.0f;
const Color kRow = Color::FromBytes(255, 255, 255);
const Color kSpecialRow = Color::FromBytes(255, 240, 200);
const Color kClear = Color::FromBytes(90, 190, 110);

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                ui::TextAlignment alignment = ui::TextAlignment::Left, Color color = menu::kInk) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = size, .alignment = alignment, .color = color});
}

// Anchor and pivot are both the middle of the left edge, so `x` is the gap from the parent's left
// edge to the element's left side and `y` moves it up from the centre line. Left(20, 22, 460, 40)
// covers x 20 to 480 and y 2 to 42.
RectSpec Left(float x, float y, float w, float h) {
    return {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .anchoredPosition = {x, y}, .sizeDelta = {w, h}};
}

// The mirror of Left: `x` counts from the parent's right edge and must be negative to move
// inwards. Right(-16, 0, 84, 84) lies between 16 and 100 units from that edge.
RectSpec Right(float x, float y, float w, float h) {
    return {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .anchoredPosition = {x, y}, .sizeDelta = {w, h}};
}

// The shared reward cell at `rect`.
QuestRewardUnit* RewardCell(Transform* parent, const RectSpec& rect) {
    // The template gets the width so that icon and amount scale with the cell. It sets nothing but
    // the cell's size, so anchors, pivot and position are copied onto it afterwards.
    GameObject* cell = QuestRewardUnit::Template(rect.sizeDelta.x).Instantiate(parent);
    auto* r = ui::RectTransform::Of(cell);
    r->anchorMin = rect.anchorMin;
    r->anchorMax = rect.anchorMax;
    r->pivot = rect.pivot;
    r->anchoredPosition = rect.anchoredPosition;
    r->sizeDelta = rect.sizeDelta;
    return cell->GetComponent<QuestRewardUnit>();
}

// A claim button left of the reward cell; the category row shows its own
// when it fills itself, the all-clear row's is always there.
template <class Unit>
void AddClaimButton(Unit* unit, bool shown) {
    // The button covers 110 to 240 units from the row's right edge, which leaves 10 units to the
    // reward cell ending at 100.
    ui::Button* claim = menu::CreateLabelButton("BtnClaim", unit->transform(), Right(-110, 0, 130, 64), "Klaim", menu::kGold, 26);
    claim->gameObject()->SetActive(shown);
    menu::Bind(claim->onClick, unit, &Unit::ButtonActionClaim);
    unit->buttonClaim = claim;
}

// The parts every row has: title, text, reward cell, clear and selection marks.
template <class Unit>
Unit* Row(std::string name, Transform* parent, float width, Color color) {
    ui::Image* background = ui::CreateImage(std::move(name), parent, {.sizeDelta = {width, kRowHeight}}, {.color = color});
    // The preferred size serves rows inside a layout group; the all-clear row is placed by its
    // anchors and relies on the size delta given above.
    auto* layout = background->gameObject()->AddComponent<ui::LayoutElement>();
    layout->preferredWidth = width;
    layout->preferredHeight = kRowHeight;
    Transform* r = background->transform();
    auto* unit = background->gameObject()->AddComponent<Unit>();
    // As the first child, the gold is drawn under the texts and the cell added after it. It is no
    // raycast target, so it does not catch taps.
    ui::Image* selected = ui::CreateImage("Selected", r, RectSpec::Stretch(-4), {.color = menu::kGold, .raycastTarget = false});
    selected->transform()->SetAsFirstSibling();
    selected->gameObject()->SetActive(false);
    unit->objSelected = selected->gameObject();
    // Both text boxes end 180 units before the right edge: at width 600 they run from 20 to 420,
    // and the reward cell starts at 500. The title sits above the centre line, the name below it.
    unit->txtTitle = Label("TxtTitle", r, Left(20, 22, width - 200, 40), "", 28);
    unit->txtName = Label("TxtName", r, Left(20, -20, width - 200, 40), "", 24);
    unit->rewardUnit = RewardCell(r, Right(-16, 0, 84, 84));
    ui::Image* clear = ui::CreateImage("Clear", r, Right(-170, 0, 70, 70), {.color = kClear, .raycastTarget = false});
    Label("TxtClear", clear->transform(), RectSpec::Stretch(), "Selesai", 18, ui::TextAlignment::Center, Color::white());
    clear->gameObject()->SetActive(false);
    unit->objClear = clear->gameObject();
    return unit;
}

// A horizontal bar whose fill shows a share.
ui::Image* ProgressBar(Transform* parent, const RectSpec& rect) {
    ui::Image* back = ui::CreateImage("ProgressBar", parent, rect, {.color = menu::kGrey, .raycastTarget = false});
    // The fill covers the whole bar and is cut horizontally by its fill amount, so the caller gets
    // the fill, not the background, to set the progress.
    ui::Image* fill = ui::CreateImage("Fill", back->transform(), RectSpec::Stretch(),
                                      {.color = kClear, .type = ui::ImageType::Filled, .raycastTarget = false});
    fill->fillMethod = ui::FillMethod::Horizontal;
    return fill;
}

engine::Prefab TaskRowTemplate(float width) {
    // The builder runs at each instantiation, after this function has returned, so it holds
    // `width` by value.
    return engine::Prefab("UnitGameTaskList", [width](Transform* parent) {
        GameObject* row = Row<UnitGameTaskList>("UnitGameTaskList", parent, width, kRow)->gameObject();
        row->SetActive(false);  // shown by SetData
        return row;
    });
}

engine::Prefab GameButtonTemplate() {
    return engine::Prefab("GameTaskButton", [](Transform* parent) {
        ui::Button* button = ui::CreateButton("GameTaskButton", parent, {.sizeDelta = {200, 130}}, {.color = kRow});
        auto* layout = button->gameObject()->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = 200;
        layout->preferredHeight = 130;
        Transform* b = button->transform();
        ui::Image* selected = ui::CreateImage("Selected", b, RectSpec::Stretch(-4), {.color = menu::kGold, .raycastTarget = false});
        selected->transform()->SetAsFirstSibling();
        selected->gameObject()->SetActive(false);
        auto* unit = button->gameObject()->AddComponent<GameTaskButton>();
        unit->button = button;
        unit->objSelected = selected->gameObject();
        unit->imgIcon = ui::CreateImage("Icon", b, {.anchoredPosition = {0, 18}, .sizeDelta = {80, 80}}, {.raycastTarget = false});
        unit->txtGameName = Label("TxtGameName", b, {.anchoredPosition = {0, -45}, .sizeDelta = {190, 36}}, "", 24,
                                  ui::TextAlignment::Center);
        return button->gameObject();
    });
}

// The play button with the interstitial gate beside it.
void BuildPlayArea(Transform* page, GameTaskManager* screen) {
    // The play button, both texts and the reload button share one area. The wait text and the
    // reload button start hidden and the error text empty, so only the play button is seen at
    // first. With its middle 80 units up and a height of 110, the area covers 25 to 135 units
    // above the page's bottom.
    GameObject* area = ui::CreateUIObject("PlayArea", page, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                             .anchoredPosition = {0, 80}, .sizeDelta = {600, 110}});
    auto* gate = area->AddComponent<GameTaskAdsManager>();
    ui::Button* play = menu::CreateLabelButton("BtnPlay", area->transform(), {.sizeDelta = {320, 96}}, "Main", menu::kGold, 40);
    screen->buttonPlay = play;
    gate->objButtonPlay = play->gameObject();
    gate->objWaitAds = Label("TxtWaitAds", area->transform(), {.sizeDelta = {600, 60}}, "Memuat iklan...", 28,
                             ui::TextAlignment::Center)->gameObject();
    gate->objWaitAds->SetActive(false);
    gate->txtError = Label("TxtError", area->transform(), {.anchoredPosition = {0, 40}, .sizeDelta = {600, 40}}, "", 22,
                           ui::TextAlignment::Center, menu::kRed);
    ui::Button* reload = menu::CreateLabelButton("BtnReloadAds", area->transform(), {.anchoredPosition = {0, -20}, .sizeDelta = {320, 70}},
                                                 "Muat Ulang Iklan", menu::kGrey, 28);
    reload->gameObject()->SetActive(false);
    gate->buttonReloadAds = reload;
}

// Builds the page and links its parts to the components that drive them. The order of creation
// matters, since later siblings are drawn over earlier ones.
GameObject* BuildGameTaskScreen(Transform* parent) {
    GameObject* page = menu::CreatePage("CanvasGameTask", parent);
    Transform* p = page->transform();
    auto* timer = page->AddComponent<RouletteTimer>();
    auto* screen = page->AddComponent<GameTaskManager>();
    Label("TxtTitle", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -45}, .sizeDelta = {660, 60}},
          "Misi Harian", 44, ui::TextAlignment::Center);
    // The countdown and the wait text can share one rectangle because RouletteTimer's InitialTimer
    // and DefaultTimer show one and hide the other.
    const RectSpec timerRect{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -100}, .sizeDelta = {660, 40}};
    ui::Text* timerText = Label("TxtTimer", p, timerRect, "", 26, ui::TextAlignment::Center);
    timer->txtTimer = timerText;
    timer->objectTextTimer = timerText->gameObject();
    timer->objectWait = Label("TxtTimerWait", p, timerRect, "Memuat...", 26, ui::TextAlignment::Center)->gameObject();

    // CreateScrollList sets this pointer to the transform that takes the entries, so it must run
    // before the pointer is handed to the screen.
    Transform* buttons = nullptr;
    menu::CreateScrollList("GameButtons", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -200},
                                              .sizeDelta = {0, 150}},
                           true, buttons);
    screen->gameButtonTemplate = GameButtonTemplate();
    screen->gameButtonParent = buttons;

    Transform* rows = nullptr;
    ui::ScrollRect* list = menu::CreateScrollList("TaskList", p, {.anchorMin = {0, 0}, .anchorMax = {1, 1}}, false, rows, 10);
    auto* listRect = ui::RectTransform::Of(list->gameObject());
    // The list fills the page between the fixed parts. Its lower edge at 260 clears the all-clear
    // row, which ends at 150 + 96 = 246; its upper edge at 285 clears the game buttons, which end
    // at 200 + 75 = 275.
    listRect->SetOffsetMin({0, 260});
    listRect->SetOffsetMax({0, -285});
    // Created before the pool and under the same parent as the pooled rows, so that it comes ahead
    // of them in the column.
    UnitGameTaskCategory* category = Row<UnitGameTaskCategory>("UnitGameTaskCategory", rows, 660, kRow);
    AddClaimButton(category, false);
    category->gameObject()->SetActive(false);
    screen->unitCategory = category;
    auto* pool = list->gameObject()->AddComponent<PoolManager>();
    pool->objectPool = TaskRowTemplate(660);
    pool->poolParent = rows;
    screen->poolTask = pool;

    // Its parent is the page, not `rows`, so it stays in place while the list scrolls.
    UnitGameTaskSpecial* special = Row<UnitGameTaskSpecial>("UnitGameTaskSpecial", p, 660, kSpecialRow);
    auto* bottom = ui::RectTransform::Of(special->gameObject());
    bottom->anchorMin = bottom->anchorMax = {0.5f, 0};
    bottom->pivot = {0.5f, 0};
    bottom->anchoredPosition = {0, 150};
    special->txtTitle->fontSize = 22;
    special->txtProgress = Label("TxtProgress", special->transform(), Left(20, -20, 160, 40), "", 24);
    special->imgProgressFill = ProgressBar(special->transform(), Left(190, -20, 260, 18));
    AddClaimButton(special, true);
    screen->unitSpecial = special;

    BuildPlayArea(p, screen);
    // Made after the page's contents, so that it dims them when shown; the pop-up is built last
    // and lies over both.
    ui::Image* renew = ui::CreateImage("WaitRenew", p, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.5f}});
    Label("TxtRenew", renew->transform(), RectSpec::Stretch(40), "Sedang memperbarui misi...", 32, ui::TextAlignment::Center,
          Color::white());
    renew->gameObject()->SetActive(false);
    screen->objWaitRenew = renew->gameObject();
    screen->rewardDisplayer = BuildGameTaskRewardPopup(p);
    return page;
}

} // namespace

engine::Prefab GameTaskListTemplate(bool portrait) {
    const char* key = portrait ? gametask_keys::TaskListVertical : gametask_keys::TaskListHorizontal;
    return engine::Prefab(key, [portrait](Transform* parent) {
        const float width = portrait ? 600.0f : 520.0f;
        GameObject* root = ui::CreateUIObject("TaskList", parent, RectSpec::Stretch());
        auto* list = root->AddComponent<TaskListOnGameDisplayer>();
        // The rows in a column from the top; the all-clear row at the bottom.
        GameObject* content = ui::CreateUIObject("Content", root->transform(),
                                                 {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, (kRowHeight + 20) / 2},
                                                  .sizeDelta = {0, -(kRowHeight + 20)}});
        // The content ends 116 units above the root's bottom: its height is reduced by 116 and its
        // middle raised by 58, which leaves the top in place. The all-clear row takes 96 of these
        // units and 20 stay as a gap.
        auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
        column->spacing = 10;
        // Otherwise the rows would be spread over the column's spare height instead of staying
        // together at the top.
        column->childForceExpandHeight = false;
        column->childAlignment = ui::TextAnchor::UpperCenter;
        list->contentParent = content->transform();
        list->unitTemplate = TaskRowTemplate(width);
        UnitGameTaskCategory* category = Row<UnitGameTaskCategory>("UnitGameTaskCategory", content->transform(), width, kRow);
        AddClaimButton(category, false);
        category->gameObject()->SetActive(false);
        list->unitCategory = category;
        UnitGameTaskSpecial* special = Row<UnitGameTaskSpecial>("UnitGameTaskSpecial", root->transform(), width, kSpecialRow);
        auto* bottom = ui::RectTransform::Of(special->gameObject());
        bottom->anchorMin = bottom->anchorMax = {0.5f, 0};
        bottom->pivot = {0.5f, 0};
        bottom->anchoredPosition = {0, 0};
        special->txtTitle->fontSize = 22;  // the longest title of the list
        special->txtProgress = Label("TxtProgress", special->transform(), Left(20, -20, 160, 40), "", 24);
        // The bar ends 150 units before the right edge at either width: it is 260 long in a 600
        // row and 180 in a 520 row.
        special->imgProgressFill = ProgressBar(special->transform(), Left(190, -20, width - 340, 18));
        AddClaimButton(special, true);
        list->unitSpecial = special;
        return root;
    });
}

// The component sits on the backdrop, so switching its object shows or hides the dimmed background
// and the panel together.
GameTaskRewardDisplayer* BuildGameTaskRewardPopup(Transform* parent) {
    ui::Image* backdrop = ui::CreateImage("PopupRewardTask", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    auto* popup = backdrop->gameObject()->AddComponent<GameTaskRewardDisplayer>();
    popup->clipReward = audio::AudioClip::Create("sfx_gameTaskReward", 1.2f);
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {520, 520}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, {.anchoredPosition = {0, 200}, .sizeDelta = {480, 60}}, "Hadiah Misi", 40, ui::TextAlignment::Center);
    // Measured from the panel's centre, the icon spans -40 to 140, the amount -125 to -55 and the
    // close button -230 to -150, inside the 260 units the panel has each way.
    popup->imgIcon = ui::CreateImage("Icon", p, {.anchoredPosition = {0, 50}, .sizeDelta = {180, 180}}, {.raycastTarget = false});
    popup->txtAmount = Label("TxtAmount", p, {.anchoredPosition = {0, -90}, .sizeDelta = {480, 70}}, "", 52, ui::TextAlignment::Center);
    ui::Button* close = menu::CreateLabelButton("BtnClose", p, {.anchoredPosition = {0, -190}, .sizeDelta = {260, 80}}, "Ambil");
    menu::Bind(close->onClick, popup, &GameTaskRewardDisplayer::ButtonActionClose);
    // Hidden once the parts are linked; SetReward makes it visible after it has read a bundle.
    backdrop->gameObject()->SetActive(false);
    return popup;
}

void RegisterGameTaskScreen(content::TemplateCatalog& catalog) {
    // The builder itself is handed over, so the page is built only when the template is
    // instantiated.
    catalog.RegisterTemplate(gametask_keys::MainCanvas, engine::Prefab(gametask_keys::MainCanvas, BuildGameTaskScreen));
}

void RegisterGameTaskTemplates(content::TemplateCatalog& catalog) {
    // Each key must be the one GameTaskListTemplate picks for the same flag, where true stands for
    // the vertical list.
    catalog.RegisterTemplate(gametask_keys::TaskListVertical, GameTaskListTemplate(true));
    catalog.RegisterTemplate(gametask_keys::TaskListHorizontal, GameTaskListTemplate(false));
}
