/*
 * Sends taps at screen positions and checks which object with a collider receives them. World
 * points are turned into screen points by the main camera, then go through the event system or
 * straight to Physics2D::PointerHit. The fixture therefore sets up the screen, the camera and the
 * event system before a test places its objects.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/EventSystem.hpp"
#include "tests/platform/physics/PhysicsTest.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using physics::Physics2D;
using physics_test::PhysicsTest;

class Tappable : public engine::Component {
public:
    int downs = 0, clicks = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++downs; }
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

class PointerHitTest : public PhysicsTest {
protected:
    PointerHitTest() {
        engine::Screen::SetDeviceSize(720, 1280);
        GameObject* cam = Make("Main Camera", {0, 0});
        // Camera::main must find this camera for ScreenOf to work; the last test removes the tag
        // to take the main camera away.
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        ui::EventSystem::EnsureCurrent();
    }
    static Vector2 ScreenOf(Vector2 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    Tappable* Minion(const char* name, Vector2 at, float z = 0) {
        GameObject* go = Make(name, at);
        go->transform()->localPosition.z = z;
        go->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.5f, .isTrigger = true});
        go->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        return go->AddComponent<Tappable>();
    }
};

TEST_F(PointerHitTest, ATapOnAnInGameObjectReachesItThroughItsCollider) {
    Tappable* minion = Minion("Minion", {1, 2});
    // The tap is about 0.22 from the centre, inside the radius of 0.5. One click must give exactly
    // one down and one click event.
    EXPECT_TRUE(ui::EventSystem::ClickAt(ScreenOf({1.2f, 2.1f})));
    EXPECT_EQ(minion->downs, 1);
    EXPECT_EQ(minion->clicks, 1);
    EXPECT_FALSE(ui::EventSystem::ClickAt(ScreenOf({-2, -2})));
    EXPECT_EQ(minion->downs, 1);
}

TEST_F(PointerHitTest, TheColliderNearestTheCameraTakesTheTapThenTheLatestMade) {
    Minion("Back", {0, 0}, 1);
    Minion("Front", {0.3f, 0}, -1);
    Minion("Middle", {0.1f, 0}, 0);
    // The point lies within 0.5 of all three centres, so depth decides: z = -1 wins over 0 and 1,
    // although that object was neither first nor last made.
    EXPECT_EQ(Physics2D::PointerHit(ScreenOf({0.2f, 0}))->name, "Front");
    GameObject::Find("Front")->SetActive(false);
    // With the front one inactive, two objects share z = 0, and the one made later takes the hit.
    Minion("Later", {0.2f, 0}, 0);
    EXPECT_EQ(Physics2D::PointerHit(ScreenOf({0.2f, 0}))->name, "Later");
}

TEST_F(PointerHitTest, WithoutAMainCameraNothingIsHit) {
    Minion("Minion", {0, 0});
    GameObject::Find("Main Camera")->tag = "Untagged";
    // The centre of the 720 by 1280 screen is written out, because ScreenOf itself needs a main
    // camera.
    EXPECT_EQ(Physics2D::PointerHit({360, 640}), nullptr);
}

} // namespace
