// The arena's path grid, as the walking enemies use it: built from the walls
// when the scene starts, blocking the border and the cover, and routing round
// them.
#include <cmath>

#include <gtest/gtest.h>

#include "client/games/shooter/ShooterTemplates.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/PathRequester.hpp"
#include "platform/services/PathService.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"

namespace testing_support {
namespace {

using ShooterArenaPath = ShooterMatchTest;
using engine::Vector2;

// CellAt writes the cell's column and row into x and y, so the answer is for the whole cell the
// point falls in, not for the exact point.
bool Walkable(const services::PathGrid& grid, Vector2 at) {
    int x = 0;
    int y = 0;
    grid.CellAt(at, x, y);
    return grid.IsWalkable(x, y);
}

TEST_F(ShooterArenaPath, TheSceneGridBlocksTheWallsAndCoverAndRoutesRoundThem) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterShooter());
    services::PathService* service = services::PathService::Instance.Get();
    ASSERT_NE(service, nullptr);
    const services::PathGrid& grid = service->grid();
    ASSERT_FALSE(grid.empty());
    // The cells of one row must span the arena from border to border, which is twice
    // kArenaHalfSize.
    EXPECT_FLOAT_EQ(grid.cellSize() * static_cast<float>(grid.width()), 2 * shootergame::kArenaHalfSize);
    EXPECT_TRUE(Walkable(grid, {0, 0}));
    EXPECT_FALSE(Walkable(grid, {5, 5})) << "cover";
    EXPECT_FALSE(Walkable(grid, {-13.9f, 0})) << "against the border an enemy's body would be in the wall";
    for (Vector2 spawn : shootergame::ShooterArenaPoints().enemy) EXPECT_TRUE(Walkable(grid, spawn));

    // Across the cover at (5, 5): the route goes round it.
    auto* requester = engine::GameObject::Create("Walker")->AddComponent<services::PathRequester>();
    // The callback gets the path by reference, so the error flag and the waypoints are copied here
    // to be read after the call has returned.
    services::Path held;
    held.waypoints.reserve(64);
    bool answered = false;
    // Start and goal lie 2.5 to the left and right of the cover's centre at the same height, so
    // the straight line between them passes through (5, 5) and a route that ignored the cover
    // would show.
    requester->StartPath({2.5f, 5.0f}, {7.5f, 5.0f}, [&](const services::Path& path) {
        answered = true;
        held.error = path.error;
        held.waypoints.assign(path.waypoints.begin(), path.waypoints.end());
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }, 10));
    EXPECT_TRUE(requester->IsDone());
    ASSERT_FALSE(held.error);
    ASSERT_FALSE(held.waypoints.empty());
    EXPECT_LT((held.waypoints.back() - Vector2{7.5f, 5.0f}).magnitude(), 0.5f);
    for (Vector2 p : held.waypoints) {
        EXPECT_TRUE(Walkable(grid, p));
        // A point is in the cover when both distances are below 1.5: (5, 6) fails with 0 and 1,
        // while (5, 7) passes because its y is 2 away.
        EXPECT_FALSE(std::abs(p.x - 5.0f) < 1.5f && std::abs(p.y - 5.0f) < 1.5f) << "through the cover at " << p.x << "," << p.y;
    }
}

} // namespace
} // namespace testing_support
