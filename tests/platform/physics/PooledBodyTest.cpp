// A pooled body made inactive at load and first switched on in play — as a
// game's falling pieces are — joins the world without a heap allocation.
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTest.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace {

using engine::GameObject;
using physics_test::PhysicsTest;
using testing_support::AllocationCounter;

class PooledBodyTest : public PhysicsTest {};

TEST_F(PooledBodyTest, ABodyFirstSwitchedOnInPlayDoesNotAllocate) {
    Floor();
    GameObject* pool = Make("Pool", {0, 0});
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 6; ++i) {
        GameObject* piece = GameObject::Create("Piece", pool->transform(), /*active=*/false);
        piece->transform()->localPosition = {static_cast<float>(i) * 1.5f - 4.0f, 2.0f, 0.0f};
        piece->AddComponent<physics::Rigidbody2D>(physics::BodyDef{});
        piece->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.4f});
        pieces.push_back(piece);
    }
    pieces[0]->SetActive(true); // the world has met one before
    Steps(60);

    AllocationCounter::Start();
    for (size_t i = 1; i < pieces.size(); ++i) {
        pieces[i]->SetActive(true);
        Steps(10);
    }
    Steps(60); // they fall onto the floor and rest there
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    for (GameObject* piece : pieces) EXPECT_LT(Pos(piece).y, 1.0f) << "it did fall";
}

} // namespace
