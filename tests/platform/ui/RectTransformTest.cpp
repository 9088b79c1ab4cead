/*
 * Builds small object trees under a canvas and compares the rectangles and points that come out
 * with values worked out by hand. Objects are made from a RectSpec through ui::CreateUIObject,
 * then read back through their RectTransform in world, screen or local coordinates. The tests go
 * from plain layout to scaling with the device size, and then to canvases seen through a camera.
 * Each test makes its own canvases, so none builds on objects left by another.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/platform/ui/UITestSupport.hpp"

namespace {

using engine::Rect;
using engine::Vector2;
using ui::RectSpec;

// Compares field by field, so a failure names the side that is off, and `what` tells which case it
// was. The tolerance of a thousandth absorbs float rounding.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class UiRectTransform : public ui_test::UITest {};

// The default screen is 720 x 1280, the canvas's reference size: one canvas
// unit is one pixel.
TEST_F(UiRectTransform, AnchorsPivotsAndPositionsOnTheCanvas) {
    struct Case {
        const char* name;
        RectSpec def;
        Rect expected;
    };
    // Expected values follow from the 720 x 1280 parent. The bottom bar spans the full width less
    // 100, so 620, and centred on 360 it starts at 50. The right edge's pivot sits at 720 - 5 =
    // 715, which puts its left side at 515. The mirrored box has its pivot corner at 360 and
    // extends 100 to the left, so it is reported from 260 with a positive width.
    const std::vector<Case> cases = {
        {"centred", {.sizeDelta = {100, 50}}, {310, 615, 100, 50}},
        {"top-left corner",
         {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {10, -20}, .sizeDelta = {100, 50}},
         {10, 1210, 100, 50}},
        {"stretched with a margin", RectSpec::Stretch(20), {20, 20, 680, 1240}},
        {"bottom bar",
         {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 30}, .sizeDelta = {-100, 80}},
         {50, 30, 620, 80}},
        {"right edge",
         {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .anchoredPosition = {-5, 0}, .sizeDelta = {200, 100}},
         {515, 590, 200, 100}},
        {"pivot off centre, anchors split",
         {.anchorMin = {0.25f, 0.5f}, .anchorMax = {0.75f, 0.5f}, .pivot = {0, 0}, .anchoredPosition = {0, 0}, .sizeDelta = {0, 40}},
         {180, 640, 360, 40}},
        {"scaled about its pivot", {.sizeDelta = {100, 50}, .scale = {2, 2}}, {260, 590, 200, 100}},
        {"mirrored", {.pivot = {0, 0}, .sizeDelta = {100, 50}, .scale = {-1, 1}}, {260, 640, 100, 50}},
    };
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    // The cases are siblings on one canvas and do not affect each other. At scale 1 the world and
    // screen rectangles of this canvas coincide, so one expectation serves both.
    for (const Case& c : cases) {
        engine::GameObject* go = ui::CreateUIObject(c.name, canvas->transform(), c.def);
        ExpectRect(ui::RectTransform::Of(go)->WorldRect(), c.expected, c.name);
        ExpectRect(ui::RectTransform::Of(go)->ScreenRect(), c.expected, c.name);
    }
}

TEST_F(UiRectTransform, ChildrenFollowTheParentRectangleAndScale) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    engine::GameObject* panel = ui::CreateUIObject("Panel", canvas->transform(), RectSpec::Stretch(20));
    // The panel covers 20 to 700 across and 20 to 1260 up. With anchors and pivot at the top-right
    // corner, the 50-unit box starts at 700 - 50 = 650 and 1260 - 50 = 1210.
    engine::GameObject* corner = ui::CreateUIObject(
        "Corner", panel->transform(), {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {50, 50}});
    ExpectRect(ui::RectTransform::Of(corner)->WorldRect(), {650, 1210, 50, 50}, "corner of the panel");

    engine::GameObject* scaled = ui::CreateUIObject("Scaled", canvas->transform(), {.sizeDelta = {100, 50}, .scale = {2, 2}});
    // The parent's scale applies to the child's offset as well as to its size: 10 becomes 20, so
    // the centre is at 380, and the 20-wide box starts at 370.
    engine::GameObject* inner = ui::CreateUIObject("Inner", scaled->transform(), {.anchoredPosition = {10, 0}, .sizeDelta = {10, 10}});
    ExpectRect(ui::RectTransform::Of(inner)->WorldRect(), {370, 630, 20, 20}, "inside a scaled parent");

    // An object without a RectTransform passes its parent's rectangle on.
    engine::GameObject* plain = engine::GameObject::Create("Plain", panel->transform());
    engine::GameObject* below = ui::CreateUIObject("Below", plain->transform(), RectSpec::Stretch());
    ExpectRect(ui::RectTransform::Of(below)->WorldRect(), {20, 20, 680, 1240}, "through a plain object");
}

TEST_F(UiRectTransform, OffsetsAndSizeHelpers) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    auto* rt = ui::RectTransform::Of(ui::CreateUIObject("Panel", canvas->transform(), RectSpec::Stretch(20)));
    // offsetMin is the lower-left corner measured from the lower anchor, offsetMax the upper-right
    // corner measured from the upper anchor. A margin of 20 on the far sides is therefore
    // negative.
    EXPECT_EQ(rt->offsetMin(), Vector2(20, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-20, -20));
    // Moving one corner must change both position and size: the right side stays at 700, so the
    // width becomes 700 - 10 = 690, and the height 1260 - 30 = 1230.
    rt->SetOffsetMin({10, 30});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 30));
    EXPECT_EQ(rt->offsetMax(), Vector2(-20, -20)) << "the other corner stays";
    ExpectRect(rt->WorldRect(), {10, 30, 690, 1230}, "after SetOffsetMin");
    rt->SetOffsetMax({0, 0});
    ExpectRect(rt->WorldRect(), {10, 30, 710, 1250}, "after SetOffsetMax");

    rt->SetSizeWithCurrentAnchors(ui::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, 300 - 720) << "stretched anchors: the size beyond the parent's width";

    // The expected x is read from the rectangle itself, so this checks y, width and height. The
    // width is still the 300 set above, which shows that a vertical inset leaves the horizontal
    // axis alone.
    rt->SetInsetAndSizeFromParentEdge(ui::Edge::Top, 40, 200);
    ExpectRect(rt->WorldRect(), {rt->WorldRect().x, 1280 - 40 - 200, 300, 200}, "inset from the top");
    rt->SetInsetAndSizeFromParentEdge(ui::Edge::Left, 15, 100);
    EXPECT_NEAR(rt->WorldRect().x, 15, 1e-3);
    EXPECT_NEAR(rt->WorldRect().width, 100, 1e-3);
}

TEST_F(UiRectTransform, ScaleFactorFollowsTheReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float expectedScale;
    };
    // A match of 0 takes the width ratio, 1080 / 720 = 1.5, and 1 takes the height ratio, 2340 /
    // 1280, about 1.83. At 0.5 the result is the geometric mean of the two, about 1.66, not their
    // plain average.
    const std::vector<Case> cases = {
        {720, 1280, 0.5f, 1.0f},
        {1080, 1920, 0.5f, 1.5f},
        {1080, 2340, 0.0f, 1.5f},
        {1080, 2340, 1.0f, 2340.0f / 1280.0f},
        {1080, 2340, 0.5f, std::sqrt(1.5f * 2340.0f / 1280.0f)},
    };
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    auto* rt = ui::RectTransform::Of(ui::CreateUIObject("Box", canvas->transform(), {.sizeDelta = {100, 50}}));
    // One canvas and one box serve all cases, so the loop also shows that the scale follows
    // changes of device size and match without a frame being run in between.
    for (const Case& c : cases) {
        engine::Screen::SetDeviceSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4) << what;
        // Canvas size times scale must give the device size back on both axes, whichever ratio was
        // used.
        const Vector2 size = canvas->canvasSize();
        EXPECT_NEAR(size.x * canvas->scaleFactor(), static_cast<float>(c.w), 1e-2) << what;
        EXPECT_NEAR(size.y * canvas->scaleFactor(), static_cast<float>(c.h), 1e-2) << what;
        const Rect screen = rt->ScreenRect();
        EXPECT_NEAR(screen.width, 100 * c.expectedScale, 1e-2) << what;
        EXPECT_NEAR(screen.center().x, static_cast<float>(c.w) / 2, 1e-2) << what;
        EXPECT_NEAR(screen.center().y, static_cast<float>(c.h) / 2, 1e-2) << what;
    }
    // Turning the screen keeps the same scale for a portrait reference at 0.5.
    engine::Screen::SetDeviceSize(720, 1280);
    // The canvas still has the match of 0.5 from the last case, and the result depends on it: the
    // ratios 1280 / 720 and 720 / 1280 multiply to 1, so their geometric mean is 1.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5);
    EXPECT_NEAR(canvas->canvasSize().x, 1280, 1e-3);
}

TEST_F(UiRectTransform, ScreenPointsToLocalPointsAndBack) {
    engine::Screen::SetDeviceSize(1080, 1920);
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    auto* rt = ui::RectTransform::Of(ui::CreateUIObject(
        "Stick", canvas->transform(), {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {100, 200}, .sizeDelta = {300, 300}}));
    Vector2 local;
    // The scale is 1.5 here, so the point is (150, 250) in canvas units. Local points are measured
    // from the pivot at (100, 200), which leaves (50, 50).
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({150 * 1.5f, 250 * 1.5f}, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 50, 1e-3);
    EXPECT_NEAR(rt->ScreenPosition().x, 150, 1e-3);
    EXPECT_NEAR(rt->ScreenPosition().y, 300, 1e-3);
    // On an overlay canvas the world is the screen.
    rt->SetWorldPosition({540, 960, 0});
    // 540 / 1.5 = 360 and 960 / 1.5 = 640. The anchors are at the canvas's lower-left corner, so
    // nothing is subtracted.
    EXPECT_NEAR(rt->anchoredPosition.x, 360, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition.y, 640, 1e-3);
}

TEST_F(UiRectTransform, CameraAndWorldCanvasesMapThroughTheCamera) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    // The world canvas further down is given no camera, and its expected screen points are those
    // of this one.
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographicSize = 6.4f; // 1280 px tall: 100 px per world unit

    ui::Canvas* cameraCanvas = ui::CreateCanvas("Camera", nullptr, {.renderMode = ui::RenderMode::ScreenSpaceCamera, .worldCamera = cam});
    auto* lane = ui::RectTransform::Of(ui::CreateUIObject("Lane", cameraCanvas->transform(), {.anchoredPosition = {-300, 0}}));
    EXPECT_NEAR(lane->WorldPosition().x, -3.0f, 1e-4) << "300 canvas units left of the centre";
    EXPECT_NEAR(lane->WorldPosition().y, 0.0f, 1e-4);

    ui::Canvas* world = ui::CreateCanvas("World", nullptr, {.renderMode = ui::RenderMode::WorldSpace, .worldSize = {200, 100}});
    // The canvas is 200 x 100 units at a scale of 0.01, so it measures 2 x 1 in the world around
    // (1, 2). Its top-right corner, where the label's pivot sits, is at (2, 2.5).
    world->transform()->localPosition = {1, 2, 0};
    world->transform()->localScale = {0.01f, 0.01f, 1};
    auto* label = ui::RectTransform::Of(ui::CreateUIObject("Label", world->transform(), {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {20, 10}}));
    EXPECT_NEAR(label->WorldPosition().x, 2.0f, 1e-4) << "the canvas's right edge: 1 + 100 x 0.01";
    EXPECT_NEAR(label->WorldPosition().y, 2.5f, 1e-4);
    const Vector2 screen = label->ScreenPosition();
    // The camera looks at the world's origin from the screen's centre, so the pivot lies 2 x 100
    // pixels right of 360 and 2.5 x 100 above 640.
    EXPECT_NEAR(screen.x, 360 + 200, 1e-2);
    EXPECT_NEAR(screen.y, 640 + 250, 1e-2);
    Vector2 local;
    // At 100 pixels per world unit and 0.01 world units per canvas unit, one pixel is one canvas
    // unit, so the pixel offset comes back unchanged.
    ASSERT_TRUE(label->ScreenPointToLocalPoint(screen - Vector2(10, 5), local));
    EXPECT_NEAR(local.x, -10, 1e-2);
    EXPECT_NEAR(local.y, -5, 1e-2);
}

TEST_F(UiRectTransform, TheCanvasObjectTakesTheCanvasSize) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    engine::Screen::SetDeviceSize(1080, 2340);
    // The canvas object's own rectangle is compared after a frame has run with the new device
    // size.
    Step();
    const auto* rt = ui::RectTransform::Of(canvas->gameObject());
    EXPECT_NEAR(rt->sizeDelta.x, canvas->canvasSize().x, 1e-3);
    EXPECT_NEAR(rt->sizeDelta.y, canvas->canvasSize().y, 1e-3);
}

} // namespace
