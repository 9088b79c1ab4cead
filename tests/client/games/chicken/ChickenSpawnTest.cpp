/*
 * Plays the chicken match with scripted random draws and checks what they lead to: how the type
 * table is filled, which kind and lane a spawn gets, when the pool makes new objects, and how a
 * chicken changes lane and shows its walk. Each test installs the quiet tuning before it enters
 * the match, then changes the live settings or places chickens by hand. Scripted draws are used up
 * in order, so a script has to list its rolls in the order the game asks for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/client/games/chicken/ChickenMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using ChickenSpawn = ChickenMatchTest;

// A type without a slot gets no key, so comparing the whole map also catches a type that should
// not be in the table at all.
std::map<int, int> TableCounts() {
    std::map<int, int> counts;
    for (int type : ChickenGamePool::Instance->indexPool()) ++counts[type];
    return counts;
}

TEST_F(ChickenSpawn, TheTypeTableGivesEachTypeItsSlotsAndTheRestToTypeZero) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    struct Case {
        const char* name;
        std::vector<int> chances;
        std::map<int, int> slots;
        int warnings;
    };
    // The chances are slots out of 100, and type 0 takes what is left over. With {30, 50} twenty
    // slots remain, so type 0 gets 30 + 20 = 50. With {60, 70} only 40 are left for type 1. In the
    // fourth case type 3 has no sprite set, so its 40 slots and the 30 unclaimed ones go to type
    // 0: 10 + 70 = 80.
    const Case cases[] = {
        {"below 100", {30, 50}, {{0, 50}, {1, 50}}, 0},
        {"at 100", {20, 30, 50}, {{0, 20}, {1, 30}, {2, 50}}, 0},
        {"above 100: the last gets what is left", {60, 70}, {{0, 60}, {1, 40}}, 1},
        {"a type past the sprite sets is not written", {10, 10, 10, 40}, {{0, 80}, {1, 10}, {2, 10}}, 1},
        {"none above 0", {0, -5}, {{0, 100}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings()->chickenAttribut.chickenEnemy.clear();
        for (int chance : c.chances) Settings()->chickenAttribut.chickenEnemy.push_back({.scorePoint = 10, .spawnProbability = chance});
        // Created inside the loop, so the count covers the warnings of this case alone.
        LogCapture log;
        Pool()->InitialIndexPool();
        EXPECT_EQ(TableCounts(), c.slots);
        EXPECT_EQ(log.Count("Chicken game: "), c.warnings);
    }
    // The table is shuffled: with two types it does not read as one block then the other.
    Settings()->chickenAttribut.chickenEnemy = {{.scorePoint = 10, .spawnProbability = 50}, {.scorePoint = 10, .spawnProbability = 50}};
    // Refilled with two equal halves: unshuffled, the first 50 slots would all be type 0. A fair
    // shuffle gives that by chance about once in 10^29 runs.
    Pool()->InitialIndexPool();
    const auto& table = Pool()->indexPool();
    EXPECT_FALSE(std::all_of(table.begin(), table.begin() + 50, [](int t) { return t == 0; }));
}

TEST_F(ChickenSpawn, ASingleSpawnTakesTheAllyRollAndALane) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    const int ally = Settings()->currentDifficultParam.allyProbability;
    // Not a bulk (roll 100), the ally roll, the lane.
    SpawnStep({100, static_cast<double>(ally), 2});
    auto chickens = ActiveChickens();
    ASSERT_EQ(chickens.size(), 1u);
    EXPECT_NE(dynamic_cast<ChickenAllyBehaviour*>(chickens[0]), nullptr) << "a roll at the ally chance is an ally";
    EXPECT_EQ(chickens[0]->spawnIndex(), 2);
    EXPECT_FLOAT_EQ(chickens[0]->transform()->position().x, 0.65f);
    EXPECT_FLOAT_EQ(chickens[0]->transform()->position().y, 7.0f);
    // One above the ally chance is an enemy. An enemy takes a fourth draw, the slot in the type
    // table, where the ally above needed only three.
    SpawnStep({100, static_cast<double>(ally + 1), 0, 0});
    chickens = ActiveChickens();
    ASSERT_EQ(chickens.size(), 2u);
    EXPECT_EQ(std::count_if(chickens.begin(), chickens.end(), [](auto* c) { return dynamic_cast<ChickenEnemyBehaviour*>(c); }), 1);
}

TEST_F(ChickenSpawn, ABulkBringsTwoToFourChickensNeverTwoInOneLane) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    StandStill();
    // A bulk roll (1), four lane swaps, then n extra chickens: 1, 2 and 3.
    for (int extra = 1; extra <= 3; ++extra) {
        // The chickens of the round before are put away first, otherwise they would be counted
        // with the new ones.
        for (ChickenBehaviour* chicken : ActiveChickens()) chicken->gameObject()->SetActive(false);
        engine::Random::Script({1, 3, 0, 1, 2, static_cast<double>(extra)});
        // One pair for each of the extra + 1 chickens: the ally roll, then the type slot. No lane
        // is drawn here, because a bulk takes its lanes from the four swaps.
        for (int k = 0; k <= extra; ++k) engine::Random::Script({100, 0});  // an enemy of type 0 each
        // The list is empty because the draws for this step are already queued above.
        SpawnStep({});
        std::set<int> lanes;
        for (ChickenBehaviour* chicken : ActiveChickens()) lanes.insert(chicken->spawnIndex());
        EXPECT_EQ(ActiveChickens().size(), static_cast<size_t>(extra + 1));
        EXPECT_EQ(lanes.size(), static_cast<size_t>(extra + 1)) << "each in a lane of its own";
    }
}

TEST_F(ChickenSpawn, QueuesGrowWhenEmptyAndNothingIsDestroyed) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    const int made = Pool()->objectsCreated();
    EXPECT_EQ(made, 5 + 5 + 2 + 2);
    // Seven single enemies in lanes 0, 1, 2, 3, 0, 1, 2, none put back in between. The queue holds
    // five, so the sixth and the seventh each need a new object.
    for (int i = 0; i < 7; ++i) SpawnStep({100, 100, static_cast<double>(i % 4), 0});
    EXPECT_EQ(ActiveChickens().size(), 7u);
    EXPECT_EQ(Pool()->objectsCreated(), made + 2) << "five in the queue, two more made";
}

TEST_F(ChickenSpawn, LaneChangesTurnInwardAtTheEdgesAndSnapOnArrival) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    StandStill();
    Settings()->currentDifficultParam.chickenMoveDelay = 0.5f;
    // With a chance of 100 the roll cannot fail, so only the delay decides when a lane change
    // starts.
    Settings()->currentDifficultParam.chickenMoveProbability = 100;
    ChickenEnemyBehaviour* right = PutEnemy(3, 2.0f);
    ChickenEnemyBehaviour* left = PutEnemy(0, 0.0f);
    // Stops just short of the 0.5 s delay: at 1/64 s a frame that is about 29 of 32 frames, so the
    // attempt falls within the 10 frames allowed below.
    RunFor(0.45);
    EXPECT_EQ(right->state(), ChickenBehaviour::CHICKEN_STATE::WALK);
    // Both attempts come due in the same frame: each a roll (100 passes), no side roll at an edge.
    engine::Random::Script({1, 1});
    ASSERT_TRUE(RunUntil([&] { return right->state() == ChickenBehaviour::CHICKEN_STATE::MOVE; }, 10));
    // The lane index changes when the move starts, while the chicken is still on its way; the
    // position is checked after it walks again.
    EXPECT_EQ(right->spawnIndex(), 2);
    EXPECT_FALSE(right->isRightDir());
    EXPECT_EQ(left->spawnIndex(), 1);
    EXPECT_TRUE(left->isRightDir());
    ASSERT_TRUE(RunUntil([&] { return right->state() == ChickenBehaviour::CHICKEN_STATE::WALK; }, 64));
    EXPECT_FLOAT_EQ(right->transform()->position().x, 0.65f) << "snapped onto the lane";
    EXPECT_FLOAT_EQ(right->rbd->velocity().x, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return left->state() == ChickenBehaviour::CHICKEN_STATE::WALK; }, 64));
    EXPECT_FLOAT_EQ(left->transform()->position().x, -0.65f);
}

TEST_F(ChickenSpawn, AMiddleLaneChickenGoesLeftOnOneAndRightOnZero) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    StandStill();
    Settings()->currentDifficultParam.chickenMoveDelay = 0.5f;
    Settings()->currentDifficultParam.chickenMoveProbability = 100;
    ChickenEnemyBehaviour* first = PutEnemy(1, 2.0f);
    ChickenEnemyBehaviour* second = PutEnemy(2, 2.0f);
    RunFor(0.45);
    // Both due in the same frame, in the order they joined: pass, side; pass, side.
    engine::Random::Script({1, 1, 1, 0});
    ASSERT_TRUE(RunUntil([&] { return first->state() == ChickenBehaviour::CHICKEN_STATE::MOVE; }, 10));
    // Side roll 1 takes the first chicken from lane 1 to 0, and side roll 0 takes the second from
    // lane 2 to 3.
    EXPECT_EQ(first->spawnIndex(), 0);
    EXPECT_EQ(second->spawnIndex(), 3);
    EXPECT_EQ(second->state(), ChickenBehaviour::CHICKEN_STATE::MOVE);
}

TEST_F(ChickenSpawn, TheWalkCycleShowsTenFramesASecond) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    StandStill();
    ChickenEnemyBehaviour* enemy = PutEnemy(1, 2.0f, 2);
    std::vector<std::string> shown;
    // The first change seen is to walk0, so the sprite from before the walk is kept here as the
    // starting point.
    std::string last = enemy->chickenSprite->sprite;
    for (int frame = 0; frame < 64; ++frame) {
        Frames(1);
        if (enemy->chickenSprite->sprite != last) shown.push_back(last = enemy->chickenSprite->sprite);
    }
    // 0.1 s of 1/64 s frames: a change every seventh frame, nine in a second.
    EXPECT_EQ(shown.size(), 9u);
    // An ASSERT, because the two lines below index the list and must not run on a shorter one.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "chicken_enemy2_walk0");
    EXPECT_EQ(shown[1], "chicken_enemy2_walk1");
}

} // namespace
} // namespace testing_support
