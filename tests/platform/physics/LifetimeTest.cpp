/*
 * Destroys physics components, objects and a whole engine at awkward moments and checks that
 * nothing is left behind. Two tests note the number of live engine objects first and expect the
 * same number at the end, so a leak shows up as a difference. The remaining test covers layer
 * names and collision masks, which are static state put back by ResetForTests.
 */
#include <gtest/gtest.h>

#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/PointEffector2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "tests/platform/physics/PhysicsTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using engine::GameObject;
using physics::BodyDef;
using physics::Physics2D;
using physics_test::PhysicsTest;

using LifetimeTest = PhysicsTest;

// Destroys the other side's collider component and its own joint from inside
// a contact callback, after the step.
class Breaker : public engine::Component {
public:
    void OnTriggerEnter2D(physics::Collider2D* other) override {
        GameObject::Destroy(other);
        // The other object carries several colliders, so this callback may run more than once; the
        // joint is looked up each time and may already be gone.
        if (auto* joint = GetComponent<physics::HingeJoint2D>()) GameObject::Destroy(joint);
    }
};

TEST_F(LifetimeTest, EveryPhysicsComponentCanBeDestroyedMidRunWithoutAStepSeeingIt) {
    const size_t liveAtStart = engine::Object::LiveCount();
    GameObject* rig = Make("Rig", {0, 0});
    rig->AddComponent<physics::Rigidbody2D>(BodyDef::ScriptMoved());
    rig->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.isTrigger = true});
    rig->AddComponent<physics::HingeJoint2D>();
    rig->AddComponent<physics::PointEffector2D>()->forceMagnitude = 5;
    rig->AddComponent<Breaker>();
    // Half a unit away, its colliders overlap the rig's trigger box from the start, so the
    // callback needs no movement.
    GameObject* other = Make("Other", {0.5f, 0});
    other->AddComponent<physics::Rigidbody2D>(BodyDef::ScriptMoved());
    other->AddComponent<physics::CircleCollider2D>();
    other->AddComponent<physics::PolygonCollider2D>();
    other->AddComponent<physics::EdgeCollider2D>();
    Steps(3);
    EXPECT_EQ(rig->GetComponent<physics::HingeJoint2D>(), nullptr);
    EXPECT_EQ(other->GetComponent<physics::CircleCollider2D>(), nullptr);
    // The body goes while the box collider on the same object stays, and two steps run in that
    // state before the objects themselves are destroyed.
    GameObject::Destroy(rig->GetComponent<physics::Rigidbody2D>());
    GameObject::Destroy(rig->GetComponent<physics::PointEffector2D>());
    Steps(2);
    GameObject::Destroy(rig);
    GameObject::Destroy(other);
    // Steps once more so that the destroyed objects are really gone before they are counted.
    Steps(2);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 5, Physics2D::kAllLayers), nullptr);
    EXPECT_EQ(engine::Object::LiveCount(), liveAtStart);
}

TEST_F(LifetimeTest, LayerNamesStartWithTheBuiltInOnesAndResetToThem) {
    EXPECT_EQ(physics::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(physics::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(physics::LayerMask::NameToLayer("UI"), 5);
    // An unknown name gives -1, which cannot be mistaken for a layer.
    EXPECT_EQ(physics::LayerMask::NameToLayer("theObjectActive"), -1);
    physics::LayerMask::SetLayerName(10, "theObjectActive");
    EXPECT_EQ(physics::LayerMask::LayerToName(10), "theObjectActive");
    // Reading a layer out of range gives an empty name.
    EXPECT_EQ(physics::LayerMask::LayerToName(40), "");
    {
        testing_support::LogCapture log;
        // Layers run from 0 to 31, so 32 is the first one refused. This call and the next must
        // each log one message, hence the count of 2.
        physics::LayerMask::SetLayerName(32, "Nope");
        Physics2D::IgnoreLayerCollision(0, 99);
        EXPECT_EQ(log.Count("does not exist"), 2);
    }
    Physics2D::ResetForTests();
    EXPECT_EQ(physics::LayerMask::NameToLayer("theObjectActive"), -1);
    // As a bit mask, -1 has all 32 bits set: layer 3 collides with every layer.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(3), -1);
}

TEST_F(LifetimeTest, AnEngineTornDownWithBodiesJointsAndContactsEndsCleanly) {
    const size_t liveAtStart = engine::Object::LiveCount();
    {
        engine::Engine inner; // current while it lives
        Floor();
        for (int i = 0; i < 5; ++i) {
            // Crates one unit high, at y = 0.5, 1.5 and so on, stack face to face on the floor,
            // and each is also pinned at its top. Contacts and joints therefore both exist when
            // the engine goes.
            GameObject* go = Probe("Crate", {0, 0.5f + static_cast<float>(i)}, {}, false, nullptr);
            go->AddComponent<physics::HingeJoint2D>(physics::HingeJointDef{.anchor = {0, 0.5f}});
        }
        inner.RunFrames(10, kStep);
        // Shows that the inner world does hold the lowest crate, so the same query finding nothing
        // after the scope means something.
        EXPECT_NE(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
    }
    EXPECT_EQ(engine::Object::LiveCount(), liveAtStart);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr); // the outer engine has no world of its own
}

} // namespace
