// The widget is a 680 x 140 strip over the home tab's bottom edge (above the
// footer); the pop-up and the list are panels over the menu.
#include "client/menu/quest/QuestTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/menu/quest/QuestCompleteDisplayer.hpp"
#include "client/menu/quest/QuestContentDisplayer.hpp"
#include "client/menu/quest/QuestDetailManager.hpp"
#include "client/menu/quest/QuestProgressDisplayer.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                ui::TextAlignment alignment = ui::TextAlignment::Left) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = size, .alignment = alignment, .color = menu::kInk});
}

// Sets only position and size, so anchors and pivot keep RectSpec's defaults. The panels use it
// for children placed about their middle, such as a title at y 220 and a button at y -190.
RectSpec At(float x, float y, float w, float h) { return {.anchoredPosition = {x, y}, .sizeDelta = {w, h}}; }

// A row of reward cells (left to right) at `rect`.
Transform* CellRow(Transform* parent, const RectSpec& rect, float spacing = 8) {
    GameObject* row = ui::CreateUIObject("Rewards", parent, rect);
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    // The group only positions the cells: with expansion and size control off, each keeps the size
    // its template gave it, and a short row stays together in the middle.
    layout->spacing = spacing;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    return row->transform();
}

// Builds the strip as one large button whose tap opens the detail list. Anchors and pivot sit at
// the bottom centre, so it stays centred with its lower edge 10 units above the footer height. The
// displayer is added to the same object, which it later shows and releases through gameObject().
GameObject* BuildWidget(Transform* parent) {
    ui::Button* strip = ui::CreateButton("QuestProgress", parent,
                                         {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                          .anchoredPosition = {0, menu::kFooterHeight + 10}, .sizeDelta = {680, 140}},
                                         {.color = menu::kPaper});
    Transform* s = strip->transform();
    auto* widget = strip->gameObject()->AddComponent<QuestProgressDisplayer>();
    widget->detailQuestKey = quest_keys::Detail;
    widget->completeQuestKey = quest_keys::Complete;
    widget->rewardCellTemplate = QuestRewardUnit::Template(90);
    Label("TxtTitle", s, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {20, -8},
                          .sizeDelta = {300, 30}},
          "Misi Pemula", 22);
    // Measured from the strip's bottom, this covers y 55 to 95 (half of 140, plus 5, then 20 each
    // way), between the title at 102 to 132 and the bar at 18 to 38.
    widget->txtQuestName = Label("TxtQuestName", s, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                                     .anchoredPosition = {20, 5}, .sizeDelta = {380, 40}},
                                 "", 28);
    ui::Image* bar = ui::CreateImage("ProgressBar", s, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                                        .anchoredPosition = {20, 18}, .sizeDelta = {300, 20}},
                                     {.color = menu::kGrey, .raycastTarget = false});
    // Stretched over the bar, so the fill amount is a share of its width: 0.5 covers 150 of 300
    // units. The amount only shows with the Filled type.
    widget->imgProgressBar = ui::CreateImage("Fill", bar->transform(), RectSpec::Stretch(),
                                             {.color = Color::FromBytes(90, 190, 110), .type = ui::ImageType::Filled,
                                              .raycastTarget = false});
    widget->imgProgressBar->fillMethod = ui::FillMethod::Horizontal;
    // Starts 10 units after the bar's right edge (20 + 300 = 320) and shares its middle line: 12 +
    // 16 and 18 + 10 both give 28.
    widget->txtProgress = Label("TxtProgress", s, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                                   .anchoredPosition = {330, 12}, .sizeDelta = {120, 32}},
                                "", 22);
    // Spans x 465 to 665 of the strip's 680, clear of the name, which ends at 400, and of the
    // progress text, which ends at 450.
    widget->rewardParent = CellRow(s, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f},
                                       .anchoredPosition = {-15, 0}, .sizeDelta = {200, 100}});
    // Bound here because the displayer has no field for the strip's button; the pop-up and the
    // list get theirs through one.
    menu::Bind(strip->onClick, widget, &QuestProgressDisplayer::BtnAction_OpenDetailQuest);
    // Shown by SetQuest once its rewards are in.
    strip->gameObject()->SetActive(false);
    return strip->gameObject();
}

