/*
 * Follows single bodies through fixed steps and compares their motion with the arithmetic of
 * Box2D's integrator at 0.02 s per step. The tests cover gravity, body types, damping, forces,
 * spin, and moves made through the transform or the body. Some changes must be visible at once and
 * others only after a step, so where Steps is called in a test is part of what it checks.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody2D.hpp"
#include "tests/platform/physics/PhysicsTest.hpp"

namespace {

using engine::Vector2;
using physics::BodyDef;
using physics::ForceMode2D;
using physics::Rigidbody2D;
using physics::RigidbodyType2D;
using physics_test::PhysicsTest;

class Rigidbody2DTest : public PhysicsTest {
protected:
    // Each body gets a default circle collider, which gives it a shape for the point queries and
    // an inertia for the spin test.
    Rigidbody2D* Body(Vector2 at, const BodyDef& def = {}) {
        engine::GameObject* go = Make("Body", at);
        go->AddComponent<physics::CircleCollider2D>();
        return go->AddComponent<Rigidbody2D>(def);
    }
};

TEST_F(Rigidbody2DTest, ADynamicBodyFallsUnderGravityAndItsObjectFollows) {
    Rigidbody2D* rb = Body({0, 10});
    // With n = 50 the drop is 9.81 * 0.0004 * 1275, about 5.003, so the body ends near y = 4.997
    // rather than the 5.095 of the continuous formula.
    Steps(50); // one second
    // Box2D integrates velocity first: y = 10 - g dt^2 n(n+1)/2.
    EXPECT_NEAR(Pos(rb->gameObject()).y, 10.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    EXPECT_FLOAT_EQ(rb->position().y, Pos(rb->gameObject()).y);
}

TEST_F(Rigidbody2DTest, GravityScaleScalesTheFallAndZeroHolds) {
    Rigidbody2D* half = Body({0, 10}, {.gravityScale = 0.5f});
    Rigidbody2D* still = Body({5, 10}, {.gravityScale = 0});
    Rigidbody2D* rising = Body({10, 10}, {.gravityScale = -1});
    Steps(50);
    EXPECT_NEAR(half->velocity().y, -9.81f * 0.5f, 1e-3f);
    // Zero gravity must leave the height untouched, so this is compared more strictly than the
    // falling bodies.
    EXPECT_FLOAT_EQ(Pos(still->gameObject()).y, 10.0f);
    EXPECT_GT(Pos(rising->gameObject()).y, 10.0f);
}

TEST_F(Rigidbody2DTest, KinematicAndStaticBodiesIgnoreGravity) {
    Rigidbody2D* kinematic = Body({0, 0}, {.type = RigidbodyType2D::Kinematic, .velocity = {2, 0}});
    Rigidbody2D* fixed = Body({5, 0}, {.type = RigidbodyType2D::Static});
    // A velocity given to a static body must not move it.
    fixed->SetVelocity({3, 3});
    Steps(50);
    // 2 units per second over 50 steps of 0.02 s is 2 units.
    EXPECT_NEAR(Pos(kinematic->gameObject()).x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Pos(kinematic->gameObject()).y, 0.0f);
    EXPECT_EQ(Pos(fixed->gameObject()), Vector2(5, 0));
}

TEST_F(Rigidbody2DTest, TheTypeSwitchesAtRunTime) {
    Rigidbody2D* rb = Body({0, 10});
    Steps(10);
    rb->SetBodyType(RigidbodyType2D::Static);
    // Read right after the switch, without a step between, so any later movement of the static
    // body would show.
    const float heldAt = Pos(rb->gameObject()).y;
    Steps(10);
    EXPECT_FLOAT_EQ(Pos(rb->gameObject()).y, heldAt);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Static);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(10);
    EXPECT_LT(Pos(rb->gameObject()).y, heldAt);
    // The mass must survive the time spent as a static body.
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
}

TEST_F(Rigidbody2DTest, DampingSlowsAsBox2DDoes) {
    Rigidbody2D* rb = Body({0, 0}, {.gravityScale = 0, .linearDamping = 2, .angularDamping = 1, .velocity = {10, 0},
                                    .angularVelocity = 90});
    Steps(1);
    // Damping divides the velocity by 1 + dt * damping each step: 10 / 1.04 is about 9.615, and
    // the spin below becomes 90 / 1.02, about 88.24.
    EXPECT_NEAR(rb->velocity().x, 10.0f / (1 + 0.02f * 2), 1e-4f);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f / (1 + 0.02f * 1), 1e-3f);
    rb->SetLinearDamping(0);
    const float before = rb->velocity().x;
    Steps(5);
    // With damping and gravity both zero, nothing may change the velocity.
    EXPECT_FLOAT_EQ(rb->velocity().x, before);
}

TEST_F(Rigidbody2DTest, ForcesAndImpulsesChangeTheVelocityByTheirMass) {
    Rigidbody2D* pushed = Body({0, 0}, {.mass = 2, .gravityScale = 0});
    Rigidbody2D* kicked = Body({5, 0}, {.mass = 2, .gravityScale = 0});
    pushed->AddForce({10, 0});                       // 10 N for one step of 0.02 s
    kicked->AddForce({0, 8.6f}, ForceMode2D::Impulse); // at once
    // 8.6 / 2 = 4.3, readable before any step; the plain force above shows only after one.
    EXPECT_FLOAT_EQ(kicked->velocity().y, 4.3f);
    // Two steps are run on purpose: a force that was not cleared after the first would give 0.2
    // instead of 0.1.
    Steps(2);
    EXPECT_NEAR(pushed->velocity().x, 10.0f / 2 * 0.02f, 1e-5f); // the force lasts one step
}

TEST_F(Rigidbody2DTest, AnAngularImpulseSpinsByImpulseOverInertiaUnlessRotationIsFrozen) {
    Rigidbody2D* spinner = Body({0, 0}, {.gravityScale = 0, .angularDamping = 0});
    Rigidbody2D* frozen = Body({5, 0}, {.gravityScale = 0, .freezeRotation = true});
    ASSERT_GT(spinner->inertia(), 0.0f);
    // Impulse over inertia is in radians per second, while angularVelocity is in degrees per
    // second, hence the factor.
    const float expected = 5.0f / spinner->inertia() * 57.29578f;
    spinner->AddTorque(5, ForceMode2D::Impulse);
    frozen->AddTorque(5, ForceMode2D::Impulse);
    EXPECT_NEAR(spinner->angularVelocity(), expected, expected * 1e-4f);
    Steps(5);
    // The spin must reach the object's transform, not just the body.
    EXPECT_GT(spinner->transform()->rotationZ(), 1.0f);
    EXPECT_FLOAT_EQ(frozen->transform()->rotationZ(), 0.0f);
    spinner->SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(spinner->mass(), 1.0f); // freezing keeps the set mass
}

TEST_F(Rigidbody2DTest, ABodyNotSimulatedStaysWhereItIsUntilSwitchedBack) {
    Rigidbody2D* rb = Body({0, 10});
    rb->SetSimulated(false);
    Steps(20);
    EXPECT_FLOAT_EQ(Pos(rb->gameObject()).y, 10.0f);
    // A body that is not simulated is also hidden from queries, though its object is still active.
    EXPECT_EQ(physics::Physics2D::OverlapPoint({0, 10}), nullptr);
    rb->SetSimulated(true);
    Steps(5);
    EXPECT_LT(Pos(rb->gameObject()).y, 10.0f);
}

TEST_F(Rigidbody2DTest, MovingTheTransformTeleportsTheBody) {
    Rigidbody2D* rb = Body({0, 0}, BodyDef::ScriptMoved());
    rb->transform()->localPosition = {3, 4, 0};
    EXPECT_NE(physics::Physics2D::OverlapPoint({3, 4}), nullptr); // queries see the move at once
    Steps(1);
    EXPECT_EQ(rb->position(), Vector2(3, 4));
    // A position set on the body reaches the transform without a step, the opposite direction of
    // the move above.
    rb->SetPosition({-1, 0});
    EXPECT_EQ(Pos(rb->gameObject()), Vector2(-1, 0));
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInOneStepAndKeepsTheFormerVelocity) {
    Rigidbody2D* rb = Body({0, 0}, {.type = RigidbodyType2D::Kinematic});
    rb->MovePosition({1, 1});
    rb->MoveRotation(30);
    Steps(1);
    EXPECT_NEAR(Pos(rb->gameObject()).x, 1.0f, 1e-4f);
    EXPECT_NEAR(Pos(rb->gameObject()).y, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->transform()->rotationZ(), 30.0f, 1e-3f);
    // The velocity reads zero again after the move, so the body does not drift on in later steps.
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
    // Nine units in 0.02 s would take a speed of 450 units per second, yet the body must still
    // arrive in a single step.
    rb->MovePosition({10, 1}); // beyond what Box2D moves in a step
    Steps(1);
    EXPECT_NEAR(Pos(rb->gameObject()).x, 10.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, ADeactivatedObjectLeavesTheWorldAndComesBackWhereItWasPut) {
    Rigidbody2D* rb = Body({0, 10});
    rb->gameObject()->SetActive(false);
    Steps(5);
    EXPECT_EQ(physics::Physics2D::OverlapPoint({0, 10}), nullptr);
    // Moved while out of the world, so the body must take its place from the transform when it is
    // switched on again.
    rb->transform()->localPosition = {7, 7, 0};
    rb->gameObject()->SetActive(true);
    // No step has run since the activation, so gravity has not acted yet and the position can be
    // compared exactly.
    EXPECT_EQ(rb->position(), Vector2(7, 7));
    EXPECT_NE(physics::Physics2D::OverlapPoint({7, 7}), nullptr);
}

} // namespace
