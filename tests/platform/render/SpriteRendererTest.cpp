/*
 * Checks the order in which sprites are drawn, the bounds they cover, the callbacks for entering
 * and leaving the main camera's view, and the list of active world texts. The order and the bounds
 * are read straight after a change; the visibility callbacks are checked after a step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/SortingLayers.hpp"
#include "platform/engine/SortingLayers.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "tests/support/EngineTest.hpp"

using engine::GameObject;

using render::SpriteRenderer;

namespace {

class SpriteRendererTest : public testing_support::EngineTest {
protected:
    // The layer table is static and outlives a test, so it is reset on both sides to keep layers
    // defined here from reaching other tests.
    SpriteRendererTest() { engine::SortingLayers::ResetForTests(); }
    ~SpriteRendererTest() override { engine::SortingLayers::ResetForTests(); }

    static SpriteRenderer* Make(const std::string& name, const std::string& layer, int order) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->sprite = "spr_" + name;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> out;
        for (const SpriteRenderer* r : SpriteRenderer::ActiveInDrawOrder()) out.push_back(r->name());
        return out;
    }
};

TEST_F(SpriteRendererTest, DrawOrderIsLayerThenOrderThenCreation) {
    engine::SortingLayers::Define({"foreground"});
    Make("box2", "Default", 2);
    // The lowest order of all, yet drawn last, because the layer is compared before the order.
    Make("front", "foreground", -5);
    Make("box1", "Default", 1);
    Make("tie", "Default", 1);
    Make("stray", "unknown layer", 1); // drawn as Default
    SpriteRenderer* hidden = Make("hidden", "Default", 0);
    hidden->gameObject()->SetActive(false);
    SpriteRenderer* disabled = Make("disabled", "Default", 0);
    disabled->SetEnabled(false);
    // box1, tie and stray share layer and order, so creation decides among them; the inactive and
    // the disabled renderer are left out.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"box1", "tie", "stray", "box2", "front"}));

    // The gun drawn behind the body when facing up.
    SpriteRenderer* gun = Make("gun", "Default", 1);
    // Created last among those of order 1, it follows the three others and comes before box2.
    EXPECT_EQ(DrawOrder()[3], "gun");
    // Takes effect at the next query, without a step.
    gun->sortingOrder = 0;
    EXPECT_EQ(DrawOrder()[0], "gun");
    GameObject::Destroy(gun->gameObject());
    EXPECT_EQ(DrawOrder().size(), 5u) << "a renderer being destroyed is not drawn";
    Step();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"box1", "tie", "stray", "box2", "front"}));
}

TEST_F(SpriteRendererTest, BoundsFollowSizeScaleAndRotation) {
    SpriteRenderer* r = Make("plate", "Default", 0);
    r->size = {2.0f, 1.0f};
    r->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    r->transform()->localScale = {-2.0f, 1.0f, 1.0f}; // mirrored
    engine::Rect b = r->bounds();
    // The width is 2 * 2 = 4 around a centre at 1, so the left edge lies at -1; the negative scale
    // must not give a negative width.
    EXPECT_FLOAT_EQ(b.x, -1.0f);
    EXPECT_FLOAT_EQ(b.width, 4.0f);
    EXPECT_FLOAT_EQ(b.height, 1.0f);
    // A quarter turn swaps the sides: 4 by 1 becomes 1 by 4.
    r->transform()->SetRotationZ(90.0f);
    b = r->bounds();
    EXPECT_NEAR(b.width, 1.0f, 1e-5);
    EXPECT_NEAR(b.height, 4.0f, 1e-5);
}

TEST_F(SpriteRendererTest, VisibilityCallbacksFollowTheMainCamera) {
    // A square screen makes the view as wide as it is high: 5 units to each side of the camera.
    engine::Screen::SetDeviceSize(1000, 1000);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographicSize = 5.0f;

    SpriteRenderer* spike = Make("spike", "Default", 0);
    std::vector<std::string> seen;
    spike->onBecameVisible = [&] { seen.push_back("visible"); };
    spike->onBecameInvisible = [&] { seen.push_back("invisible"); };
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"visible"});
    Step();
    EXPECT_EQ(seen.size(), 1u) << "told on change only";

    spike->transform()->SetPosition({5.6f, 0.0f, 0.0f}); // its edge at 5.1, past the view's 5
    Step();
    EXPECT_FALSE(spike->isVisible());
    // Moves the view instead of the sprite: its right edge is now at 6, past the sprite's edge at
    // 5.1.
    camGo->transform()->SetPosition({1.0f, 0.0f, -10.0f});
    Step();
    // Deactivation counts as leaving the view and accounts for the last "invisible".
    spike->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(SpriteRendererTest, WorldTextsAreListedWhileActive) {
    auto* txt = GameObject::Create("txtCounter")->AddComponent<render::TextMesh>();
    txt->text = "3";
    txt->fontSize = 5.0f;
    // Created inactive, so it has to stay off the list until it is switched on.
    auto* off = GameObject::Create("txtOff", nullptr, false)->AddComponent<render::TextMesh>();
    ASSERT_EQ(render::TextMesh::Active(), std::vector<render::TextMesh*>{txt});
    off->gameObject()->SetActive(true);
    EXPECT_EQ(render::TextMesh::Active().size(), 2u);
}

} // namespace