// The displayer sits on the backdrop, which is the returned root: ShowCompleteQuest looks it up
// there with GetComponent, and switching the root on or off takes the whole panel with it.
GameObject* BuildComplete(Transform* parent) {
    ui::Image* backdrop = ui::CreateImage("PopupQuestComplete", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    auto* popup = backdrop->gameObject()->AddComponent<QuestCompleteDisplayer>();
    popup->clipClear = audio::AudioClip::Create("sfx_questClear", 1.0f);
    popup->rewardCellTemplate = QuestRewardUnit::Template(120);
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {560, 560}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, At(0, 220, 520, 60), "Misi Selesai!", 42, ui::TextAlignment::Center);
    // About the middle of the 560-unit panel, the title covers y 190 to 250, this name 115 to 165,
    // the rewards -70 to 70 and the button -235 to -145, so nothing overlaps.
    popup->txtQuestName = Label("TxtQuestName", p, At(0, 140, 520, 50), "", 30, ui::TextAlignment::Center);
    popup->rewardParent = CellRow(p, At(0, 0, 520, 140), 12);
    ui::Button* claim = menu::CreateLabelButton("BtnClaim", p, At(0, -190, 280, 90), "Klaim");
    popup->buttonClaim = claim;
    backdrop->gameObject()->SetActive(false);  // shown once its rewards are in
    return backdrop->gameObject();
}

// The displayer must be on the row's root object: QuestDetailManager looks for it on what
// Instantiate returns and leaves the row out of its list otherwise.
engine::Prefab RowTemplate() {
    return engine::Prefab("QuestContent", [](Transform* parent) {
        ui::Image* row = ui::CreateImage("QuestContent", parent, {.sizeDelta = {620, 150}}, {.color = Color::white()});
        auto* layout = row->gameObject()->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = 620;
        layout->preferredHeight = 150;
        Transform* r = row->transform();
        auto* unit = row->gameObject()->AddComponent<QuestContentDisplayer>();
        unit->txtQuestName = Label("TxtQuestName", r, {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                                       .anchoredPosition = {20, 0}, .sizeDelta = {300, 60}},
                                   "", 28);
        // Ends 110 units from the right edge, at x 310 to 510, which leaves x 525 to 605 for the
        // clear mark.
        unit->rewardParent = CellRow(r, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f},
                                         .anchoredPosition = {-110, 0}, .sizeDelta = {200, 110}});
        ui::Image* clear = ui::CreateImage("Clear", r, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f},
                                                        .anchoredPosition = {-15, 0}, .sizeDelta = {80, 80}},
                                           {.color = Color::FromBytes(90, 190, 110), .raycastTarget = false});
        ui::CreateText("TxtClear", clear->transform(), RectSpec::Stretch(), {.text = "Selesai", .fontSize = 18});
        // Must start hidden, since CheckComplete only ever turns the mark on.
        clear->gameObject()->SetActive(false);
        unit->objClear = clear->gameObject();
        // With its top pivot on the row's bottom edge it hangs 20 units below the row, toward the
        // next one.
        unit->objBond = ui::CreateImage("Bond", r, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 1},
                                                    .sizeDelta = {12, 20}},
                                        {.color = menu::kGold, .raycastTarget = false})
                            ->gameObject();
        row->gameObject()->SetActive(false);  // shown once its rewards are in
        return row->gameObject();
    });
}

GameObject* BuildDetail(Transform* parent) {
    ui::Image* backdrop = ui::CreateImage("CanvasQuestDetail", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    auto* list = backdrop->gameObject()->AddComponent<QuestDetailManager>();
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {680, 1000}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, At(0, 450, 640, 60), "Misi Pemula", 42, ui::TextAlignment::Center);
    Transform* rows = nullptr;
    // Hands back in rows the transform the list's items go under, so rowParent is set after it.
    // With a null rowParent, QuestDetailManager would put the rows under its own transform.
    menu::CreateScrollList("QuestList", p, At(0, 0, 640, 780), false, rows, 24);
    list->rowParent = rows;
    list->rowTemplate = RowTemplate();
    list->rewardCellTemplate = QuestRewardUnit::Template(90);
    list->buttonClose = menu::CreateLabelButton("BtnClose", p, At(0, -450, 240, 70), "Tutup", menu::kGrey, 28);
    backdrop->gameObject()->SetActive(false);  // the widget shows it
    return backdrop->gameObject();
}

} // namespace

// Each key also serves as its prefab's name. The widget has the other two created by key, so they
// must be registered before it asks for them.
void RegisterQuestTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(quest_keys::Widget, engine::Prefab(quest_keys::Widget, BuildWidget));
    catalog.RegisterTemplate(quest_keys::Complete, engine::Prefab(quest_keys::Complete, BuildComplete));
    catalog.RegisterTemplate(quest_keys::Detail, engine::Prefab(quest_keys::Detail, BuildDetail));
}
