/*
 * Checks when the pool lets objects in: how its timers advance, what a roll against the chance
 * does, how the jackpot timer is kept and how the pools grow. Tests set speeds to 0 so that
 * spawned objects stay on the field and can be counted, and script the random draws so that rolls
 * and entries are known. Frames are then stepped in exact numbers, since each expectation rests on
 * how many 1/64 s steps fill a period. Draws must be scripted before the frame that uses them.
 */
#include <gtest/gtest.h>

#include <map>

#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "client/games/minion/MinionPlaneBehaviour.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "tests/client/games/minion/MinionMatchTest.hpp"

namespace testing_support {
namespace {


class MinionSpawn : public MinionMatchTest {
protected:
    /// Quiet, and everything that spawns stands where it came in.
    static Json StandingTuning() {
        Json t = QuietTuning();
        for (Json& level : t["difficultLevelParam"]) {
            level["minionSpeed"] = 0.0;
            level["planeSpeed"] = 0.0;
        }
        return t;
    }
};

/// Crossing minions of each kind, keyed by indexPrefab.
std::map<int, int> CrossingByKind() {
    // A kind with nothing on the field gets no key, so count(-1) can test for absence, while
    // indexing the returned map reads 0.
    std::map<int, int> out;
    for (MinionNormalBehaviour* minion : engine::GameObject::FindObjectsOfType<MinionNormalBehaviour>())
        if (!minion->onTouched()) ++out[minion->indexPrefab];
    return out;
}

int CrossingPlanes() {
    int count = 0;
    for (MinionPlaneBehaviour* plane : engine::GameObject::FindObjectsOfType<MinionPlaneBehaviour>())
        if (!plane->onTouched()) ++count;
    return count;
}

/// Every draw from now on is 0: each spawn roll passes, and each object
/// comes in from the left at y 0 without drift, standing still at speed 0.
void StillEntries() {
    // A spawn that passes takes four draws, one for the roll and three for the entry, so this
    // lasts for 1000 spawns.
    for (int i = 0; i < 4000; ++i) engine::Random::Script({0.0});
}

// Frames of 1/64 s: with a rate scale of 2 each frame adds 1/32 to the timer,
// so a period of 3 is reached after exactly 1.5 s.
TEST_F(MinionSpawn, TimersRunAtTheLevelsRateScaleAndRollAtEachPeriod) {
    Json tuning = StandingTuning();
    for (Json& level : tuning["difficultLevelParam"]) {
        level["minionRateScale"] = 2.0;
        level["planeRateScale"] = 0.5;
    }
    tuning["minionNormalAttribut"][0] = {{"scorePoint", 10}, {"spawnProbability", 100}, {"spawnRate", 3.0}};
    // With a period of 0 this kind is due on every frame, and since the scripted draws are 0 as
    // well, the test shows that even the lowest draw does not pass a chance of 0.
    tuning["minionNormalAttribut"][1] = {{"scorePoint", 10}, {"spawnProbability", 0}, {"spawnRate", 0.0}};
    tuning["planeAttribut"] = {{"scorePoint", 50}, {"spawnProbability", 100}, {"spawnRate", 1.0}};
    Install(tuning);
    ASSERT_TRUE(EnterMinion());
    StillEntries();
    // 95 frames bring the timer to 95/32 = 2.96875, just short of 3; the next one reaches it.
    Frames(95);
    EXPECT_EQ(CrossingByKind()[0], 0);
    EXPECT_FLOAT_EQ(Pool()->minionNormalRateTimer()[0], 95.0f / 32.0f);
    Frames(1);
    EXPECT_EQ(CrossingByKind()[0], 1) << "tried after 1.5 s";
    EXPECT_FLOAT_EQ(Pool()->minionNormalRateTimer()[0], 0.0f) << "reset at its period";
    EXPECT_EQ(CrossingPlanes(), 0) << "the plane's timer runs at half speed";
    // This makes 384 frames in all. Kind 0 needs 96 per spawn, which gives 4, and the plane adds
    // 1/128 per frame and needs 128, which gives 3.
    Frames(96 * 3);
    EXPECT_EQ(CrossingByKind()[0], 4);
    EXPECT_EQ(CrossingByKind()[1], 0) << "a chance of 0 never passes its roll";
    EXPECT_EQ(CrossingPlanes(), 3) << "a period of 1 at scale 0.5: every 2 s";
    EXPECT_EQ(CrossingByKind().count(-1), 0u) << "no jackpot minion outside the jackpot";
}

TEST_F(MinionSpawn, ARollAboveTheChanceSpawnsNothingAndWaitsAWholePeriod) {
    Json tuning = StandingTuning();
    for (Json& level : tuning["difficultLevelParam"]) level["minionRateScale"] = 1.0;
    tuning["minionNormalAttribut"][2] = {{"scorePoint", 10}, {"spawnProbability", 40}, {"spawnRate", 0.5}};
    Install(tuning);
    ASSERT_TRUE(EnterMinion());
    engine::Random::Script({41.0});  // the first roll: above 40
    // A period of 0.5 s at scale 1 is 32 frames, so exactly one roll falls in each of the two
    // runs.
    Frames(32);
    EXPECT_EQ(CrossingByKind()[2], 0);
    EXPECT_FLOAT_EQ(Pool()->minionNormalRateTimer()[2], 0.0f);
    engine::Random::Script({40.0, 0.0, 0.0, 0.0});  // 40 passes; then the entry
    Frames(32);
    EXPECT_EQ(CrossingByKind()[2], 1);
}

TEST_F(MinionSpawn, JackpotMinionsComeOnlyDuringTheJackpotAndTheirTimerWaitsBetweenJackpots) {
    Json tuning = StandingTuning();
    tuning["baseGameAttribut"]["jackpotRequire"] = 3;
    tuning["baseGameAttribut"]["jackpotTreshold"] = 3;
    for (Json& level : tuning["difficultLevelParam"]) level["minionRateScale"] = 1.0;
    tuning["minionJackpotAttribut"] = {{"scorePoint", 40}, {"spawnProbability", 100}, {"spawnRate", 1.0}};
    Install(tuning);
    ASSERT_TRUE(EnterMinion());
    StillEntries();
    GameScoreManagerPVP* keeper = Score();
    Frames(64);
    EXPECT_EQ(CrossingByKind().count(-1), 0u);
    EXPECT_FLOAT_EQ(Pool()->minionJackpotRateTimer(), 0.0f) << "its timer stands outside the jackpot";

    keeper->IncreaseCombo(3, CHANGE_TYPE::SET);
    ASSERT_TRUE(keeper->OnJackpotMode);
    // The change of state takes one frame, which adds nothing to the jackpot timer; the 48 frames
    // after it make 48/64 = 0.75.
    Frames(1);
    ASSERT_EQ(Game()->gameState, GAME_STATE::JACKPOT);
    Frames(48);
    EXPECT_FLOAT_EQ(Pool()->minionJackpotRateTimer(), 0.75f);
    EXPECT_EQ(CrossingByKind().count(-1), 0u);

    keeper->BreakJackpotCombo();
    Frames(1);
    EXPECT_EQ(Game()->gameState, GAME_STATE::IDDLE);
    const auto clock = Game()->gameTimer();
    // Six frames are about 0.094 s, still inside the hold of 0.1 s.
    Frames(6);
    EXPECT_EQ(Game()->gameTimer(), clock) << "the clock holds for 0.1 s after the jackpot";
    ASSERT_TRUE(RunUntil([] { return Game()->gameState == GAME_STATE::ON_GAME; }, 10));
    // Two full periods pass here, enough to expose a timer that kept running or was reset.
    Frames(128);
    EXPECT_FLOAT_EQ(Pool()->minionJackpotRateTimer(), 0.75f) << "kept between jackpots";

    keeper->IncreaseCombo(3, CHANGE_TYPE::SET);
    // One frame to enter the jackpot again, then 16/64 = 0.25 to bring the kept 0.75 up to the
    // period of 1.
    Frames(1 + 16);
    EXPECT_EQ(CrossingByKind()[-1], 1) << "the quarter second left of its period";
}

TEST_F(MinionSpawn, PoolsStartWithOneOfEachAndGrowByOneWhenAQueueIsEmpty) {
    Json tuning = StandingTuning();
    for (Json& level : tuning["difficultLevelParam"]) level["minionRateScale"] = 1.0;
    tuning["minionNormalAttribut"][3] = {{"scorePoint", 10}, {"spawnProbability", 100}, {"spawnRate", 0.0}};
    Install(tuning);
    ASSERT_TRUE(EnterMinion());
    // Four kinds, the jackpot minion, the plane and two of each of three effects.
    EXPECT_EQ(Pool()->objectsCreated(), 4 + 1 + 1 + 6);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Pool()->minionNormalPool[k].size(), 1u);
    StillEntries();
    Frames(5);
    EXPECT_EQ(CrossingByKind()[3], 5) << "a period of 0 spawns every frame";
    // The first of the five spawns uses the pooled minion and the other four are created, so 12
    // becomes 16.
    EXPECT_EQ(Pool()->objectsCreated(), 12 + 4);
    EXPECT_TRUE(Pool()->minionNormalPool[3].empty());
}

} // namespace
} // namespace testing_support
