/*
 * Tests the search on a PathGrid by itself, then the PathService that runs it for requesters
 * across frames. StartPath puts a request into the service's queue, a tick in a later frame
 * searches the grid and calls back with the Path, and Step advances one frame. A Path carries
 * either waypoints or an error flag, and an empty route without an error means start and end share
 * a cell. Two tests also count allocations, each after a first round that lets the memory grow to
 * its working size.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/services/PathGrid.hpp"
#include "platform/services/PathRequester.hpp"
#include "platform/services/PathService.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using services::Path;
using services::PathGrid;
using services::PathGridLayout;
using services::PathRequester;
using services::PathService;

/// A grid drawn as text, top row first: '#' blocked, anything else free.
PathGrid Drawn(const std::vector<std::string>& rows) {
    // The text runs from the top down while y grows upwards, so row r becomes y = height - 1 - r:
    // in a drawing of three rows the first line is y = 2. There must be at least one row, and the
    // other rows must be as long as the first.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    PathGrid grid({0, 0}, width, height, 1.0f);
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x) grid.SetWalkable(x, height - 1 - r, rows[static_cast<size_t>(r)][static_cast<size_t>(x)] != '#');
    return grid;
}

// Holds only for grids with origin (0, 0) and cell size 1, like those from Drawn.
Vector2 Center(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

/// The cells a path visits, as "x,y" steps.
std::vector<std::string> Cells(const Path& path) {
    std::vector<std::string> cells;
    // Floor and not a bare cast, which rounds towards zero and would put -0.5 into cell 0 instead
    // of -1.
    for (Vector2 p : path.waypoints) cells.push_back(std::to_string(static_cast<int>(std::floor(p.x))) + "," + std::to_string(static_cast<int>(std::floor(p.y))));
    return cells;
}

TEST(PathGridTest, AStraightRouteLeavesOutTheStartCellAndEndsOnTheGoalCentre) {
    // The columns start at x = -2, so -1.9 lies in column 0 and 2.7 in column 4, both in the
    // bottom row. Without the start cell, columns 1 to 4 remain as four waypoints, the first at x
    // = -2 + 1.5 = -0.5.
    PathGrid grid({-2, -1}, 5, 3, 1.0f);
    Path path;
    ASSERT_TRUE(grid.FindPath({-1.9f, -0.2f}, {2.7f, -0.4f}, path));
    EXPECT_FALSE(path.error);
    ASSERT_EQ(path.waypoints.size(), 4u);
    EXPECT_EQ(path.waypoints.front(), (Vector2{-0.5f, -0.5f}));
    EXPECT_EQ(path.waypoints.back(), (Vector2{2.5f, -0.5f}));
}

TEST(PathGridTest, TheSameCellGivesAnEmptyRouteWithoutError) {
    PathGrid grid({0, 0}, 4, 4, 1.0f);
    Path path;
    path.waypoints = {{9, 9}};
    EXPECT_TRUE(grid.FindPath({1.2f, 1.3f}, {1.8f, 1.9f}, path));
    EXPECT_FALSE(path.error);
    EXPECT_TRUE(path.waypoints.empty()) << "the old content is dropped";
}

TEST(PathGridTest, DiagonalStepsNeverCutACorner) {
    // From the lower left round the wall's corner to the upper right: the
    // diagonal past the corner cell is refused, so the route steps round it.
    const PathGrid drawn = Drawn({
        "...",
        ".#.",
        "...",
    });
    PathGrid grid = drawn;
    Path path;
    ASSERT_TRUE(grid.FindPath(Center(0, 0), Center(2, 2), path));
    const std::vector<std::string> cells = Cells(path);
    // One such route is (1,0), (2,0), (2,1), (2,2). Going from (1,0) straight to (2,1) would save
    // a step but cuts past the blocked centre.
    ASSERT_EQ(cells.size(), 4u) << "two straight steps, then round the corner";
    for (size_t i = 0; i + 1 < path.waypoints.size(); ++i) {
        // The waypoints are cell centres one step apart, so each part of `d` is -1, 0 or 1, and
        // adding it to a centre gives the centre of the neighbouring cell.
        const Vector2 d = path.waypoints[i + 1] - path.waypoints[i];
        if (d.x != 0 && d.y != 0) {
            // A diagonal step: both side cells must be free.
            EXPECT_TRUE(grid.IsWalkable(static_cast<int>(path.waypoints[i].x + d.x), static_cast<int>(path.waypoints[i].y)));
            EXPECT_TRUE(grid.IsWalkable(static_cast<int>(path.waypoints[i].x), static_cast<int>(path.waypoints[i].y + d.y)));
        }
    }
    EXPECT_EQ(cells.back(), "2,2");
}

TEST(PathGridTest, AnOpenDiagonalIsTakenAndTheRouteIsShortest) {
    PathGrid grid({0, 0}, 6, 6, 1.0f);
    Path path;
    ASSERT_TRUE(grid.FindPath(Center(0, 0), Center(5, 3), path));
    // Octile distance: 3 diagonals and 2 straight steps.
    EXPECT_EQ(path.waypoints.size(), 5u);
}

TEST(PathGridTest, AWallIsWalkedRoundAndEqualInputsGiveEqualRoutes) {
    PathGrid grid = Drawn({
        "........",
        "..####..",
        "..#.....",
        "..#.##..",
        "........",
    });
    Path first;
    Path second;
    ASSERT_TRUE(grid.FindPath(Center(0, 2), Center(3, 2), first));
    // The second search runs on the same grid object, so anything the first one left behind in it
    // would show up as a different route.
    ASSERT_TRUE(grid.FindPath(Center(0, 2), Center(3, 2), second));
    EXPECT_EQ(first.waypoints, second.waypoints);
    for (Vector2 p : first.waypoints) EXPECT_TRUE(grid.IsWalkable(static_cast<int>(p.x), static_cast<int>(p.y)));
    EXPECT_EQ(Cells(first).back(), "3,2");
    // Through the gap at (3,1)..(3,0): down from the start row, along the
    // bottom, up through the gap, not over the top.
    for (Vector2 p : first.waypoints) EXPECT_LT(p.y, 4.0f);
}

TEST(PathGridTest, TiesBreakTheSameWayEveryTime) {
    // An open square has many shortest routes between opposite corners; the
    // chosen one never changes.
    PathGrid grid({0, 0}, 5, 5, 1.0f);
    Path path;
    ASSERT_TRUE(grid.FindPath(Center(0, 0), Center(4, 2), path));
    // Two diagonal and two straight steps can be put in six orders of equal length. This pins the
    // one with the diagonals first, so a change in how the search breaks ties fails here.
    EXPECT_EQ(Cells(path), (std::vector<std::string>{"1,1", "2,2", "3,2", "4,2"}));
}

TEST(PathGridTest, EndsInWallsSnapToTheNearestFreeCell) {
    PathGrid grid = Drawn({
        ".....",
        ".###.",
        ".###.",
        ".....",
    });
    Path path;
    // The start lies in the wall's left column, the end beyond the grid.
    ASSERT_TRUE(grid.FindPath({1.2f, 1.5f}, {40.0f, 1.5f}, path));
    // The end at x = 40 is pulled back to the last column at the same height, cell (4, 1), which
    // is free.
    EXPECT_EQ(Cells(path).back(), "4,1");
    // The blocked start cell must not appear in the route; the search sets out from a free cell
    // nearby.
    EXPECT_NE(Cells(path).front(), "1,1");
    EXPECT_TRUE(grid.IsWalkable(static_cast<int>(path.waypoints.front().x), static_cast<int>(path.waypoints.front().y)));
}

TEST(PathGridTest, NoRouteOrNoFreeCellIsAnError) {
    PathGrid walled = Drawn({
        "..#..",
        "..#..",
        "..#..",
    });
    Path path;
    // The wall spans the full height, so both ends are free but lie in separate halves.
    EXPECT_FALSE(walled.FindPath(Center(0, 1), Center(4, 1), path));
    EXPECT_TRUE(path.error);
    EXPECT_TRUE(path.waypoints.empty());

    PathGrid blocked = Drawn({"##", "##"});
    // Moving an end to the nearest free cell cannot help when the grid has none.
    EXPECT_FALSE(blocked.FindPath(Center(0, 0), Center(1, 1), path));
    EXPECT_TRUE(path.error);
    // A diagonal gap is no gap: it would cut two corners.
    PathGrid diagonal = Drawn({
        ".#",
        "#.",
    });
    EXPECT_FALSE(diagonal.FindPath(Center(0, 1), Center(1, 0), path));
}

TEST(PathGridTest, OutsideTheGridNothingIsWalkableAndNothingChanges) {
    PathGrid grid({0, 0}, 3, 3, 0.5f);
    // Columns -1 and 3 lie just outside the valid 0 to 2, and writing to them must have no effect.
    grid.SetWalkable(-1, 0, true);
    grid.SetWalkable(3, 0, false);
    EXPECT_FALSE(grid.IsWalkable(-1, 0));
    EXPECT_FALSE(grid.IsWalkable(0, 3));
    EXPECT_TRUE(grid.IsWalkable(2, 2));
    // With half-unit cells the centre is (1 + 0.5) * 0.5 = 0.75 across and (2 + 0.5) * 0.5 = 1.25
    // up.
    EXPECT_EQ(grid.CellCenter(1, 2), (Vector2{0.75f, 1.25f}));
    int x = 0;
    int y = 0;
    // Far-off points land on the nearest edge cell. 1e30 does not fit an int and converting it is
    // undefined, so the limits have to be applied before the conversion.
    grid.CellAt({-1e30f, 1e30f}, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
}

TEST(PathGridTest, ASearchAfterTheFirstAllocatesNothing) {
    PathGrid grid({0, 0}, 100, 100, 1.0f);
    // The wall leaves ten free rows at either end, so the search has to spread a long way before
    // it gets round.
    for (int y = 10; y < 90; ++y) grid.SetWalkable(50, y, false);
    Path path;
    // This search may allocate its working memory and the room for the waypoints; the same request
    // repeated on the same `path` has to manage with both.
    ASSERT_TRUE(grid.FindPath(Center(5, 50), Center(95, 50), path));
    testing_support::AllocationCounter::Start();
    // The result is kept and checked only after counting has stopped, so that the test framework's
    // own allocations stay out of the count.
    const bool found = grid.FindPath(Center(5, 50), Center(95, 50), path);
    EXPECT_EQ(testing_support::AllocationCounter::Stop(), 0);
    EXPECT_TRUE(found);
}

// A scene with one PathService over an open 10 by 10 grid; tests replace the grid or settings
// where they need others.
class PathServiceTest : public testing_support::EngineTest {
protected:
    PathServiceTest() {
        service = GameObject::Create("Paths")->AddComponent<PathService>();
        // The answers per frame must not depend on the speed of the machine. The budget test
        // switches this off and brings its own clock.
        service->deterministic = true;
        service->SetGrid(PathGrid({0, 0}, 10, 10, 1.0f));
    }

    /// A requester that copies the waypoints of every answer it gets.
    struct Walker {
        PathRequester* requester = nullptr;
        std::vector<Path> answers;
        // The callback keeps the address of this Walker, so it must stay where it is while a
        // request is pending. Tests that hold walkers in a vector call StartPath with callbacks of
        // their own.
        void Ask(Vector2 from, Vector2 to) {
            requester->StartPath(from, to, [this](const Path& path) { answers.push_back(path); });
        }
    };
    Walker MakeWalker(const char* name) { return Walker{GameObject::Create(name)->AddComponent<PathRequester>(), {}}; }

    PathService* service = nullptr;
};

// Neither StartPath nor a tick in the same frame may call back, so a caller can finish its own
// setup after asking.
TEST_F(PathServiceTest, TheAnswerComesOnALaterFrame) {
    Walker walker = MakeWalker("Walker");
    Step();
    walker.Ask(Center(0, 0), Center(3, 0));
    EXPECT_FALSE(walker.requester->IsDone());
    service->Tick(); // the same frame: not yet
    EXPECT_TRUE(walker.answers.empty());
    EXPECT_FALSE(walker.requester->IsDone());
    Step();
    ASSERT_EQ(walker.answers.size(), 1u);
    EXPECT_FALSE(walker.answers[0].error);
    EXPECT_EQ(walker.answers[0].waypoints.back(), Center(3, 0));
    EXPECT_TRUE(walker.requester->IsDone());
    EXPECT_EQ(service->ServedCount(), 1u);
}

TEST_F(PathServiceTest, NoRouteAndNoGridAnswerWithAnError) {
    // Three cells in a row with the middle one blocked, so nothing leads round it.
    PathGrid grid({0, 0}, 3, 1, 1.0f);
    grid.SetWalkable(1, 0, false);
    service->SetGrid(grid);
    Walker walker = MakeWalker("Walker");
    walker.Ask(Center(0, 0), Center(2, 0));
    Step();
    ASSERT_EQ(walker.answers.size(), 1u);
    EXPECT_TRUE(walker.answers[0].error);

    // A default grid has no cells. The request is still answered, with an error, so that a
    // requester does not wait forever.
    service->SetGrid(PathGrid());
    walker.Ask(Center(0, 0), Center(2, 0));
    Step();
    ASSERT_EQ(walker.answers.size(), 2u);
    EXPECT_TRUE(walker.answers[1].error);
}

TEST_F(PathServiceTest, CancelledDisabledHiddenOrReplacedRequestsAreNeverAnswered) {
    Walker cancelled = MakeWalker("Cancelled");
    Walker disabled = MakeWalker("Disabled");
    Walker hidden = MakeWalker("Hidden");
    Walker respawned = MakeWalker("Respawned");
    Walker replaced = MakeWalker("Replaced");
    // All five requests are pending when each is dropped in its own way below; none has been
    // served yet.
    for (Walker* w : {&cancelled, &disabled, &hidden, &respawned, &replaced}) w->Ask(Center(0, 0), Center(5, 5));
    cancelled.requester->Cancel();
    disabled.requester->SetEnabled(false);
    hidden.requester->gameObject()->SetActive(false);
    respawned.requester->gameObject()->SetActive(false);
    respawned.requester->gameObject()->SetActive(true); // hidden and shown again before the answer
    replaced.Ask(Center(0, 0), Center(9, 0));
    // `replaced` is left out because its newer request is still waiting.
    for (Walker* w : {&cancelled, &disabled, &hidden, &respawned}) EXPECT_TRUE(w->requester->IsDone()) << w->requester->name();
    Step();
    for (Walker* w : {&cancelled, &disabled, &hidden, &respawned}) EXPECT_TRUE(w->answers.empty()) << w->requester->name();
    ASSERT_EQ(replaced.answers.size(), 1u) << "only the newer request is answered";
    EXPECT_EQ(replaced.answers[0].waypoints.back(), Center(9, 0));
}

TEST_F(PathServiceTest, ADestroyedRequesterIsSkipped) {
    Walker gone = MakeWalker("Gone");
    Walker kept = MakeWalker("Kept");
    // The doomed request stands first in the queue, so this also shows that skipping it does not
    // hold up the one behind.
    gone.Ask(Center(0, 0), Center(5, 5));
    kept.Ask(Center(0, 0), Center(5, 5));
    GameObject::Destroy(gone.requester->gameObject()); // gone at the end of the next frame
    Step();
    EXPECT_TRUE(gone.answers.empty());
    EXPECT_EQ(kept.answers.size(), 1u);
}

TEST_F(PathServiceTest, TheBudgetSpreadsRequestsOverFramesInOrder) {
    // The clock counts in seconds and the budget in milliseconds. Two readings after the first
    // make 1.2 ms, which is past the budget of 1, so five requests need three frames: two, two and
    // one.
    double now = 0.0;
    service->deterministic = false;
    service->frameBudgetMs = 1.0f;
    // Each reading of the clock moves it by 0.6 ms: two requests fit a tick.
    service->SetClock([&now] { return now += 0.0006; });
    std::vector<Walker> walkers;
    for (const char* name : {"A", "B", "C", "D", "E"}) walkers.push_back(MakeWalker(name));
    std::vector<std::string> order;
    for (Walker& w : walkers) {
        PathRequester* r = w.requester;
        // The callbacks write names into one shared list, since answers kept per walker would not
        // show the order between them.
        r->StartPath(Center(0, 0), Center(1, 1), [&order, r](const Path&) { order.push_back(r->name()); });
    }
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D"}));
    // A request left over when the budget runs out stays pending and keeps its place for the next
    // frame.
    EXPECT_FALSE(walkers[4].requester->IsDone());
    Step();
    EXPECT_EQ(order.size(), 5u);
    EXPECT_EQ(service->QueuedCount(), 0u);
}

TEST_F(PathServiceTest, ACallbackMayAskAgainAndIsAnsweredNextFrame) {
    PathRequester* requester = GameObject::Create("Chaser")->AddComponent<PathRequester>();
    int answers = 0;
    // The callback passes itself on by name and captures by reference, so it has to outlive the
    // last answer. It stops asking at the third.
    std::function<void(const Path&)> again = [&](const Path&) {
        ++answers;
        if (answers < 3) requester->StartPath(Center(0, 0), Center(4, 4), again);
    };
    requester->StartPath(Center(0, 0), Center(4, 4), again);
    Step();
    // A request made inside a callback waits for the next frame. Served in the same tick, the
    // chain would give all three answers at once and could keep a tick from ending.
    EXPECT_EQ(answers, 1);
    // The request made in the callback counts as pending; finishing the first one must not mark it
    // done.
    EXPECT_FALSE(requester->IsDone());
    Step();
    Step();
    EXPECT_EQ(answers, 3);
    EXPECT_TRUE(requester->IsDone());
}

TEST_F(PathServiceTest, SteadyRequestsAllocateNothing) {
    std::vector<Walker> walkers;
    for (int i = 0; i < 8; ++i) walkers.push_back(MakeWalker("Walker"));
    int answers = 0;
    const auto ask = [&] {
        for (Walker& w : walkers) w.requester->StartPath(Center(0, 0), Center(9, 9), [&answers](const Path&) { ++answers; });
    };
    ask();
    Step(); // warms the queue and the search's memory
    ask();
    // The frame has to advance before the requests are due, but the service must not serve them
    // during Step. Disabling it leaves the queue in place, and the count then covers its Tick
    // alone.
    service->SetEnabled(false); // ticked by hand below, alone
    Step();
    testing_support::AllocationCounter::Start();
    service->Tick();
    const long allocations = testing_support::AllocationCounter::Stop();
    // Eight answers from each round show that the measured tick really did its work.
    EXPECT_EQ(answers, 16);
    EXPECT_EQ(allocations, 0);
}

TEST_F(PathServiceTest, WithoutAServiceARequestIsAnErrorAndStaysDone) {
    Walker waiting = MakeWalker("Waiting");
    waiting.Ask(Center(0, 0), Center(1, 1));
    // The service goes away while a request is still in its queue.
    GameObject::Destroy(service->gameObject());
    Step();
    ASSERT_FALSE(PathService::Instance);
    EXPECT_TRUE(waiting.requester->IsDone()) << "a request the service took with it is cancelled";
    EXPECT_TRUE(waiting.answers.empty());
    PathRequester* requester = GameObject::Create("Lost")->AddComponent<PathRequester>();
    testing_support::LogCapture log;
    // With no service the request is dropped at once with a log message, and the callback is not
    // called even with an error.
    requester->StartPath({0, 0}, {1, 1}, [](const Path&) { ADD_FAILURE() << "nobody answers"; });
    EXPECT_TRUE(requester->IsDone());
    EXPECT_TRUE(log.Contains("has no PathService"));
}

TEST_F(PathServiceTest, TheGridIsBuiltFromTheStaticWallsOnStart) {
    constexpr int kWallLayer = 8;
    // Places a box at the given centre. With no Rigidbody2D added it counts as static, which is
    // what the grid looks for.
    auto wall = [](const char* name, Vector2 at, Vector2 size, int layer) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->localPosition = {at.x, at.y, 0};
        return go->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = size});
    };
    wall("Wall", {5.5f, 5.5f}, {1, 1}, kWallLayer); // fills cell (5, 5)
    // This box, the trigger and the mover each differ from a real wall in one respect: layer,
    // trigger flag or moving body. Each stands in a cell of its own, so a failure points at the
    // rule that broke.
    wall("OtherLayer", {2.5f, 2.5f}, {1, 1}, 0);
    GameObject* trigger = GameObject::Create("Trigger");
    trigger->layer = kWallLayer;
    trigger->transform()->localPosition = {7.5f, 7.5f, 0};
    trigger->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.5f, .isTrigger = true});
    GameObject* mover = GameObject::Create("Mover");
    mover->layer = kWallLayer;
    mover->transform()->localPosition = {8.5f, 1.5f, 0};
    mover->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
    mover->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.5f});

    // The grid is built when the service starts, during the Step below, so the walls have to be in
    // the scene by then.
    PathService* built = GameObject::Create("Scene paths")->AddComponent<PathService>();
    built->gridLayout = PathGridLayout{.origin = {0, 0}, .width = 10, .height = 10, .cellSize = 1.0f, .agentRadius = 0.4f,
                                   .wallLayerMask = 1 << kWallLayer};
    Step();
    const PathGrid& grid = built->grid();
    ASSERT_EQ(grid.width(), 10);
    EXPECT_FALSE(grid.IsWalkable(5, 5)) << "the wall's own cell";
    // The centre of this cell is at x = 4.5 and the wall begins at 5.0, so the gap of 0.5 is more
    // than the agent radius of 0.4.
    EXPECT_TRUE(grid.IsWalkable(4, 5)) << "a cell whose agent disc misses the wall";
    EXPECT_TRUE(grid.IsWalkable(2, 2)) << "not on a wall layer";
    EXPECT_TRUE(grid.IsWalkable(7, 7)) << "triggers are no walls";
    EXPECT_TRUE(grid.IsWalkable(8, 1)) << "moving bodies are no walls";
    // A wider agent: the disc at the neighbours' centres reaches the wall.
    PathGrid wide = PathGrid::FromWalls({.origin = {0, 0}, .width = 10, .height = 10, .cellSize = 1.0f, .agentRadius = 0.6f,
                                         .wallLayerMask = 1 << kWallLayer});
    // A radius of 0.6 bridges the same gap of 0.5. The centre of cell (3, 5) is 1.5 away from the
    // wall and stays free.
    EXPECT_FALSE(wide.IsWalkable(4, 5));
    EXPECT_TRUE(wide.IsWalkable(3, 5));
    // A second service in the scene works with its own grid but does not take over the shared
    // pointer.
    EXPECT_EQ(PathService::Instance.Get(), service) << "the first service keeps Instance";
}

} // namespace
