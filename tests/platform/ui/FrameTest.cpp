// The per-frame side of the UI: what the desktop draws, and that a steady
// frame allocates nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIObject.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"
#include "tests/platform/ui/UITestSupport.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace {

using engine::GameObject;
using testing_support::AllocationCounter;
using engine::TouchPhase;
using engine::Vector2;

class UiFrame : public ui_test::UITest {};

// Builds one tree that holds every case at once: a stretched image, a faded, masked and rotated
// panel with nested graphics, a disabled image and a canvas inside the canvas. The collected items
// must carry final screen values, so that a renderer need not walk the tree again.
TEST_F(UiFrame, TheDrawListFollowsTheTreeWithGroupsMasksAndNestedCanvases) {
    // The canvas is 720 units wide, so a 1080-pixel screen gives a scale of 1.5. At a scale of 1,
    // a mix-up of units and pixels would go unnoticed.
    engine::Screen::SetDeviceSize(1080, 1920);
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    ui::Image* bg = ui::CreateImage("Bg", canvas->transform(), ui::RectSpec::Stretch(), {.sprite = "bg"});
    GameObject* panel = ui::CreateUIObject("Panel", canvas->transform(), {.sizeDelta = {400, 400}});
    // The group's alpha multiplies into the graphics below it: the icon's 0.8 becomes 0.5 x 0.8 =
    // 0.4.
    panel->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<ui::RectMask2D>();
    // The rotation is set on the panel but checked on the icon, so it has to be inherited.
    panel->transform()->localEulerAngles.z = 10;
    ui::Image* icon = ui::CreateImage("Icon", panel->transform(), {.sizeDelta = {100, 100}}, {.color = {1, 0, 0, 0.8f}});
    ui::Text* label = ui::CreateText("Label", icon->transform(), ui::RectSpec::Stretch(), {.text = "Hai"});
    ui::Image* off = ui::CreateImage("Off", panel->transform(), {});
    off->SetEnabled(false);
    // A nested canvas is collected by its own call, so its graphics must not appear in the
    // parent's list as well, or they would be drawn twice.
    ui::Canvas* popup = ui::CreateCanvas("Popup", canvas->transform(), {.sortingOrder = 10, .overrideSorting = true});
    ui::Image* popupBg = ui::CreateImage("PopupBg", popup->transform(), ui::RectSpec::Stretch());

    std::vector<ui::DrawItem> items;
    ui::DrawList::Collect(*canvas, items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, bg);
    EXPECT_EQ(items[1].graphic, icon);
    EXPECT_EQ(items[2].graphic, label) << "parents before children; the disabled image and the nested canvas are left out";
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_NEAR(items[1].clipRect.width, 600, 1e-3) << "400 canvas units at 1.5 pixels each";
    // The icon is 100 units wide, 150 pixels on screen. Centred at 540, its left edge is at 540 -
    // 75 = 465.
    EXPECT_NEAR(items[1].screenRect.x, 540 - 75, 1e-3);
    EXPECT_NEAR(items[1].color.a, 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(items[1].rotationZ, 10);
    EXPECT_FLOAT_EQ(items[2].scale, 1.5f);

    EXPECT_EQ(ui::Canvas::ActiveCanvasesInDrawOrder(), (std::vector<ui::Canvas*>{canvas, popup}));
    // The same vector is passed again and holds one item afterwards, not four: Collect replaces
    // the old contents.
    ui::DrawList::Collect(*popup, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].graphic, popupBg);
    // Hiding the panel takes the icon and its label with it, which leaves the background.
    panel->SetActive(false);
    ui::DrawList::Collect(*canvas, items);
    EXPECT_EQ(items.size(), 1u);
}

