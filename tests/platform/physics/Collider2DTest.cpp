/*
 * Builds small scenes of colliders and bodies, runs them in fixed steps of 0.02 seconds and looks
 * at the result through point queries, rays and positions. The first tests place and reshape
 * colliders without any stepping, so the queries have to see such changes at once. The later ones
 * step the world to check resting, turning and bouncing, and then change the parent, the body or
 * the material while it runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "tests/platform/physics/PhysicsTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using engine::Vector2;
using physics::BodyDef;
using physics::Physics2D;
using physics::Rigidbody2D;
using physics_test::PhysicsTest;

using Collider2DTest = PhysicsTest;

TEST_F(Collider2DTest, EachShapeSitsAtItsOffsetScaledAndTurnedWithItsObject) {
    engine::GameObject* box = Make("Box", {0, 0});
    box->transform()->localScale = {2, 1, 1};
    // The scale acts on offset and size alike: the centre lies at 3 * 2 = 6 and the width is 2, so
    // the box covers x from 5 to 7.
    box->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {1, 1}, .offset = {3, 0}});
    engine::GameObject* circle = Make("Circle", {0, 10});
    circle->transform()->localEulerAngles.z = 90;
    // The quarter turn takes the offset (2, 0) to (0, 2), which puts the centre at (0, 12).
    // Without the turn it would be at (2, 10), where nothing may be found.
    circle->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.5f, .offset = {2, 0}});
    engine::GameObject* poly = Make("Poly", {10, 0});
    // The right angle lies at (10, -5) and the hypotenuse where the two local coordinates add up
    // to 1. The first point is (0.2, 0.2) from the corner, sum 0.4, inside; the second is (0.8,
    // 0.8), sum 1.6, outside.
    poly->AddComponent<physics::PolygonCollider2D>(
        physics::PolygonColliderDef{.points = {{0, 0}, {1, 0}, {0, 1}}, .offset = {0, -5}});

    struct Case {
        Vector2 point;
        const char* expected; // null: nothing there
    };
    const Case cases[] = {
        {{6.9f, 0}, "Box"},   {{5.1f, 0}, "Box"},    {{4.9f, 0}, nullptr}, {{0, 0}, nullptr},  // x scaled by 2
        {{0, 12.3f}, "Circle"}, {{2, 10}, nullptr},                                          // offset turned 90°
        {{10.2f, -4.8f}, "Poly"}, {{10.8f, -4.2f}, nullptr},                                 // past the hypotenuse
    };
    for (const Case& c : cases) {
        const physics::Collider2D* hit = Physics2D::OverlapPoint(c.point);
        // "-" stands for no hit on both sides, so a null is compared like any name and reads well
        // in a failure.
        EXPECT_EQ(hit ? hit->name() : "-", c.expected ? c.expected : "-") << c.point.x << "," << c.point.y;
    }
}

TEST_F(Collider2DTest, APolygonReshapedAtRunTimeCollidesWithTheNewShape) {
    engine::GameObject* go = Make("Flame", {0, 0});
    auto* poly = go->AddComponent<physics::PolygonCollider2D>();
    EXPECT_NE(Physics2D::OverlapPoint({0.4f, 0}), nullptr);
    const std::vector<Vector2> longer{{0, -0.2f}, {5, -1}, {5, 1}, {0, 0.2f}};
    ASSERT_TRUE(poly->SetPath(0, longer));
    EXPECT_NE(Physics2D::OverlapPoint({4.5f, 0}), nullptr);
    // The new outline starts at x = 0, so a point left of it is free. A hit here would mean that
    // the old shape was still in the world.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.4f, 0}), nullptr);
    EXPECT_EQ(poly->GetPath(0), longer);
}

TEST_F(Collider2DTest, APathThatCannotCollideIsRefusedAndTheOldShapeKept) {
    engine::GameObject* go = Make("Flame", {0, 0});
    auto* poly = go->AddComponent<physics::PolygonCollider2D>();
    testing_support::LogCapture log;
    // Three points on one line enclose no area, so they make no polygon.
    const std::vector<Vector2> line{{0, 0}, {1, 0}, {2, 0}};
    // Box2D polygons take at most 8 corners, so 9 are refused.
    const std::vector<Vector2> tooMany(9, Vector2{});
    EXPECT_FALSE(poly->SetPath(0, line));
    EXPECT_FALSE(poly->SetPath(0, tooMany));
    EXPECT_FALSE(poly->SetPath(3, line));
    EXPECT_EQ(log.Count("PolygonCollider2D on 'Flame'"), 3);
    // The point lies in the default shape, which must survive the three refusals.
    EXPECT_NE(Physics2D::OverlapPoint({0.4f, 0.4f}), nullptr);
}

TEST_F(Collider2DTest, AnEdgeHoldsABodyUpAndHoldsNoPoint) {
    engine::GameObject* ground = Make("Ground", {0, 0});
    // The offset lifts the points to (-5, 1), (0, 0) and (5, 1), a shallow valley with its lowest
    // point at the origin.
    ground->AddComponent<physics::EdgeCollider2D>(physics::EdgeColliderDef{.points = {{-5, 0}, {0, -1}, {5, 0}}, .offset = {0, 1}});
    engine::GameObject* ball = Make("Ball", {0, 3});
    ball->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.5f});
    ball->AddComponent<Rigidbody2D>();
    Steps(150);
    EXPECT_NEAR(Pos(ball).x, 0.0f, 0.05f); // resting in the dip at (0, 0)
    // The ball touches both slopes, which rise 1 in 5. Its centre therefore sits at 0.5 * sqrt(1 +
    // 0.04), about 0.51, slightly higher than on flat ground.
    EXPECT_NEAR(Pos(ball).y, 0.51f, 0.05f);
    EXPECT_EQ(Physics2D::OverlapPoint({-2.5f, 0.5f}), nullptr); // on the line
    // An edge has no area, so a point query on it finds nothing, but a ray crossing it does.
    EXPECT_EQ(Physics2D::Raycast({-2.5f, 3}, Vector2::down()).collider, ground->GetComponent<physics::Collider2D>());
}

TEST_F(Collider2DTest, ChildCollidersRideTheirParentsBodyAndFollowTheirLocalMoves) {
    engine::GameObject* wheel = Make("Wheel", {0, 0});
    // Without gravity and damping nothing disturbs the spin, so the angle after a number of steps
    // can be worked out exactly.
    auto* rb = wheel->AddComponent<Rigidbody2D>(BodyDef{.gravityScale = 0, .angularDamping = 0});
    // Two slots on opposite sides keep the centre of mass at the centre.
    physics::Collider2D* slotCollider = nullptr;
    engine::GameObject* slot = nullptr;
    for (float x : {2.0f, -2.0f}) {
        slot = Make("Slot", {0, 0});
        slot->transform()->SetParent(wheel->transform(), false);
        slot->transform()->localPosition = {x, 0, 0};
        slotCollider = slot->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {0.5f, 0.5f}});
    }
    slot = slotCollider->gameObject(); // the one at (-2, 0)
    EXPECT_EQ(slotCollider->attachedRigidbody(), rb);
    rb->SetAngularVelocity(90);
    Steps(50); // a quarter turn: the slot goes from (-2, 0) to (0, -2)
    EXPECT_NEAR(Pos(slot).x, 0.0f, 0.05f);
    EXPECT_NEAR(Pos(slot).y, -2.0f, 0.05f);
    EXPECT_EQ(Physics2D::OverlapPoint(Pos(slot)), slotCollider);
    // Moves the child inside its parent while the body goes on turning. After the quarter turn the
    // local (-3, 0) lies near (0, -3) in the world, and the collider has to be there after one
    // step.
    slot->transform()->localPosition = {-3, 0, 0};
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint(Pos(slot)), slotCollider);
}

TEST_F(Collider2DTest, ABodyAddedAfterItsCollidersTakesThemAndLosingItMakesThemStatic) {
    engine::GameObject* go = Make("Crate", {0, 5});
    auto* box = go->AddComponent<physics::BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Steps(10);
    EXPECT_LT(Pos(go).y, 5.0f);
    // Destruction is not immediate. The step that follows carries it out, so the resting position
    // is read after that step and not before.
    engine::GameObject::Destroy(rb);
    Steps(1);
    const Vector2 at = Pos(go);
    Steps(10);
    // Exact equality is meant: a static collider does not move at all, while a body that was still
    // there would fall on.
    EXPECT_EQ(Pos(go), at);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(at), box);
}

TEST_F(Collider2DTest, BouncinessSwappedAtRunTimeChangesTheNextBounce) {
    // The floor has bounciness 0 and the ball 1, yet the ball comes back almost to its start. The
    // larger value of the pair decides; an average would bring it back far lower.
    Floor({.bounciness = 0});
    engine::GameObject* ball = Make("Ball", {0, 3});
    auto* collider = ball->AddComponent<physics::CircleCollider2D>(
        physics::CircleColliderDef{.radius = 0.5f, .material = {.friction = 0.4f, .bounciness = 1}});
    auto* rb = ball->AddComponent<Rigidbody2D>(BodyDef{.angularDamping = 0});
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        // Heights count from the first upward movement. Without this flag the starting height of 3
        // would pass the check even if the ball never bounced.
        if (rb->velocity().y > 0) landed = true;
        if (landed) highest = std::max(highest, Pos(ball).y);
    }
    EXPECT_GT(highest, 2.5f); // nearly back to where it fell from
    collider->SetSharedMaterial({.friction = 0.4f, .bounciness = 0});
    Steps(200);
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.05f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);
}

TEST_F(Collider2DTest, FrictionSwappedAtRunTimeActsOnAContactAlreadyTouching) {
    engine::GameObject* floor = Floor({.friction = 1});
    engine::GameObject* crate = Make("Crate", {0, 0.5f});
    auto* box = crate->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.material = {.friction = 1}});
    // Keeps the crate from tipping when friction brakes it at its lower edge, so its speed depends
    // on friction alone.
    auto* rb = crate->AddComponent<Rigidbody2D>(BodyDef{.freezeRotation = true});
    Steps(5);
    // The contact with the floor exists since the first steps, and Box2D stores the mixed friction
    // in the contact when it is made. The swap therefore has to reach existing contacts as well as
    // later ones.
    box->SetSharedMaterial({.friction = 0});
    rb->SetVelocity({3, 0});
    Steps(25);
    // Half a second of sliding costs no speed although the floor's friction is 1, so a 0 on either
    // side wins. An average would have braked the crate.
    EXPECT_NEAR(rb->velocity().x, 3.0f, 0.01f); // friction mixes to 0
    box->SetSharedMaterial({.friction = 1});
    Steps(50);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 0.01f);
    EXPECT_TRUE(box->IsTouching(floor->GetComponent<physics::Collider2D>()));
}

} // namespace
