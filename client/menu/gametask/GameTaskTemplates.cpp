// The task list is a column of rows 600 (portrait) or 520 (landscape) units
// wide: the category row first, the task rows, the all-clear row last.
#include "client/menu/gametask/GameTaskTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/gametask/GameTaskRewardDisplayer.hpp"
#include "client/menu/gametask/TaskListOnGameDisplayer.hpp"
#include "client/menu/gametask/UnitGameTaskList.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

constexpr float kRowHeight = 96.0f;
const Color kRow = Color::FromBytes(255, 255, 255);
const Color kSpecialRow = Color::FromBytes(255, 240, 200);
const Color kClear = Color::FromBytes(90, 190, 110);

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                ui::TextAlignment alignment = ui::TextAlignment::Left, Color color = menu::kInk) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = size, .alignment = alignment, .color = color});
}

RectSpec Left(float x, float y, float w, float h) {
    return {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .anchoredPosition = {x, y}, .sizeDelta = {w, h}};
}

RectSpec Right(float x, float y, float w, float h) {
    return {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .anchoredPosition = {x, y}, .sizeDelta = {w, h}};
}

// The parts every row has: title, text, reward cell, clear and selection marks.
template <class Unit>
Unit* Row(std::string name, Transform* parent, float width, Color color) {
    ui::Image* background = ui::CreateImage(std::move(name), parent, {.sizeDelta = {width, kRowHeight}}, {.color = color});
    auto* layout = background->gameObject()->AddComponent<ui::LayoutElement>();
    layout->preferredWidth = width;
    layout->preferredHeight = kRowHeight;
    Transform* r = background->transform();
    auto* unit = background->gameObject()->AddComponent<Unit>();
    ui::Image* selected = ui::CreateImage("Selected", r, RectSpec::Stretch(-4), {.color = menu::kGold, .raycastTarget = false});
    selected->transform()->SetAsFirstSibling();
    selected->gameObject()->SetActive(false);
    unit->objSelected = selected->gameObject();
    unit->txtTitle = Label("TxtTitle", r, Left(20, 22, width - 200, 40), "", 28);
    unit->txtName = Label("TxtName", r, Left(20, -20, width - 200, 40), "", 24);
    unit->imgRewardIcon = ui::CreateImage("RewardIcon", r, Right(-90, 0, 64, 64), {.raycastTarget = false});
    unit->txtRewardAmount = Label("TxtRewardAmount", r, Right(-20, 0, 66, 40), "", 28, ui::TextAlignment::Right);
    ui::Image* clear = ui::CreateImage("Clear", r, Right(-170, 0, 70, 70), {.color = kClear, .raycastTarget = false});
    Label("TxtClear", clear->transform(), RectSpec::Stretch(), "Selesai", 18, ui::TextAlignment::Center, Color::white());
    clear->gameObject()->SetActive(false);
    unit->objClear = clear->gameObject();
    return unit;
}

engine::Prefab TaskRowTemplate(float width) {
    return engine::Prefab("UnitGameTaskList", [width](Transform* parent) {
        GameObject* row = Row<UnitGameTaskList>("UnitGameTaskList", parent, width, kRow)->gameObject();
        row->SetActive(false);  // shown by SetData
        return row;
    });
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
        auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
        column->spacing = 10;
        column->childForceExpandHeight = false;
        column->childAlignment = ui::TextAnchor::UpperCenter;
        list->contentParent = content->transform();
        list->unitTemplate = TaskRowTemplate(width);
        UnitGameTaskCategory* category = Row<UnitGameTaskCategory>("UnitGameTaskCategory", content->transform(), width, kRow);
        category->gameObject()->SetActive(false);
        list->unitCategory = category;
        UnitGameTaskSpecial* special = Row<UnitGameTaskSpecial>("UnitGameTaskSpecial", root->transform(), width, kSpecialRow);
        auto* bottom = ui::RectTransform::Of(special->gameObject());
        bottom->anchorMin = bottom->anchorMax = {0.5f, 0};
        bottom->pivot = {0.5f, 0};
        bottom->anchoredPosition = {0, 0};
        special->txtTitle->fontSize = 22;  // the longest title of the list
        special->txtProgress = Label("TxtProgress", special->transform(), Left(20, -20, 160, 40), "", 24);
        list->unitSpecial = special;
        return root;
    });
}

GameTaskRewardDisplayer* BuildGameTaskRewardPopup(Transform* parent) {
    ui::Image* backdrop = ui::CreateImage("PopupRewardTask", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    auto* popup = backdrop->gameObject()->AddComponent<GameTaskRewardDisplayer>();
    popup->clipReward = audio::AudioClip::Create("sfx_gameTaskReward", 1.2f);
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {520, 520}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, {.anchoredPosition = {0, 200}, .sizeDelta = {480, 60}}, "Hadiah Misi", 40, ui::TextAlignment::Center);
    popup->imgIcon = ui::CreateImage("Icon", p, {.anchoredPosition = {0, 50}, .sizeDelta = {180, 180}}, {.raycastTarget = false});
    popup->txtAmount = Label("TxtAmount", p, {.anchoredPosition = {0, -90}, .sizeDelta = {480, 70}}, "", 52, ui::TextAlignment::Center);
    ui::Button* close = menu::CreateLabelButton("BtnClose", p, {.anchoredPosition = {0, -190}, .sizeDelta = {260, 80}}, "Ambil");
    menu::Bind(close->onClick, popup, &GameTaskRewardDisplayer::ButtonActionClose);
    backdrop->gameObject()->SetActive(false);
    return popup;
}

void RegisterGameTaskTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(gametask_keys::TaskListVertical, GameTaskListTemplate(true));
    catalog.RegisterTemplate(gametask_keys::TaskListHorizontal, GameTaskListTemplate(false));
}