// Fills a canvas with the widgets that have work to do in a frame, lets a drag run until buffers
// have reached their size, then counts allocations over 60 more frames of the same drag.
TEST_F(UiFrame, ASteadyFrameDoesNotAllocate) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    GameObject* view = ui::CreateUIObject("View", canvas->transform(), {.sizeDelta = {600, 800}});
    ui::CreateImage("Bg", view->transform(), ui::RectSpec::Stretch());
    view->AddComponent<ui::RectMask2D>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    // Counts scroll changes, so that a result of zero allocations cannot come from a list that
    // stood still.
    int changes = 0;
    scroll->onValueChanged.AddListener([&changes](Vector2) { ++changes; });
    GameObject* content = ui::CreateUIObject(
        "Content", view->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}});
    scroll->content = ui::RectTransform::Of(content);
    auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    // The rows keep their own height of 90. Thirty of them need at least 2700 units against a view
    // of 800, so the drag has room to move throughout.
    column->childControlHeight = false;
    content->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::FitMode::PreferredSize;
    for (int i = 0; i < 30; ++i) {
        ui::Button* row = ui::CreateButton("Row" + std::to_string(i), content->transform(), {.sizeDelta = {0, 90}}, {}, "Baris <b>" + std::to_string(i) + "</b>");
        row->onClick.AddListener([] {});
    }
    auto* group = ui::CreateUIObject("Tabs", canvas->transform())->AddComponent<ui::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        ui::Image* t = ui::CreateImage("Tab", canvas->transform(), {.anchoredPosition = {-200.0f + 200 * i, 500}});
        t->gameObject()->AddComponent<ui::Toggle>()->SetGroup(group);
    }
    ui::CreateUIObject("Slider", canvas->transform(), {.anchoredPosition = {0, -500}})->AddComponent<ui::Slider>();
    ui::Text* title = ui::CreateText("Title", canvas->transform(), {.anchoredPosition = {0, 550}}, {.text = "Saldo <sprite=1> 1.000"});
    title->gameObject()->AddComponent<ui::ContentSizeFitter>()->horizontalFit = ui::FitMode::PreferredSize;
    ui::Image* fieldBg = ui::CreateImage("Field", canvas->transform(), {.anchoredPosition = {0, -600}, .sizeDelta = {400, 60}});
    auto* field = fieldBg->gameObject()->AddComponent<ui::InputField>();
    field->textComponent = ui::CreateText("Text", fieldBg->transform(), ui::RectSpec::Stretch(), {});
    // Typing leaves the field focused, so the measured frames include the work of an active text
    // field.
    ASSERT_TRUE(ui::EventSystem::Type(fieldBg->gameObject(), "abc"));

    // Both vectors live outside the lambda so that their capacity carries over from frame to
    // frame; declared inside, they would allocate each time.
    std::vector<ui::Canvas*> canvases;
    std::vector<ui::DrawItem> items;
    long allocations = 0;
    auto frame = [&](float y) {
        // Feeding the touch is the front end's work; the frame is ours.
        engine::Input::SetTouches({{0, {360, y}, {}, TouchPhase::Moved}});
        // Counting starts after the touch is set, because building that list may allocate and is
        // not part of the frame.
        AllocationCounter::Start();
        Step();
        ui::Canvas::CollectActiveCanvasesInDrawOrder(canvases);
        for (ui::Canvas* c : canvases) ui::DrawList::Collect(*c, items);
        allocations += AllocationCounter::Stop();
    };
    // The press at y 500 falls inside the view, which covers y 240..1040. The last position used
    // below is 500 + 4 x 89 = 856, still inside.
    engine::Input::SetTouches({{0, {360, 500}, {}, TouchPhase::Began}});
    Step();
    for (int i = 0; i < 30; ++i) frame(500.0f + 4.0f * static_cast<float>(i)); // warm-up: the drag starts, scratch grows
    ASSERT_TRUE(scroll->isDragging());

    // The counter does see allocations.
    AllocationCounter::Start();
    // Creating an object must register as at least one allocation. Otherwise the zero expected
    // below would prove nothing.
    ui::CreateUIObject("Probe", canvas->transform());
    ASSERT_GT(AllocationCounter::Stop(), 0);

    // Discards what the warm-up frames allocated.
    allocations = 0;
    // The index goes on from 30, so the finger moves from 616 to 620 without a jump and the same
    // drag continues.
    for (int i = 30; i < 90; ++i) frame(500.0f + 4.0f * static_cast<float>(i));
    EXPECT_EQ(allocations, 0) << "layout, drag, scroll, tint, typing focus and the draw list, 60 frames";
    // The counter was not reset after the warm-up, so up to 90 frames can add to it.
    EXPECT_GT(changes, 50) << "the frames did move the list";
    EXPECT_FALSE(items.empty());
    EXPECT_GT(ui::RectTransform::Of(title->gameObject())->sizeDelta.x, 100) << "the title was measured";
}

} // namespace
