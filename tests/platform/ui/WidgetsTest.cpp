/*
 * Builds each widget from images, texts and plain UI objects, then drives it with scripted clicks,
 * drags and typing through EventSystem, or with raw touches and keys fed in frame by frame.
 * Listeners append what they receive to a log or a vector, and the tests compare the whole
 * sequence, so the order of notifications and the absence of one are both checked. Logs are
 * cleared between the phases of a test. Some effects appear at once and others only when a frame
 * runs, so the places of the Step calls matter.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/platform/ui/UITestSupport.hpp"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using ui::EventSystem;
using Log = std::vector<std::string>;

// Creates the canvas in the constructor, after the engine fixture is up, so the constructors of
// the derived fixtures can already attach widgets to it.
class WidgetsTest : public ui_test::UITest {
protected:
    WidgetsTest() : canvas(ui::CreateCanvas("Canvas")) {}
    ui::Canvas* canvas;
};

// ---- toggles ---------------------------------------------------------------------------

class UiToggle : public WidgetsTest {
protected:
    // Makes an 80 x 80 toggle centred at `x`, with a check mark as its graphic; `group` may be
    // null. The check mark is no raycast target, so a press on it reaches the background that
    // carries the toggle. The listener copies the name because it is called long after this method
    // returns.
    ui::Toggle* AddToggle(const std::string& name, float x, ui::ToggleGroup* group) {
        ui::Image* bg = ui::CreateImage(name, canvas->transform(), {.anchoredPosition = {x, 0}, .sizeDelta = {80, 80}});
        auto* t = bg->gameObject()->AddComponent<ui::Toggle>();
        ui::Image* check = ui::CreateImage("Check", bg->transform(), ui::RectSpec::Stretch(10), {.raycastTarget = false});
        t->graphic = check;
        t->SetGroup(group);
        t->onValueChanged.AddListener([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
        return t;
    }
};

TEST_F(UiToggle, AGroupKeepsExactlyOneOn) {
    auto* group = ui::CreateUIObject("Tabs", canvas->transform())->AddComponent<ui::ToggleGroup>();
    ui::Toggle* a = AddToggle("A", -200, group);
    ui::Toggle* b = AddToggle("B", 0, group);
    ui::Toggle* c = AddToggle("C", 200, group);
    // Joining the group has switched nothing on yet; that happens when the group starts, so a
    // frame must run first.
    Step();
    EXPECT_TRUE(a->isOn()) << "the group switches its first toggle on when it starts";
    EXPECT_EQ(log, (Log{"A on"}));
    // The graphic shows the state through its alpha: 1 when on, 0 when off.
    EXPECT_FLOAT_EQ(a->graphic->rendererColor.a, 1.0f);
    EXPECT_FLOAT_EQ(b->graphic->rendererColor.a, 0.0f);

    log.clear();
    EXPECT_TRUE(EventSystem::Click(b->gameObject()));
    // The toggle that loses its place reports before the new one does.
    EXPECT_EQ(log, (Log{"A off", "B on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());

    log.clear();
    // The click still counts as handled and returns true, although the state stays as it was.
    EXPECT_TRUE(EventSystem::Click(b->gameObject()));
    EXPECT_TRUE(b->isOn()) << "the last one on cannot be switched off";
    EXPECT_TRUE(log.empty()) << "and nothing is reported, since nothing changed";

    // Setting C silently also switches B off silently: neither change reaches the log.
    c->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(b->isOn()) << "the group's rule holds without notification too";
    EXPECT_EQ(group->ActiveToggles(), (std::vector<ui::Toggle*>{c}));

    // With this flag a click may switch off the last active toggle, which the group refused above.
    group->allowSwitchOff = true;
    EXPECT_TRUE(EventSystem::Click(c->gameObject()));
    EXPECT_EQ(log, (Log{"C off"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    log.clear();
    a->SetIsOn(true);
    b->SetIsOn(true);
    group->SetAllTogglesOff();
    // Switching B on first switches A off, which gives the second and third entries. The final
    // call reports B alone, because A is already off.
    EXPECT_EQ(log, (Log{"A on", "A off", "B on", "B off"}));
}

TEST_F(UiToggle, AToggleOutsideAGroupFlipsAndAnInactiveOneLeavesIt) {
    ui::Toggle* t = AddToggle("Sound", 0, nullptr);
    EXPECT_TRUE(EventSystem::Click(t->gameObject()));
    EXPECT_TRUE(EventSystem::Click(t->gameObject()));
    EXPECT_EQ(log, (Log{"Sound on", "Sound off"}));
    // A disabled toggle makes the click return false and keeps its state.
    t->interactable = false;
    EXPECT_FALSE(EventSystem::Click(t->gameObject()));
    EXPECT_FALSE(t->isOn());

    auto* group = ui::CreateUIObject("G", canvas->transform())->AddComponent<ui::ToggleGroup>();
    ui::Toggle* a = AddToggle("A", -200, group);
    ui::Toggle* b = AddToggle("B", 200, group);
    // This frame lets the group start and switch A on, the state that the check on A below relies
    // on.
    Step();
    b->gameObject()->SetActive(false);
    EXPECT_EQ(group->toggles().size(), 1u) << "an inactive toggle leaves its group";
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn()) << "and does not switch the others off";
    // Activation puts the toggle back in the group's list at once, with no frame in between.
    b->gameObject()->SetActive(true);
    EXPECT_EQ(group->toggles().size(), 2u);
}

// ---- slider ----------------------------------------------------------------------------

class UiSlider : public WidgetsTest {
protected:
    // Builds a 200 x 20 slider with a background, a fill and a handle. Both areas stretch over the
    // whole slider, so the slider can place the fill and the handle by anchors alone: a normalised
    // value of 0.25 means a quarter of the 200 units.
    UiSlider() {
        GameObject* go = ui::CreateUIObject("Volume", canvas->transform(), {.sizeDelta = {200, 20}});
        ui::CreateImage("Background", go->transform(), ui::RectSpec::Stretch());
        GameObject* fillArea = ui::CreateUIObject("Fill Area", go->transform(), ui::RectSpec::Stretch());
        GameObject* fill = ui::CreateImage("Fill", fillArea->transform(), ui::RectSpec::Stretch())->gameObject();
        GameObject* handleArea = ui::CreateUIObject("Handle Slide Area", go->transform(), ui::RectSpec::Stretch());
        GameObject* handle = ui::CreateImage("Handle", handleArea->transform(), {.sizeDelta = {20, 0}})->gameObject();
        slider = go->AddComponent<ui::Slider>();
        slider->fillRect = ui::RectTransform::Of(fill);
        slider->handleRect = ui::RectTransform::Of(handle);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    ui::Slider* slider;
    // Holds the reported values only; a silent change or one without effect adds nothing.
    std::vector<float> values;
};

TEST_F(UiSlider, ValuesAreClampedAndRounded) {
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // 3.5 rounds to 4 and 2.5 to 2, and 2.4 also gives 2, so it is not reported. 20 is cut to 10
    // and -3 to 0. Not-a-number leaves 0, which is no change either.
    slider->SetValue(3.5f);
    slider->SetValue(2.5f);
    slider->SetValue(2.4f);
    slider->SetValue(20);
    slider->SetValue(-3);
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(values, (std::vector<float>{4, 2, 10, 0})) << "half to even; no report without a change";
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // The silent setter still moves the parts: 5 of 10 is 0.5, so the fill ends there and both
    // handle anchors meet there.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMax.x, 0.5f);

    slider->maxValue = 4;
    // maxValue is a plain field, so Refresh is called to apply the new range to the stored 5.
    slider->Refresh();
    EXPECT_FLOAT_EQ(slider->value(), 4) << "a smaller range clamps the value";
}

TEST_F(UiSlider, PressingAndDraggingSetTheValue) {
    // The track runs from x 260 to 460 on screen. A slider takes presses, not clicks.
    EXPECT_FALSE(EventSystem::ClickAt({310, 640}));
    // The press alone sets the value: (310 - 260) / 200 = 0.25.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
    EXPECT_TRUE(EventSystem::DragScreen({310, 640}, {410, 640}, 4));
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_TRUE(EventSystem::DragScreen({410, 640}, {900, 640}, 2));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "past the end stays at the end";
    // Grabbing the handle off its centre does not make it jump.
    values.clear();
    // The handle's centre is at 460, so it is grabbed 5 pixels to its left and that distance is
    // kept. Moving 50 pixels puts the centre at 410, which is 0.75; jumping to the finger would
    // give 0.725.
    EXPECT_TRUE(EventSystem::DragScreen({455, 640}, {405, 640}, 5));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5);

    slider->direction = ui::SliderDirection::RightToLeft;
    EventSystem::ClickAt({310, 640});
    // Measured from the right end, 460 - 310 = 150 of 200 is 0.75. The fill now grows from the
    // right, so its left anchor is the one that moves.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.25f);

    slider->interactable = false;
    EventSystem::DragScreen({300, 640}, {440, 640}, 4);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

// ---- input field ---------------------------------------------------------------------------

class UiInputField : public WidgetsTest {
protected:
    // Builds a field with a text and a placeholder, plus a button 300 units above it that serves
    // as a place to press outside. All three events go into one log, which makes their order
    // relative to each other visible.
    UiInputField() {
        ui::Image* bg = ui::CreateImage("Input", canvas->transform(), {.sizeDelta = {400, 80}});
        field = bg->gameObject()->AddComponent<ui::InputField>();
        field->textComponent = ui::CreateText("Text", bg->transform(), ui::RectSpec::Stretch(), {});
        field->placeholder = ui::CreateText("Placeholder", bg->transform(), ui::RectSpec::Stretch(), {.text = "Ketik di sini"});
        field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("change " + t); });
        field->onEndEdit.AddListener([this](const std::string& t) { log.push_back("end " + t); });
        field->onSubmit.AddListener([this](const std::string& t) { log.push_back("submit " + t); });
        other = ui::CreateButton("Other", canvas->transform(), {.anchoredPosition = {0, 300}});
    }
    // Applies the type and limit, empties the field without a log entry, types `text` and returns
    // what the field kept. Clearing first keeps one case's text from counting towards the next
    // one's limit.
    std::string Typed(ui::ContentType type, int limit, std::string_view text) {
        field->contentType = type;
        field->characterLimit = limit;
        field->SetTextWithoutNotify("");
        EXPECT_TRUE(EventSystem::Type(field->gameObject(), text));
        return field->text();
    }
    ui::InputField* field;
    ui::Button* other;
};

TEST_F(UiInputField, ContentTypesAndCharacterLimit) {
    using ui::ContentType;
    EXPECT_EQ(Typed(ContentType::Standard, 0, "Halo <b>!"), "Halo <b>!");
    EXPECT_EQ(Typed(ContentType::Standard, 3, "ééé€x"), "ééé") << "the limit counts characters, not bytes";
    // A minus sign is kept only at the start; the later one is dropped together with the letter.
    EXPECT_EQ(Typed(ContentType::IntegerNumber, 0, "-12a3-4"), "-1234");
    EXPECT_EQ(Typed(ContentType::IntegerNumber, 4, "123456"), "1234");
    // The second decimal point is dropped but the digits after it stay.
    EXPECT_EQ(Typed(ContentType::DecimalNumber, 0, "1.2.5x"), "1.25");
    // Unlike a whole number, a pin takes no sign.
    EXPECT_EQ(Typed(ContentType::Pin, 0, "-12 34"), "1234");
    EXPECT_EQ(Typed(ContentType::Alphanumeric, 0, "ab_C-9é"), "abC9");
    // The second "@", the doubled dot and the trailing space are left out while the rest is kept
    // in order.
    EXPECT_EQ(Typed(ContentType::EmailAddress, 0, "budi@x@y..id "), "budi@xy.id");
    // The leading space, the doubled space and the second apostrophe go. A word's first letter
    // becomes a capital and the others small, including the one after the apostrophe.
    EXPECT_EQ(Typed(ContentType::Name, 0, " john  o'nEIL'"), "John O'neil");
    // text() returns the real characters; only the text component gets the mask, one asterisk for
    // each of the seven letters.
    EXPECT_EQ(Typed(ContentType::Password, 0, "rahasia"), "rahasia");
    EXPECT_EQ(field->textComponent->text, "*******") << "a password shows masked";
}

TEST_F(UiInputField, TypingEditingAndEndingTheEdit) {
    EXPECT_TRUE(field->placeholder->enabled());
    EXPECT_TRUE(EventSystem::Type(field->gameObject(), "ab"));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->state(), ui::SelectionState::Highlighted);
    // Each accepted character is reported separately, with the whole text so far.
    EXPECT_EQ(log, (Log{"change a", "change ab"}));
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(field->textComponent->text, "ab");
    EXPECT_FALSE(field->textComponent->richText) << "what the player typed shows as typed";

    // Typed through the frame's input while focused.
    engine::Input::TypeText("cé\b");
    Step();
    EXPECT_EQ(field->text(), "abc");
    // The Backspace key does the same as a typed "\b".
    engine::Input::PressKey(engine::KeyCode::Backspace);
    Step();
    EXPECT_EQ(field->text(), "ab");

    log.clear();
    EXPECT_TRUE(EventSystem::Click(other->gameObject()));
    EXPECT_EQ(log, (Log{"end ab"})) << "a press elsewhere ends the edit";
    EXPECT_FALSE(field->isFocused());
    engine::Input::TypeText("zz");
    Step();
    EXPECT_EQ(field->text(), "ab") << "an unfocused field takes no typing";

    log.clear();
    // The order is fixed: change, submit, end. The "d" after the line feed is lost, because the
    // edit is over by then.
    EXPECT_TRUE(EventSystem::Type(field->gameObject(), "c\nd"));
    EXPECT_EQ(log, (Log{"change abc", "submit abc", "end abc"})) << "a line feed submits and ends the edit";
    EXPECT_EQ(field->text(), "abc");

    log.clear();
    EXPECT_TRUE(EventSystem::Type(field->gameObject(), "x"));
    // The Return key takes the same path as a typed line feed, one frame after being pressed.
    engine::Input::PressKey(engine::KeyCode::Return);
    Step();
    EXPECT_EQ(log, (Log{"change abcx", "submit abcx", "end abcx"}));

    log.clear();
    // In this line type a line feed becomes part of the text and does not submit. The pair "\r\n"
    // gives a single line feed.
    field->lineType = ui::LineType::MultiLineNewline;
    EXPECT_TRUE(EventSystem::Type(field->gameObject(), "\r\ny"));
    EXPECT_EQ(field->text(), "abcx\ny");
    field->gameObject()->SetActive(false);
    // Only the last entry is checked, since the typing above logged changes too. The edit ends
    // inside SetActive, with no frame needed.
    EXPECT_EQ(log.back(), "end abcx\ny") << "deactivating ends the edit";
}

TEST_F(UiInputField, SetTextFollowsTheSameRulesAndReadOnlyKeepsIt) {
    field->contentType = ui::ContentType::IntegerNumber;
    field->characterLimit = 5;
    // Characters are filtered before the limit applies: without the letters, seven digits remain
    // and the first five are kept.
    field->SetText("12ab34567");
    EXPECT_EQ(field->text(), "12345");
    field->SetText("12345");
    EXPECT_EQ(log, (Log{"change 12345"})) << "the same text again is no change";

    field->contentType = ui::ContentType::Standard;
    // Without its line feed the text is "onetwo", and the limit of 5 set above still cuts it to
    // "onetw".
    field->SetText("one\ntwo");
    EXPECT_EQ(field->text(), "onetw") << "a single-line field drops line feeds";

    log.clear();
    field->readOnly = true;
    // A read-only field takes the focus, so Type returns true, but neither the letter nor the
    // backspace changes anything.
    EXPECT_TRUE(EventSystem::Type(field->gameObject(), "x\b"));
    EXPECT_EQ(field->text(), "onetw");
    EXPECT_TRUE(log.empty());

    field->readOnly = false;
    field->interactable = false;
    // Takes the focus away first, so that the next Type has to focus the field anew and can be
    // refused.
    EventSystem::Click(other->gameObject());
    EXPECT_FALSE(EventSystem::Type(field->gameObject(), "x")) << "a non-interactable field takes no focus";
    EXPECT_EQ(field->text(), "onetw");
}

// ---- scroll view ----------------------------------------------------------------------------

class UiScrollRect : public WidgetsTest {
protected:
    // Leaves 1000 - 400 = 600 units to scroll. Vertical movement is clamped and horizontal
    // movement is off unless a test changes it.
    UiScrollRect() {
        // A 400 x 400 view over a 400 x 1000 list pinned to its top.
        view = ui::CreateUIObject("View", canvas->transform(), {.sizeDelta = {400, 400}});
        ui::CreateImage("Bg", view->transform(), ui::RectSpec::Stretch());
        scroll = view->AddComponent<ui::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = ui::MovementType::Clamped;
        GameObject* content = ui::CreateUIObject(
            "Content", view->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1000}});
        scroll->content = ui::RectTransform::Of(content);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p.y); });
    }
    // The content hangs from the view's top edge, so this is the distance scrolled: 0 at the top,
    // 600 at the end. The normalised position runs the other way, as 1 - y / 600.
    float ContentY() const { return scroll->content->anchoredPosition.y; }
    GameObject* view;
    ui::ScrollRect* scroll;
    std::vector<float> positions;
};

TEST_F(UiScrollRect, ClampedDragsStayInsideAndReportThePosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "at the top";
    // 330 units in 11 steps are 30 each. The first step only starts the drag, so 10 x 30 = 300
    // units move the content, which is half the range.
    EXPECT_TRUE(EventSystem::Drag(view, {0, -100}, {0, 230}, 11));
    EXPECT_NEAR(ContentY(), 300, 1e-3) << "the drag starts at its first 30-pixel step";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
    Step();
    ASSERT_EQ(positions.size(), 1u) << "the change is reported in the late update";
    EXPECT_NEAR(positions[0], 0.5f, 1e-5);

    // The overshoot is cut at both ends, first at 600 and then back at 0.
    EXPECT_TRUE(EventSystem::Drag(view, {0, 0}, {0, 2000}, 4));
    EXPECT_NEAR(ContentY(), 600, 1e-3) << "no further than the bottom of the list";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(EventSystem::Drag(view, {0, 0}, {0, -5000}, 4));
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    EXPECT_TRUE(EventSystem::Drag(view, {0, 0}, {300, 0}, 4));
    EXPECT_NEAR(scroll->content->anchoredPosition.x, 0, 1e-3) << "horizontal scrolling is off";

    scroll->SetVerticalNormalizedPosition(0.25f);
    // 600 x (1 - 0.25) = 450.
    EXPECT_NEAR(ContentY(), 450, 1e-3);
    scroll->SetVerticalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(ContentY(), 600, 1e-3) << "not a number counts as 0, never corrupts the position";
}

TEST_F(UiScrollRect, AScriptedClickScrollsTheListUntilItsTargetIsInView) {
    // Rows of 100 down the list; the view shows the first four.
    int clicked = -1;
    // Row i covers 100 x i to 100 x (i + 1) down the list. Each listener copies its index, since
    // the loop variable changes, but refers to the shared `clicked`.
    std::vector<GameObject*> rows;
    for (int i = 0; i < 10; ++i) {
        GameObject* row = ui::CreateUIObject("Row" + std::to_string(i), scroll->content->transform(),
                                             {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                              .anchoredPosition = {0, -100.0f * static_cast<float>(i)}, .sizeDelta = {0, 100}});
        ui::CreateImage("Bg", row->transform(), ui::RectSpec::Stretch());
        row->AddComponent<ui::Button>()->onClick.AddListener([&clicked, i] { clicked = i; });
        rows.push_back(row);
    }
    EXPECT_TRUE(EventSystem::Click(rows[1]));
    EXPECT_EQ(clicked, 1);
    EXPECT_NEAR(ContentY(), 0, 1e-3) << "a row in view: nothing scrolls";

    // Row 7 ends 800 down the list, so 800 - 400 = 400 brings it just into view.
    EXPECT_TRUE(EventSystem::Click(rows[7]));
    EXPECT_EQ(clicked, 7);
    EXPECT_NEAR(ContentY(), 400, 1e-3) << "the least scroll that shows the row: at the view's bottom edge";
    // Row 2 starts 200 down, above the visible part from 400 to 800, so the list scrolls back
    // until that row comes first.
    EXPECT_TRUE(EventSystem::Click(rows[2]));
    EXPECT_EQ(clicked, 2);
    EXPECT_NEAR(ContentY(), 200, 1e-3) << "back up: the row at the view's top edge";

    // A strip standing over the view's bottom 100: a row scrolled only to that
    // edge would be covered, so it goes to the middle, within the list's ends.
    GameObject* strip = ui::CreateUIObject("Strip", canvas->transform(), {.anchoredPosition = {0, -150}, .sizeDelta = {400, 100}});
    ui::CreateImage("Bg", strip->transform(), ui::RectSpec::Stretch());
    // The middle of row 6 is 650 down the list, and 650 - 200 = 450 places it in the middle of the
    // view.
    EXPECT_TRUE(EventSystem::Click(rows[6]));
    EXPECT_EQ(clicked, 6);
    EXPECT_NEAR(ContentY(), 450, 1e-3) << "row 6 (600 to 700 down the list) centred in the 400 view";
    // The last row cannot leave the strip's shadow: the list ends first.
    clicked = -1;
    // Centring row 9 would need 950 - 200 = 750, but the list ends at 600. There the row fills the
    // view's lowest 100 units, right under the strip, so the click fails while the scrolling stays
    // done.
    EXPECT_FALSE(EventSystem::Click(rows[9]));
    EXPECT_EQ(clicked, -1);
    EXPECT_NEAR(ContentY(), 600, 1e-3);
}

TEST_F(UiScrollRect, AFlingSlowsDownAndStopsAtTheEdge) {
    const Vector2 at{360, 640};
    Touch(0, at, TouchPhase::Began);
    // Each frame moves the finger up by 20 pixels, which gives the scroll view a speed to keep.
    // The release happens at the last position, so it adds no movement of its own.
    for (int i = 1; i <= 4; ++i) Touch(0, at + Vector2(0, 20.0f * static_cast<float>(i)), TouchPhase::Moved);
    Touch(0, at + Vector2(0, 80), TouchPhase::Ended);
    const float released = ContentY();
    EXPECT_GT(scroll->velocity().y, 100) << "the finger's speed is kept after release";
    Step();
    EXPECT_GT(ContentY(), released) << "and moves the content on";
    // Touching the view stops the fling.
    Touch(0, at, TouchPhase::Began);
    // The touch itself stops the content; no drag is needed.
    EXPECT_EQ(scroll->velocity(), Vector2{});
    Touch(0, at, TouchPhase::Ended);

    // Fast enough to reach the end of the list before it slows down. RunUntil gives up after 600
    // frames, so a false result means that the speed never reached zero.
    scroll->SetVelocity({0, 5000});
    bool stopped = RunUntil([&] { return scroll->velocity() == Vector2{}; }, 600);
    EXPECT_TRUE(stopped);
    EXPECT_NEAR(ContentY(), 600, 1e-3) << "the edge stops it dead";

    // Moves back from the end, slowly enough to come to rest between 400 and 600. No edge is
    // touched, so the slowing alone must bring the speed to zero.
    scroll->SetVelocity({0, -300});
    stopped = RunUntil([&] { return scroll->velocity() == Vector2{}; }, 600);
    EXPECT_TRUE(stopped) << "slowing below one unit per second ends at exactly zero";
    EXPECT_GT(ContentY(), 400);
    EXPECT_LT(ContentY(), 600);
}

TEST_F(UiScrollRect, ElasticPullsSpringBackAndSmallContentStays) {
    scroll->movementType = ui::MovementType::Elastic;
    // Four steps of 50, of which the first only starts the drag, leave 150 units of pull. The
    // content must follow by less than that.
    EXPECT_TRUE(EventSystem::Drag(view, {0, 0}, {0, -200}, 4));
    const float pulled = ContentY();
    EXPECT_LT(pulled, 0) << "pulled past the top";
    EXPECT_GT(pulled, -150) << "with resistance";
    // Gives the spring 120 frames to bring the content back to the top and its speed to exactly
    // zero.
    Frames(120);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2{});

    scroll->movementType = ui::MovementType::Clamped;
    // With 300 units in a 400 view there is nothing to scroll. The frame lets the content settle
    // before its position is taken as the reference.
    scroll->content->sizeDelta.y = 300;
    Step();
    const float before = ContentY();
    EXPECT_NEAR(before, 0, 1e-2);
    EXPECT_TRUE(EventSystem::Drag(view, {0, 0}, {0, 150}, 4));
    EXPECT_NEAR(ContentY(), before, 1e-3) << "a list shorter than the view does not move";
}

} // namespace

namespace {

// ---- dropdown -------------------------------------------------------------------------------

class UiDropdown : public WidgetsTest {};

// Follows a dropdown through opening, choosing, closing by a press outside and setting from code,
// with a button underneath to show whether a touch gets through.
TEST_F(UiDropdown, TheListOpensChoosesAndCloses) {
    ui::Image* bg = ui::CreateImage("Search", canvas->transform(), {.anchoredPosition = {0, 300}, .sizeDelta = {300, 60}});
    auto* dropdown = bg->gameObject()->AddComponent<ui::Dropdown>();
    dropdown->captionText = ui::CreateText("Label", bg->transform(), ui::RectSpec::Stretch(), {});
    dropdown->AddOptions({"Nama", "ID", "Lain"});
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    int under = 0;
    ui::Button* other = ui::CreateButton("Other", canvas->transform(), {.anchoredPosition = {0, -400}});
    other->onClick.AddListener([&] { ++under; });
    // The caption is checked after a frame has run, and shows the first option although nothing
    // has been chosen.
    Step();
    EXPECT_EQ(dropdown->captionText->text, "Nama");

    EXPECT_TRUE(EventSystem::Click(bg->gameObject()));
    ASSERT_TRUE(dropdown->isExpanded());
    // The item's name contains its index, counted from 0, and its text. Choosing it closes the
    // list at once and reports the index.
    EXPECT_TRUE(EventSystem::ClickPath("Search/Dropdown List/Item 1: ID"));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(dropdown->captionText->text, "ID");
    Step();

    EXPECT_TRUE(EventSystem::Click(bg->gameObject()));
    EXPECT_TRUE(dropdown->isExpanded());
    // The click returns false because its target never got it. The touch closes the list without
    // choosing, so `chosen` keeps its single entry.
    EXPECT_FALSE(EventSystem::Click(other->gameObject())) << "the blocker takes the touch";
    EXPECT_EQ(under, 0);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(chosen.size(), 1u);
    // The blocker is looked up only after another frame, by which time it must be gone.
    Step();
    EXPECT_EQ(EventSystem::FindByPath("Blocker"), nullptr);

    // 10 is cut to the last index, 2, and that is the number reported. The silent setter
    // afterwards updates the caption but adds no entry.
    dropdown->SetValue(10);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
    EXPECT_EQ(dropdown->captionText->text, "Nama");
}

} // namespace
