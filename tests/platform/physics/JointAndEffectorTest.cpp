/*
 * Builds small scenes with hinge joints and point effectors, advances them in fixed steps of 0.02
 * s and compares the motion with worked-out values. The joint tests hang a rod from a pin and
 * follow its swing, its limits and the loss of the body it hangs from. The effector tests place
 * bodies around the origin and read their velocity after a step. Fields and velocities are changed
 * between steps, so each expectation covers the steps run since the last change.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PointEffector2D.hpp"
#include "tests/platform/physics/PhysicsTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using physics::BodyDef;
using physics::HingeJoint2D;
using physics::HingeJointDef;
using physics::PointEffector2D;
using physics::Rigidbody2D;
using physics_test::PhysicsTest;

class HingeJoint2DTest : public PhysicsTest {
protected:
    // A rod 2 units long hanging from a pin at the origin (its anchor is its top).
    HingeJoint2D* Pendulum(const HingeJointDef& def) {
        // The centre sits at y = -1 and the rod is 2 long, so a local anchor of {0, 1} falls
        // exactly on the origin. The other helpers and tests depend on that.
        GameObject* bob = Make("Rod", {0, -1});
        bob->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.2f, 2}});
        bob->AddComponent<Rigidbody2D>(BodyDef{.angularDamping = 0});
        auto* joint = bob->AddComponent<HingeJoint2D>(def);
        // One step runs before the joint is handed over, so callers start from a rod that has
        // already been through the simulation at rest.
        Steps(1);
        return joint;
    }
    static float SwingDegrees(const GameObject* bob) {
        // Measured from straight down and positive towards +x: a centre at (1, 0) gives atan2(1,
        // 0), which is 90 degrees. It holds only for a pin at the origin.
        const Vector2 p = Pos(bob);
        return std::atan2(p.x, -p.y) * 57.29578f;
    }
};

TEST_F(HingeJoint2DTest, APendulumSwingsAboutItsPinAndItsLimitsHoldIt) {
    HingeJoint2D* free = Pendulum({.anchor = {0, 1}});
    EXPECT_TRUE(free->isConnected());
    free->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // The absolute value lets a swing to either side count, over 100 steps or 2 s.
        widest = std::max(widest, std::fabs(SwingDegrees(free->gameObject())));
        EXPECT_NEAR((Pos(free->gameObject())).magnitude(), 1.0f, 0.02f); // stays on its circle
    }
    EXPECT_GT(widest, 40.0f);

    GameObject::Destroy(free->gameObject());
    // The step lets the destruction take effect before a second rod is made in the same place.
    Steps(1);
    HingeJoint2D* limited = Pendulum({.anchor = {0, 1}, .useLimits = true, .limits = {-20, 20}});
    limited->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    float widestLimited = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        widestLimited = std::max(widestLimited, std::fabs(limited->jointAngle()));
    }
    EXPECT_LT(widestLimited, 22.0f); // Box2D's limit gives a little
    // The lower bound shows that the rod really swung out to its limit; a rod that never moved
    // would pass the upper bound alone.
    EXPECT_GT(widestLimited, 15.0f);
}

TEST_F(HingeJoint2DTest, AJointToAnotherBodyGoesWithThatBody) {
    GameObject* base = Make("Base", {0, 0});
    auto* baseBody = base->AddComponent<Rigidbody2D>(BodyDef{.type = physics::RigidbodyType2D::Static});
    HingeJoint2D* joint = Pendulum({.connectedBody = baseBody, .anchor = {0, 1}});
    ASSERT_TRUE(joint->isConnected());
    // Only the body component is destroyed, not its object. The joint must let go rather than turn
    // into a pin to the world, which is what a joint without a connected body is in the test
    // above.
    GameObject::Destroy(baseBody);
    Steps(1);
    EXPECT_FALSE(joint->isConnected());
    Steps(10);
    // Ten steps of free fall drop the rod by about 9.81 * 0.0004 * 55 = 0.22, well past the 0.1
    // asked for here.
    EXPECT_LT(Pos(joint->gameObject()).y, -1.1f); // falls freely
}

TEST_F(HingeJoint2DTest, AJointWithoutABodyOnItsObjectIsLogged) {
    testing_support::LogCapture log;
    auto* joint = Make("Pin", {0, 0})->AddComponent<HingeJoint2D>();
    Steps(1);
    EXPECT_EQ(log.Count("HingeJoint2D on 'Pin' has no Rigidbody2D"), 1);
    EXPECT_FALSE(joint->isConnected());
}

class PointEffector2DTest : public PhysicsTest {
protected:
    PointEffector2D* Effector(float force, float radius) {
        auto* e = Make("Tornado", {0, 0})->AddComponent<PointEffector2D>();
        e->forceMagnitude = force;
        e->radius = radius;
        return e;
    }
    Rigidbody2D* Body(Vector2 at) {
        GameObject* go = Make("Minion", at);
        go->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.2f});
        // The tests need bodies that gravity leaves alone: one out of the effector's reach must
        // keep a velocity of exactly zero.
        return go->AddComponent<Rigidbody2D>(BodyDef::ScriptMoved());
    }
};

TEST_F(PointEffector2DTest, APositiveForcePushesAwayAndANegativeOnePullsInWithinItsRadius) {
    PointEffector2D* e = Effector(10, 3);
    // At distance 2 of a radius of 3 the body still gets the full force, with no fall-off, so it
    // gains 0.2 in a step. The other body, at distance 4, is out of reach.
    Rigidbody2D* inside = Body({2, 0});
    Rigidbody2D* outside = Body({0, 4});
    Steps(1);
    EXPECT_NEAR(inside->velocity().x, 10.0f * 0.02f, 1e-4f); // mass 1: dv = F dt
    EXPECT_EQ(outside->velocity(), Vector2(0, 0));
    e->forceMagnitude = -10;
    // Clears the 0.2 gained from the push; otherwise the equal pull would bring the velocity back
    // to 0 instead of -0.2.
    inside->SetVelocity({0, 0});
    Steps(1);
    EXPECT_NEAR(inside->velocity().x, -10.0f * 0.02f, 1e-4f);
}

TEST_F(PointEffector2DTest, ItsDampingSlowsTheBodiesInsideAndCanChangeAtRunTime) {
    // Zero force leaves damping as the only thing that can change the velocity.
    PointEffector2D* e = Effector(0, 3);
    Rigidbody2D* inside = Body({1, 0});
    inside->SetVelocity({0, 5});
    Steps(1);
    EXPECT_FLOAT_EQ(inside->velocity().y, 5.0f);
    e->linearDamping = 10;
    Steps(1);
    // 5 / 1.2 is about 4.167.
    EXPECT_NEAR(inside->velocity().y, 5.0f / (1 + 0.02f * 10), 1e-4f);
    e->SetEnabled(false);
    const float before = inside->velocity().y;
    Steps(1);
    EXPECT_FLOAT_EQ(inside->velocity().y, before);
}

TEST_F(PointEffector2DTest, ItMovesOnlyTheLayersOfItsMask) {
    PointEffector2D* e = Effector(10, 3);
    e->colliderMask = 1 << 8;
    Rigidbody2D* skipped = Body({1, 0});
    Rigidbody2D* moved = Body({-1, 0});
    // The layer changes after the collider was added, and the effector must go by the new value in
    // the next step.
    moved->gameObject()->layer = 8;
    Steps(1);
    EXPECT_EQ(skipped->velocity(), Vector2(0, 0));
    EXPECT_LT(moved->velocity().x, 0.0f);
}

} // namespace
