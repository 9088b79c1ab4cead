/*
 * Covers rays, point, circle and box overlaps against colliders placed at known spots. Most tests
 * query straight after creating the boxes, without a step, so a query has to see new, moved or
 * destroyed objects at once. The order of results matters as much as the hits: rays report by
 * distance, while overlaps and zero-length rays report by creation order.
 */
#include <array>

#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTest.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using physics::Collider2D;
using physics::Physics2D;
using physics::RaycastHit2D;
using physics_test::PhysicsTest;

class Physics2DQueryTest : public PhysicsTest {
protected:
    Collider2D* Box(const char* name, Vector2 at, int layer = 0, bool trigger = false) {
        GameObject* go = Make(name, at);
        go->layer = layer;
        // The default box is one unit wide and high, so its faces lie 0.5 from its position; the
        // expected distances below build on that. No body is added.
        return go->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.isTrigger = trigger});
    }
};

TEST_F(Physics2DQueryTest, ARayHitsTheNearestColliderWithPointNormalAndDistance) {
    // The far box is made first, so picking the oldest collider would give the wrong answer here.
    Box("Far", {6, 0});
    Collider2D* near = Box("Near", {3, 0});
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}); // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // The left face of the box at x = 3 is at 3 - 0.5 = 2.5. The distance is in world units, not
    // in multiples of the direction's length 2.
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
    EXPECT_EQ(hit.transform(), near->transform());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f)); // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    std::array<RaycastHit2D, 4> all{};
    // The return value is the number of entries filled, nearest first.
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, all), 2);
    EXPECT_EQ(all[0].collider->name(), "Near");
    EXPECT_EQ(all[1].collider->name(), "Far");
    EXPECT_EQ(Physics2D::Raycast({3, 0}, {1, 0}).collider->name(), "Far"); // starting inside Near
}

TEST_F(Physics2DQueryTest, AZeroLengthRayIsAPointQuery) {
    Collider2D* a = Box("A", {0, 0});
    Collider2D* b = Box("B", {0.2f, 0});
    // x = 0.1 lies in both boxes, A covering -0.5 to 0.5 and B covering -0.3 to 0.7. The older one
    // wins, and the hit reports the query point itself at distance 0.
    const RaycastHit2D hit = Physics2D::Raycast({0.1f, 0}, Vector2::zero());
    EXPECT_EQ(hit.collider, a);
    EXPECT_EQ(hit.point, Vector2(0.1f, 0));
    EXPECT_EQ(hit.distance, 0.0f);
    std::array<RaycastHit2D, 10> hits{};
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0.1f, 0}, Vector2::zero(), hits), 2);
    EXPECT_EQ(hits[1].collider, b);
    EXPECT_FALSE(Physics2D::Raycast({5, 5}, Vector2::zero()));
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0.1f, 0}, {1, 0}, hits, 0.0f), 2); // no distance either
}

TEST_F(Physics2DQueryTest, QueriesKeepToTheirLayerMaskAndToTheTriggerSetting) {
    Box("Ground", {0, 0}, 8);
    Box("Sensor", {5, 0}, 0, true);
    Box("Hidden", {10, 0}, 2); // "Ignore Raycast"
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 0), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}, 1 << 8), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({5, 0}), nullptr);
    // The default mask leaves out layer 2, so this box is found only when all layers are asked
    // for.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({10, 0}, Physics2D::kAllLayers), nullptr);
    // A static setting that applies to later queries of every kind, as the point and ray checks
    // below show.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    EXPECT_EQ(Physics2D::Raycast({5, 5}, Vector2::down()).collider, nullptr);
}

TEST_F(Physics2DQueryTest, ACappedOverlapAlwaysGivesTheOldestCollidersInCreationOrder) {
    // Made far to near, so distance order and creation order differ.
    for (int i = 0; i < 30; ++i) Box("Enemy", {12.0f - 0.4f * static_cast<float>(i), 0}, 9);
    std::array<Collider2D*, 20> first{}, again{};
    // All 30 boxes, from x = 12.0 down to 0.4, lie within 13, but the array holds 20. The ten made
    // last, which are the nearest, are dropped.
    ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 13, first, 1 << 9), 20);
    for (size_t i = 1; i < first.size(); ++i) EXPECT_LT(first[i - 1]->creationOrder(), first[i]->creationOrder());
    EXPECT_NEAR(first[0]->transform()->position().x, 12.0f, 1e-4f);
    // Stepping the world must not change which colliders are given, nor their order.
    Steps(3);
    ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 13, again, 1 << 9), 20);
    EXPECT_EQ(first, again);
    // Boxes at 0.4, 0.8 and 1.2 have left faces at -0.1, 0.3 and 0.7; the next, at 1.6, starts at
    // 1.1 and is out of reach.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, first, 1 << 9), 3); // x of 0.4, 0.0, 0.8 reach within 1
    // Compared with the second array, because the query above has just overwritten the start of
    // the first.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 13, 1 << 9), again[0]);
}

TEST_F(Physics2DQueryTest, ABoxOverlapTurnsWithItsAngle) {
    Box("Post", {2, 2});
    // Unturned, the strip covers y from -0.1 to 0.1 and passes below the box, which starts at y =
    // 1.5. At 45 degrees its end reaches about (2.12, 2.12), inside the box.
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {6, 0.2f}, 0), nullptr);
    EXPECT_NE(Physics2D::OverlapBox({0, 0}, {6, 0.2f}, 45), nullptr);
    std::array<Collider2D*, 2> found{};
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0, 0}, {6, 0.2f}, 45, found), 1);
}

// Nothing physical is created in this test, and each query must still return an empty result.
TEST_F(Physics2DQueryTest, WithoutAWorldQueriesFindNothing) {
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    std::array<Collider2D*, 2> found{};
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 5, found), 0);
}

TEST_F(Physics2DQueryTest, AnObjectDestroyedThisFrameIsNotFound) {
    Collider2D* box = Box("Box", {0, 0});
    GameObject::Destroy(box->gameObject());
    // No step runs after the destruction, so the queries themselves must leave out an object that
    // is on its way out.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
}

} // namespace
