/*
 * Drives the UI's event system with simulated touches and checks which object receives each press,
 * release, click and drag. Most tests build a canvas, place widgets around the screen centre, then
 * either feed touches frame by frame through Touch or use the one-call helpers such as Click,
 * ClickAt and Drag. Results are read from click counters owned by the test body and from the
 * fixture's log, into which probe components write names such as "Btn.Down". Later tests cover the
 * event system's own lifetime, lookup by path or text, and handlers that throw.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/platform/ui/UITestSupport.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using ui::EventSystem;
using ui::PointerEvents::Click;
using ui::PointerEvents::Down;
using ui::PointerEvents::Drag;
using ui::PointerEvents::Up;
using ui_test::PointerProbe;
using Log = std::vector<std::string>;

// A widget created without an anchored position is centred here, so tests write touch points as
// offsets from this one and rectangles follow by halving the size.
constexpr Vector2 kCentre{360, 640};

class UiEventSystem : public ui_test::UITest {
protected:
    // The listener keeps the raw pointer, so the counter has to outlive the last click on the
    // button; the tests use locals declared before the button.
    ui::Button* AddButton(const char* name, engine::Transform* parent, ui::RectSpec rect, int* clicks) {
        ui::Button* b = ui::CreateButton(name, parent, rect);
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // A vertical scroll view whose content holds one button row.
    std::pair<ui::ScrollRect*, ui::Button*> ScrollListWithARow(int* clicks) {
        ui::Canvas* canvas = ui::CreateCanvas("Canvas");
        // The view, its content and the row share one centre, so the row covers x 160..560 and y
        // 590..690 before any scrolling.
        engine::GameObject* view = ui::CreateUIObject("List", canvas->transform(), {.sizeDelta = {400, 400}});
        ui::CreateImage("Bg", view->transform(), ui::RectSpec::Stretch());
        auto* scroll = view->AddComponent<ui::ScrollRect>();
        scroll->horizontal = false;
        // With no limits at the edges, the content's offset is the dragged distance itself, which
        // the drag tests compare with a number.
        scroll->movementType = ui::MovementType::Unrestricted;
        engine::GameObject* content = ui::CreateUIObject("Content", view->transform(), {.sizeDelta = {400, 1000}});
        scroll->content = ui::RectTransform::Of(content);
        return {scroll, AddButton("Row", content->transform(), {.sizeDelta = {400, 100}}, clicks)};
    }
};

// Follows one finger through three gestures on the same button. The press fixes the receiver of
// the release, while a click also needs the release to be over that button.
TEST_F(UiEventSystem, ThePressedButtonKeepsThePointerUntilRelease) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int clicks = 0;
    ui::Button* button = AddButton("Btn", canvas->transform(), {.sizeDelta = {200, 100}}, &clicks);
    // The mask leaves Drag out, so the probe does not become a drag target of its own and change
    // the outcome of the long moves below.
    button->gameObject()->AddComponent<PointerProbe>(&log, Down | Up | Click);

    Touch(0, kCentre, TouchPhase::Began);
    EXPECT_EQ(button->state(), ui::SelectionState::Pressed);
    // The button covers x 260..460 and y 590..690, so y 1000 lies far above it.
    Touch(0, {360, 1000}, TouchPhase::Moved);
    EXPECT_EQ(button->state(), ui::SelectionState::Pressed) << "still held after leaving the button";
    Touch(0, {360, 1000}, TouchPhase::Ended);
    EXPECT_EQ(log, (Log{"Btn.Down", "Btn.Up"})) << "the release elsewhere reaches the pressed button, without a click";
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPointerDown());

    // Back over the button after a long way round: nothing took the pointer
    // for a drag, so the release over the button is a click.
    log.clear();
    Touch(0, kCentre, TouchPhase::Began);
    Touch(0, {360, 900}, TouchPhase::Moved);
    Touch(0, kCentre, TouchPhase::Moved);
    Touch(0, kCentre, TouchPhase::Ended);
    EXPECT_EQ(log, (Log{"Btn.Down", "Btn.Up", "Btn.Click"}));
    EXPECT_EQ(clicks, 1) << "movement alone does not cancel a click";

    // A move of more than the drag threshold on a plain button is still a tap.
    log.clear();
    Touch(0, kCentre, TouchPhase::Began);
    // The finger ends at (390, 620), about 36 units from the start but still inside the button's x
    // 260..460 and y 590..690.
    Touch(0, kCentre + Vector2(30, -20), TouchPhase::Moved);
    Touch(0, kCentre + Vector2(30, -20), TouchPhase::Ended);
    EXPECT_EQ(log, (Log{"Btn.Down", "Btn.Up", "Btn.Click"}));
    EXPECT_EQ(clicks, 2);
}

// A click belongs to a press and release on the same button. A covers x 220..300 and B x 420..500,
// so the press lands on A and the release on B.
TEST_F(UiEventSystem, ReleasingOverAnotherButtonClicksNeither) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int a = 0, b = 0;
    AddButton("A", canvas->transform(), {.anchoredPosition = {-100, 0}, .sizeDelta = {80, 80}}, &a);
    AddButton("B", canvas->transform(), {.anchoredPosition = {100, 0}, .sizeDelta = {80, 80}}, &b);
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    // The finger travels 200 units between the two calls. With a threshold of 1000 that cannot
    // count as a drag, so a missing click is due to the release target alone.
    es->pixelDragThreshold = 1000; // only the release target matters here
    Touch(0, kCentre + Vector2(-100, 0), TouchPhase::Began);
    Touch(0, kCentre + Vector2(100, 0), TouchPhase::Ended);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

// Each finger has its own pressed object, and the end of one leaves the other's press alone.
TEST_F(UiEventSystem, SeveralFingersAtOnce) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int a = 0, b = 0;
    ui::Button* left = AddButton("A", canvas->transform(), {.anchoredPosition = {-200, 0}, .sizeDelta = {100, 100}}, &a);
    ui::Button* right = AddButton("B", canvas->transform(), {.anchoredPosition = {200, 0}, .sizeDelta = {100, 100}}, &b);
    const Vector2 pa = kCentre + Vector2(-200, 0), pb = kCentre + Vector2(200, 0);
    Touch({{0, pa, {}, TouchPhase::Began}});
    // A call passes the complete set of touches for its frame. Finger 0 has to be repeated as
    // Stationary, since a touch missing from the set is taken as cancelled, as the last part of
    // this test shows.
    Touch({{0, pa, {}, TouchPhase::Stationary}, {1, pb, {}, TouchPhase::Began}});
    EXPECT_TRUE(left->isPointerDown());
    EXPECT_TRUE(right->isPointerDown());
    Touch({{0, pa, {}, TouchPhase::Stationary}, {1, pb, {}, TouchPhase::Ended}});
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(left->isPointerDown()) << "finger 0 still holds its button";
    Touch({{0, pa, {}, TouchPhase::Ended}});
    EXPECT_EQ(a, 1);
    // A touch that disappears without ending is cancelled: up, no click.
    Touch({{0, pa, {}, TouchPhase::Began}});
    // The set becomes empty without an Ended phase for finger 0. The button must not stay pressed
    // forever, yet the count stays at the 1 from the earlier tap.
    engine::Input::SetTouches({});
    Step();
    EXPECT_FALSE(left->isPointerDown());
    EXPECT_EQ(a, 1);
}

// Checks drawing order and hit order together, since the last thing drawn is the first thing hit.
// The order is settled by render mode, then sorting layer, then sorting order, then creation, and
// inside a canvas by the position in the tree.
TEST_F(UiEventSystem, RaycastOrderAcrossCanvasesAndSiblings) {
    int back = 0, front = 0;
    ui::Canvas* high = ui::CreateCanvas("High", nullptr, {.sortingOrder = 5});
    AddButton("Back", high->transform(), {.sizeDelta = {300, 300}}, &back);
    ui::Canvas* low = ui::CreateCanvas("Low", nullptr, {.sortingOrder = 1});
    AddButton("Front", low->transform(), {.sizeDelta = {300, 300}}, &front);

    // The list runs from bottom to top: Low with order 1 comes before High with order 5 although
    // it was created later.
    EXPECT_EQ(ui::Canvas::ActiveCanvasesInDrawOrder(), (std::vector<ui::Canvas*>{low, high}));
    EXPECT_TRUE(EventSystem::ClickAt(kCentre));
    EXPECT_EQ(back, 1) << "the higher sorting order is on top, whatever the creation order";
    // Both canvases now have order 5, and the tie goes to Low because it was created second. The
    // new value counts at the next click, with no frame in between.
    low->sortingOrder = 5;
    EXPECT_TRUE(EventSystem::ClickAt(kCentre));
    EXPECT_EQ(front, 1) << "equal orders: the later canvas is on top";

    // Camera canvases draw under overlay ones; among them the sorting layer comes first.
    engine::SortingLayers::Define({"Default", "foreground"});
    // An order of 100 lifts this canvas neither over the overlay canvases with order 5 nor over
    // the camera canvas in the later "foreground" layer.
    ui::Canvas* world = ui::CreateCanvas("Cam", nullptr, {.renderMode = ui::RenderMode::ScreenSpaceCamera, .sortingOrder = 100});
    ui::Canvas* fore = ui::CreateCanvas("Fore", nullptr, {.renderMode = ui::RenderMode::ScreenSpaceCamera, .sortingLayerName = "foreground"});
    EXPECT_EQ(ui::Canvas::ActiveCanvasesInDrawOrder(), (std::vector<ui::Canvas*>{world, fore, high, low}));
    // A disabled canvas leaves the draw order at once; the remaining ones keep their places.
    fore->SetEnabled(false);
    EXPECT_EQ(ui::Canvas::ActiveCanvasesInDrawOrder(), (std::vector<ui::Canvas*>{world, high, low}));

    // Within a canvas the last sibling is drawn last, hence hit first; a child over its parent.
    ui::Canvas* top = ui::CreateCanvas("Top", nullptr, {.sortingOrder = 50});
    // Top's order of 50 puts its buttons over the 300 x 300 ones already at the centre, so those
    // cannot catch the clicks below.
    int first = 0, second = 0, parent = 0, child = 0;
    ui::Button* firstButton = AddButton("First", top->transform(), {.sizeDelta = {100, 100}}, &first);
    ui::Button* secondButton = AddButton("Second", top->transform(), {.sizeDelta = {100, 100}}, &second);
    // Click aims at the centre of the given object and reports whether that object got the click.
    // Second covers the same square and is drawn later, so the result is false although a click
    // did happen.
    EXPECT_FALSE(EventSystem::Click(firstButton->gameObject()));
    EXPECT_EQ(second, 1) << "the click at the first button's centre lands on the sibling over it";
    // Moved to the front of the sibling list, Second is drawn first and First ends up over it.
    secondButton->transform()->SetAsFirstSibling();
    EXPECT_TRUE(EventSystem::Click(firstButton->gameObject()));
    EXPECT_EQ(first, 1);
    ui::Button* outer = AddButton("Outer", top->transform(), {.anchoredPosition = {0, 300}, .sizeDelta = {200, 200}}, &parent);
    AddButton("Inner", outer->transform(), {.sizeDelta = {50, 50}}, &child);
    EXPECT_TRUE(EventSystem::ClickAt(kCentre + Vector2(0, 300)));
    // Inner reaches 25 units to each side of Outer's centre and Outer reaches 100, so an offset of
    // 80 misses the child and hits the parent. The counts of 1 also show that the first click was
    // not passed on from Inner to Outer.
    EXPECT_TRUE(EventSystem::ClickAt(kCentre + Vector2(80, 300)));
    EXPECT_EQ(child, 1);
    EXPECT_EQ(parent, 1);
}

// Takes a canvas group through its settings one by one: blocking touches, letting them through,
// disabling what is below it, being ignored by a nested group, and fading.
TEST_F(UiEventSystem, CanvasGroupsBlockPassAndDisable) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int clicks = 0;
    ui::Button* button = AddButton("Btn", canvas->transform(), {.sizeDelta = {200, 100}}, &clicks);
    engine::GameObject* popup = ui::CreateUIObject("Popup", canvas->transform(), ui::RectSpec::Stretch());
    auto* group = popup->AddComponent<ui::CanvasGroup>();
    // Popup comes after the button among the canvas's children, so this stretched image lies over
    // the button wherever it is touched.
    ui::CreateImage("Backdrop", popup->transform(), ui::RectSpec::Stretch(), {.color = {0, 0, 0, 0.5f}});

    EXPECT_FALSE(EventSystem::Click(button->gameObject())) << "the backdrop catches the touch";
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = false;
    EXPECT_TRUE(EventSystem::Click(button->gameObject())) << "a group that does not block lets touches through";
    EXPECT_EQ(clicks, 1);
    popup->SetActive(false);

    engine::GameObject* panel = ui::CreateUIObject("Panel", canvas->transform(), ui::RectSpec::Stretch());
    auto* outer = panel->AddComponent<ui::CanvasGroup>();
    // The panel is stretched over the canvas, so its centre is the canvas's centre and the button
    // is still where the clicks are aimed.
    button->transform()->SetParent(panel->transform(), false);
    outer->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    // The disabled state is visible right after the group changes, without a frame step.
    EXPECT_EQ(button->state(), ui::SelectionState::Disabled);
    EXPECT_FALSE(EventSystem::Click(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    auto* own = button->gameObject()->AddComponent<ui::CanvasGroup>();
    // The panel's group is still not interactable here; the nearer group ends the walk up the
    // parents before it is reached.
    own->ignoreParentGroups = true;
    EXPECT_TRUE(EventSystem::Click(button->gameObject())) << "ignoreParentGroups shields it from the panel's group";
    EXPECT_EQ(clicks, 2);

    outer->alpha = 0.5f;
    // Needed for the product below: while the button's group ignored its parents, the panel's
    // alpha would not count. Now both apply, 0.5 x 0.5 = 0.25.
    own->ignoreParentGroups = false;
    own->alpha = 0.5f;
    EXPECT_FLOAT_EQ(button->targetGraphic->DrawColor().a, 0.25f);
}

// Tells apart three ways of switching a button off. A non-interactable or disabled one still
// shields what lies behind it, while an inactive object lets the touch through to the full-screen
// button.
TEST_F(UiEventSystem, NonInteractableInactiveAndDisabledButtonsDoNotClick) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int clicks = 0, below = 0;
    ui::Button* under = AddButton("Under", canvas->transform(), ui::RectSpec::Stretch(), &below);
    ui::Button* button = AddButton("Btn", canvas->transform(), {.sizeDelta = {200, 100}}, &clicks);

    button->interactable = false;
    EXPECT_FALSE(EventSystem::Click(button->gameObject()));
    EXPECT_EQ(below, 0) << "a non-interactable button still catches the touch";
    // Press does not go through a touch, so it has to refuse for itself when the button is not
    // interactable, and likewise when its object is inactive.
    EXPECT_FALSE(button->Press());
    button->interactable = true;

    button->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::Click(button->gameObject()));
    EXPECT_FALSE(button->Press());
    EXPECT_TRUE(EventSystem::ClickAt(kCentre));
    EXPECT_EQ(below, 1) << "an inactive button is not there to touch";
    button->gameObject()->SetActive(true);

    // This turns off the button component alone; the object and its image stay active. Under is a
    // sibling and not a parent, so it is not asked when the image's own object has no taker.
    button->SetEnabled(false);
    EXPECT_FALSE(EventSystem::Click(button->gameObject()));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 1) << "its image still catches the touch; no widget takes it on this object or above";
    under->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_TRUE(EventSystem::Click(button->gameObject()));
    EXPECT_EQ(clicks, 1);
}

// A press on a row may turn out to be a scroll. Once the drag is recognised the scroll view owns
// the pointer, and the row must be released without a click.
TEST_F(UiEventSystem, ADragInAScrollViewTakesThePointerFromTheButton) {
    int clicks = 0;
    auto [scroll, row] = ScrollListWithARow(&clicks);
    // Without Drag in the mask, the search for a drag handler passes the row and goes on to its
    // parents.
    row->gameObject()->AddComponent<PointerProbe>(&log, Down | Up | Click);

    // The drag covers 150 units in five steps of 30. The first step is spent on recognising the
    // drag and the other four move the content, 4 x 30 = 120.
    EXPECT_TRUE(EventSystem::Drag(row->gameObject(), {0, 0}, {0, 150}, 5)) << "the scroll view above takes the drag";
    EXPECT_EQ(log, (Log{"Row.Down", "Row.Up"})) << "the row is released when the drag starts, and not clicked";
    EXPECT_EQ(clicks, 0);
    // The view follows from where the drag was recognised: the first 30-pixel step.
    EXPECT_NEAR(scroll->content->anchoredPosition.y, 120, 1e-3);
    // The content is now 120 higher, so the row's centre is at y 760, still inside the view's y
    // 440..840. The finished drag leaves nothing behind that would block a new click.
    EXPECT_TRUE(EventSystem::Click(row->gameObject()));
    EXPECT_EQ(clicks, 1);
}

// Press feedback that only overrides down and up, as list rows carry.
class PressFeedback : public engine::Component {
public:
    // The log is borrowed and must outlive the component.
    explicit PressFeedback(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(engine::PointerEventData&) override { log_->push_back("pressed"); }
    void OnPointerUp(engine::PointerEventData&) override { log_->push_back("released"); }

private:
    std::vector<std::string>* log_;
};

// A component on the pressed object must not swallow events it does not handle, or a list row with
// press feedback could no longer be scrolled.
TEST_F(UiEventSystem, AComponentTakesOnlyThePointerEventsItsTypeHandles) {
    int clicks = 0;
    auto [scroll, row] = ScrollListWithARow(&clicks);
    auto* feedback = row->gameObject()->AddComponent<PressFeedback>(&log);
    EXPECT_TRUE(feedback->HandlesPointer());
    // The set comes from the functions the class overrides; nothing is registered by hand. Drag
    // and Click are absent, so those go to other components or to the parents.
    EXPECT_EQ(ui::HandledPointerEvents(*feedback), Down | Up);
    EXPECT_TRUE(EventSystem::Drag(row->gameObject(), {0, 0}, {0, 150}, 5));
    EXPECT_EQ(log, (Log{"pressed", "released"})) << "the drag went on to the scroll view";
    EXPECT_GT(scroll->content->anchoredPosition.y, 100.0f);
}

// The viewport covers x 260..460 and y 540..740. The button at offset 300 covers y 890..990,
// wholly outside, so it is neither shown nor touchable there.
TEST_F(UiEventSystem, AMaskHidesWhatIsOutsideItFromTouches) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int behind = 0, hidden = 0;
    AddButton("Behind", canvas->transform(), ui::RectSpec::Stretch(), &behind);
    engine::GameObject* viewport = ui::CreateUIObject("Viewport", canvas->transform(), {.sizeDelta = {200, 200}});
    viewport->AddComponent<ui::RectMask2D>();
    ui::Button* outside = AddButton("Outside", viewport->transform(), {.anchoredPosition = {0, 300}, .sizeDelta = {100, 100}}, &hidden);
    EXPECT_FALSE(EventSystem::Click(outside->gameObject()));
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(behind, 1) << "the touch reaches what is under the clipped button";
    // Back at the viewport's centre the same button fits inside the mask, and it wins over the
    // full-screen one because it is drawn later.
    outside->GetComponent<ui::RectTransform>()->anchoredPosition = {0, 0};
    EXPECT_TRUE(EventSystem::Click(outside->gameObject()));
    EXPECT_EQ(hidden, 1);
}

TEST_F(UiEventSystem, WorldRaycastersComeAfterTheCanvases) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int clicks = 0;
    AddButton("Pause", canvas->transform(), {.anchoredPosition = {0, 500}, .sizeDelta = {100, 100}}, &clicks);
    GameObject* piece = GameObject::Create("Piece");
    piece->AddComponent<PointerProbe>(&log);
    // This raycaster reports the piece for whatever point it is asked about, so the only thing
    // that can keep a touch from the piece is the UI being asked first. The id is needed to
    // unregister it.
    const int id = EventSystem::AddWorldRaycaster([piece](Vector2) { return piece; });

    Touch(0, kCentre, TouchPhase::Began);
    // A move of 40 units starts the drag, and the log shows BeginDrag and the first Drag coming
    // from this single move.
    Touch(0, kCentre + Vector2(0, -40), TouchPhase::Moved);
    Touch(0, kCentre + Vector2(0, -40), TouchPhase::Ended);
    // The drag is on the pressed object itself, so its click stands.
    EXPECT_EQ(log, (Log{"Piece.Down", "Piece.BeginDrag", "Piece.Drag", "Piece.Up", "Piece.Click", "Piece.EndDrag"}));
    log.clear();
    // The Pause button covers y 1090..1190, so offset 500 hits its centre.
    EXPECT_TRUE(EventSystem::ClickAt(kCentre + Vector2(0, 500)));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty()) << "the UI on top takes the touch";
    // With the raycaster gone and no widget at the centre, the same point has no target left.
    EventSystem::RemoveWorldRaycaster(id);
    EXPECT_FALSE(EventSystem::ClickAt(kCentre));
}

TEST_F(UiEventSystem, PointerOverUI) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {100, 100}});
    // The answer is taken from the touches as they are set, without a frame step. Finger 0 is on
    // the panel and finger 1 is over bare canvas, which does not count as UI; id 2 has no touch.
    engine::Input::SetTouches({{0, kCentre, {}, TouchPhase::Began}, {1, {10, 10}, {}, TouchPhase::Began}});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(2));
}

// There is one event system at a time, created with the first canvas and kept through scene loads.
// Extra ones give way to it, and it can still be destroyed on purpose.
TEST_F(UiEventSystem, OneEventSystemPerRunThatSurvivesSceneChanges) {
    EXPECT_EQ(EventSystem::current(), nullptr);
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr) << "the first canvas brings one";
    ui::CreateCanvas("Second");
    EXPECT_EQ(EventSystem::current(), es);

    GameObject* extra = GameObject::Create("Extra");
    extra->AddComponent<EventSystem>();
    // The surplus object is gone after this frame, while the first system stays current.
    Step();
    EXPECT_EQ(EventSystem::current(), es);
    EXPECT_EQ(GameObject::Find("Extra"), nullptr) << "a second one removes itself";

    // The scene's builder is empty, so the system found after the load was not set up by the new
    // scene.
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_EQ(EventSystem::current(), es);
    (void)canvas;

    // Gone with its object: touches are no longer read.
    ui::Canvas* fresh = ui::CreateCanvas("Fresh");
    int clicks = 0;
    AddButton("Btn", fresh->transform(), {.sizeDelta = {100, 100}}, &clicks);
    // Destruction is complete after the following step. The canvas that already exists does not
    // bring a replacement, so the touches below find no reader.
    GameObject::Destroy(es->gameObject());
    Step();
    EXPECT_EQ(EventSystem::current(), nullptr);
    Touch(0, kCentre, TouchPhase::Began);
    Touch(0, kCentre, TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);
}

// A path may start at the root, start further down as in "Panel/BtnOK/Text", or be a bare name.
// Text is matched by any part of it, either as written with tags or as displayed. Inactive objects
// are left out unless the second argument of FindByPath asks for them.
TEST_F(UiEventSystem, FindByPathAndText) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    engine::GameObject* panel = ui::CreateUIObject("Panel", canvas->transform());
    // The label given as the last argument becomes a child object named "Text", which the lookups
    // below rely on.
    ui::Button* button = ui::CreateButton("BtnOK", panel->transform(), {}, {}, "Oke");
    ui::Text* label = ui::CreateText("Info", panel->transform(), {}, {.text = "Saldo <b>100</b> TG"});
    EXPECT_EQ(EventSystem::FindByPath("Canvas/Panel/BtnOK"), button->gameObject());
    EXPECT_EQ(EventSystem::FindByPath("Panel/BtnOK/Text"), button->transform()->Find("Text")->gameObject());
    EXPECT_EQ(EventSystem::FindByPath("BtnOK"), button->gameObject());
    EXPECT_EQ(EventSystem::FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(EventSystem::FindText("<b>100</b>"), label);
    EXPECT_EQ(EventSystem::FindText("Saldo 100 TG"), label) << "also as shown, without the tags";
    // The second argument limits the search to the panel and what is below it.
    EXPECT_EQ(EventSystem::FindText("Oke", panel), button->GetComponentInChildren<ui::Text>());
    EXPECT_EQ(EventSystem::PathOf(label->gameObject()), "Canvas/Panel/Info");
    panel->SetActive(false);
    EXPECT_EQ(EventSystem::FindByPath("Canvas/Panel/BtnOK"), nullptr);
    EXPECT_EQ(EventSystem::FindByPath("Canvas/Panel/BtnOK", true), button->gameObject());
    EXPECT_EQ(EventSystem::FindText("Saldo"), nullptr);
    EXPECT_FALSE(EventSystem::ClickPath("Canvas/Panel/BtnOK"));
}

// A pointer handler that throws is a script fault: logged, and the button
// beside it on the same object still gets its press and click.
class ThrowsOnDown : public engine::Component {
public:
    void OnPointerDown(engine::PointerEventData&) override { throw std::runtime_error("bad handler"); }
};

TEST_F(UiEventSystem, AThrowingPointerHandlerIsAScriptFaultAndTheOthersStillRun) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    int clicks = 0;
    ui::Button* button = AddButton("Btn", canvas->transform(), {.sizeDelta = {200, 100}}, &clicks);
    // It sits on the same object as the button, so one press has to reach both.
    button->gameObject()->AddComponent<ThrowsOnDown>();
    // This capture hides the fixture's event log of the same name within this test.
    testing_support::LogCapture log;
    EXPECT_TRUE(EventSystem::Click(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    // The entry names the component's type, the object's path, the handler and the exception's
    // message, enough to find the faulty script.
    EXPECT_TRUE(log.Contains("ThrowsOnDown at Canvas/Btn, OnPointerDown: bad handler"));
}

} // namespace
