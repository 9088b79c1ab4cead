// Whole matches against everything at once: the enemies on their loops and
// paths, the traps, and one boss fight (each boss in turn), played by a
// scripted player who walks in circles and keeps the aim stick down.
#include <gtest/gtest.h>

#include <cmath>

#include "client/games/shooter/ShooterEnemyTemplates.hpp"
#include "client/games/shooter/ShtBulletBomerang.hpp"
#include "client/games/shooter/ShtBulletLaserDOT.hpp"
#include "client/games/shooter/ShtEnemyBomerang.hpp"
#include "client/games/shooter/ShtEnemyLaser.hpp"
#include "client/games/shooter/ShtJoystick.hpp"
#include "client/games/shooter/ShtPathFollower.hpp"
#include "tests/client/games/shooter/ShooterEnemyFixture.hpp"

namespace testing_support {
namespace {

// The parameter picks the boss: 0 is the laser, 1 the boomerang. The same match is then played
// once with each.
class ShooterBossFight : public ShooterEnemyFixture, public ::testing::WithParamInterface<int> {
protected:
    // The fixture's constructor has already reset the templates when this body runs, so the boss
    // set here is kept. It has to be in place before Enter starts the match.
    ShooterBossFight() {
        // Both boss slots hold the boss under test, so the entrance's draw always brings it.
        const shootergame::EnemyTemplates real = shootergame::DefaultEnemyTemplates();
        const engine::Prefab& boss = GetParam() == 0 ? real.bossLaser : real.bossBomerang;
        shootergame::ShooterEnemyTemplates().bossLaser = boss;
        shootergame::ShooterEnemyTemplates().bossBomerang = boss;
    }
    // Built on DefaultTuning, not on the fixture's quiet Tuning, because here the enemies have to
    // spawn by themselves.
    static Json FightTuning() {
        Json t = DefaultTuning();
        t["baseGameAttribut"]["timeGameDuration"] = 60;
        t["bossRespawnDelay"] = 5.0;
        t["bossRespawnProbability"] = 100;
        t["playerHealth"] = 1000;
        for (const char* kind : {"enemyMelee", "enemyRange", "enemyMissile", "enemyChest"}) t[kind]["spawnProbabilty"] = 100;
        t["obstacleAttribut"]["tntSpawnProb"] = 100;
        t["obstacleAttribut"]["electricSpawnProb"] = 100;
        return t;
    }
    // Counts 64 frames as one second and turns the stick by 0.6 radians a second, so a full circle
    // takes about 10.5 seconds, or 670 frames.
    void Play(int frame) {
        const float time = static_cast<float>(frame) / 64.0f;
        Player()->jsMovement->input = {std::cos(time * 0.6f), std::sin(time * 0.6f)};
        Player()->jsAim->isPointerDown = true;
    }
};

TEST_P(ShooterBossFight, AWholeMatchWithTheBossRunsToTheResult) {
    ASSERT_TRUE(Enter(FightTuning()));
    // The counter is static and may hold requests of earlier tests, so the difference is compared
    // at the end.
    const uint64_t requests = ShtPathFollower::totalRequests;
    bool bossSeen = false, bossAttacked = false, walkersOut = false;
    int frame = 0;
    // This condition also plays the match: each call checks for the end first, so that Play is not
    // called once the game is over, and then moves the player and notes what it sees. The limit of
    // 70 x 64 frames leaves ten seconds beyond the 60 second match.
    const bool ended = RunUntil([&] {
        if (!Game() || Game()->gameState != GAME_STATE::ON_GAME) return true;
        Play(frame++);
        // The draw may take either slot, so both are looked at. The slot does not tell which boss
        // it holds, hence the casts below.
        for (int which = 0; which < 2; ++which) {
            ShtCharacterManager* boss = Settings()->boss(which);
            if (!boss || !Shown(boss)) continue;
            bossSeen = true;
            if (auto* laser = dynamic_cast<ShtEnemyLaser*>(boss))
                bossAttacked |= Shown(laser->rotateLaser.Get()) || laser->state == CHARACTER_STATE::ATTACK;
            // A stomp makes this boss immune, so immunity counts as an attack along with a
            // boomerang in flight.
            if (auto* bomerang = dynamic_cast<ShtEnemyBomerang*>(boss))
                bossAttacked |= Shown(bomerang->bomerangBasic.Get()) || bomerang->isImmortal();
        }
        // Latched like the flags above: reaching the limit once during the match is enough.
        walkersOut |= Settings()->enemySpawnCount() >= Settings()->enemySpawnLimit();
        return false;
    }, 70 * 64);
    // False here means that the frame limit ran out before the match did.
    ASSERT_TRUE(ended);
    EXPECT_TRUE(bossSeen);
    EXPECT_TRUE(bossAttacked);
    EXPECT_TRUE(walkersOut) << "the walkers reached their limit";
    EXPECT_GT(ShtPathFollower::totalRequests - requests, 100u) << "they walked on paths";
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(Settings()->killableCount(), 0u) << "the end cleared the arena";
}

INSTANTIATE_TEST_SUITE_P(EachBoss, ShooterBossFight, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Laser" : "Bomerang"; });

} // namespace
} // namespace testing_support
