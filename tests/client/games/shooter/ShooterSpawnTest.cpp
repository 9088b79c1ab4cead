/*
 * Plays shooter matches under altered tuning and checks how enemies, bosses, chests and the
 * power-up arrive, pay out and go away. Every test takes QuietTuning, changes the keys it needs,
 * and calls Install before EnterShooter, because the match is entered with the installed record.
 * Game time then moves through RunFor or RunUntilResult, while enemies are killed by a damage
 * value far beyond their health. The outcome is read from the shared match state behind
 * Settings(), Points() and Combo(), so a check made without running time in between proves that
 * the effect was immediate.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Transform.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"

namespace testing_support {
namespace {

using ShooterSpawn = ShooterMatchTest;

// A probability of 100 makes every roll succeed, so the count depends on the delay and the limit
// alone. With a delay of 1.0 the first melee enemy appears between 0.9 s and 1.1 s.
TEST_F(ShooterSpawn, TheMeleeLoopWaitsFirstThenSpawnsUpToTheLimitNearAnEnemyPoint) {
    Json t = QuietTuning();
    t["enemyMelee"]["spawnProbabilty"] = 100;
    t["enemyMelee"]["respawnDelay"] = 1.0;
    t["normalSpawnLimit"] = 3;
    Install(t);
    ASSERT_TRUE(EnterShooter());
    RunFor(0.9);
    EXPECT_EQ(Alive(SHT_ENEMY::MELEE), 0) << "the loop waits before its first roll";
    RunFor(0.2);
    EXPECT_EQ(Alive(SHT_ENEMY::MELEE), 1);
    // By now 6.1 s have passed, enough for about six rolls, so a count of 3 shows the limit at
    // work and not a lack of time.
    RunFor(5.0);
    EXPECT_EQ(Alive(SHT_ENEMY::MELEE), 3);
    EXPECT_EQ(Settings()->enemySpawnCount(), 3);
    for (StandInEnemy* enemy : engine::GameObject::FindObjectsOfType<StandInEnemy>()) {
        if (enemy->isBoss) continue;
        float nearest = 1e9f;
        // The point an enemy was spawned from is not known here, so the nearest one is taken. The
        // extra 0.01 absorbs float rounding.
        for (engine::Vector2 point : Settings()->enemyPoints) nearest = std::min(nearest, (enemy->position2D() - point).magnitude());
        EXPECT_LE(nearest, ShtSingleton::kSpawnScatter + 0.01f);
    }
}

// Range enemies spawn every 0.5 s with certainty, while melee keeps the probability that
// QuietTuning gives it. The limit of 12 lies above the ten pooled enemies, which forces the pool
// to grow.
TEST_F(ShooterSpawn, AProbabilityOfZeroNeverSpawnsAndAPoolOfTenGrowsWhenAllAreOut) {
    Json t = QuietTuning();
    t["enemyRange"]["spawnProbabilty"] = 100;
    t["enemyRange"]["respawnDelay"] = 0.5;
    t["normalSpawnLimit"] = 12;
    Install(t);
    ASSERT_TRUE(EnterShooter());
    // Taken after entering, so the enemies made in advance are already counted and the later
    // difference is growth alone.
    const int made = Settings()->enemiesCreated();
    // Twelve waits of 0.5 s take 6.0 s, and the remaining 0.2 s is slack.
    RunFor(6.2);
    EXPECT_EQ(Alive(SHT_ENEMY::RANGE), 12);
    EXPECT_EQ(Alive(SHT_ENEMY::MELEE), 0) << "melee at probability 0";
    EXPECT_EQ(Settings()->enemiesCreated(), made + 2) << "two beyond the first ten";
    EXPECT_EQ(Settings()->queued(SHT_ENEMY::RANGE), 0u);
    // Four more waits pass with the probability still at 100, so only the limit can hold the
    // count.
    RunFor(2.0);
    EXPECT_EQ(Alive(SHT_ENEMY::RANGE), 12) << "held at the limit";
}

// Bombers are bounded by the number of missile points: one goes to each, and the loop stops once
// they are all out.
TEST_F(ShooterSpawn, BombersNeverGrowTheirPoolTheirLoopEndsAndAReturnRestartsIt) {
    Json t = QuietTuning();
    t["enemyMissile"]["spawnProbabilty"] = 100;
    t["enemyMissile"]["respawnDelay"] = 1.0;
    Install(t);
    ASSERT_TRUE(EnterShooter());
    const size_t points = Settings()->misilePoints.size();
    ASSERT_GE(points, 2u);
    EXPECT_EQ(Alive(SHT_ENEMY::BOMBER), 1) << "the first tick comes before any wait";
    // The first bomber came at 0 s and the others need one second each. With 4 points the last
    // comes at 3 s, so running 4 s leaves a full second of slack.
    RunFor(static_cast<double>(points));
    EXPECT_EQ(Alive(SHT_ENEMY::BOMBER), static_cast<int>(points));
    EXPECT_FALSE(Settings()->loopRunning(SHT_ENEMY::BOMBER));
    StandInEnemy* bomber = nullptr;
    // Which bomber is kept does not matter, since they are all out and the queue is empty.
    for (StandInEnemy* e : engine::GameObject::FindObjectsOfType<StandInEnemy>())
        if (e->kind == SHT_ENEMY::BOMBER) bomber = e;
    ASSERT_NE(bomber, nullptr);
    const engine::Vector2 home = bomber->position2D();
    // No time is run between this kill and the checks, so the return to the queue, the restart of
    // the loop and the new spawn must all happen inside this call.
    bomber->UpdateHealth(-1000);
    // The return restarts the loop, whose first tick (before any wait) takes it out again and ends the loop.
    EXPECT_EQ(Alive(SHT_ENEMY::BOMBER), static_cast<int>(points));
    EXPECT_FALSE(Settings()->loopRunning(SHT_ENEMY::BOMBER));
    // The pointer still names the enemy that was just killed. It was the one bomber in the queue,
    // so it is the one taken out again, and it must be back on the same point.
    EXPECT_FLOAT_EQ((bomber->position2D() - home).magnitude(), 0.0f) << "a bomber stays on its point";
}

// Follows a kill from the enemy through score, combo, heal and death effects to the counters. Time
// is not advanced, so effects stay active and the ring counts add up across the three spawns.
TEST_F(ShooterSpawn, AKillPaysTheRewardInOrderAndAChestGivesStarsWithoutScore) {
    Json t = QuietTuning();
    // Makes the heal drop certain, so exactly one can be expected after one kill.
    t["healProbability"] = 100;
    Install(t);
    ASSERT_TRUE(EnterShooter());
    StandInEnemy* melee = Spawn(SHT_ENEMY::MELEE, {3, 0});
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(ActiveIn(Settings()->spawnRing()), 1) << "spawned near the player: with its effect";
    EXPECT_EQ(Settings()->killableCount(), 1u);
    melee->UpdateHealth(-1000);
    EXPECT_EQ(Points(), t["normalScorePoint"].get<int>());
    EXPECT_EQ(Combo(), 1);
    EXPECT_EQ(ActiveIn(Settings()->healRing()), 1);
    EXPECT_EQ(ActiveIn(Settings()->deathRing()), 1);
    EXPECT_EQ(Settings()->killableCount(), 0u);
    EXPECT_EQ(Settings()->enemySpawnCount(), 0);
    // A second blow to the same enemy must not run the reward again, or the score would double.
    melee->UpdateHealth(-10);
    EXPECT_EQ(Points(), t["normalScorePoint"].get<int>()) << "a dead enemy dies once";

    // Measured from the middle of the field the squared distance is 169 + 169 = 338, well over
    // 175. The count of 1 below is still the effect of the first enemy.
    StandInEnemy* far = Spawn(SHT_ENEMY::MELEE, {13, 13});
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(ActiveIn(Settings()->spawnRing()), 1) << "no effect beyond a squared distance of 175";

    StandInEnemy* chest = Spawn(SHT_ENEMY::CHEST, {-11, -11});
    ASSERT_NE(chest, nullptr);
    // The score already holds the melee kill, so the chest is compared with this value and not
    // with zero.
    const int points = Points();
    chest->UpdateHealth(-1000);
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(ActiveIn(Settings()->starRing()), t["enemyChest"]["starCount"].get<int>());
}

// Walks through a whole boss cycle: timer, roll, warning, entrance, fight, kill and the return to
// normal spawning. A probability of 100 makes the first roll succeed.
TEST_F(ShooterSpawn, TheBossTimerRollsThenTheEntranceBringsABossAndItsKillPaysTheBossReward) {
    Json t = QuietTuning();
    t["bossRespawnDelay"] = 2.0;
    t["bossRespawnProbability"] = 100;
    t["bossSpawnLimit"] = 2;
    Install(t);
    ASSERT_TRUE(EnterShooter());
    RunFor(1.9);
    EXPECT_FALSE(Settings()->onSpawnBoss());
    RunFor(0.2);
    EXPECT_TRUE(Settings()->onSpawnBoss());
    EXPECT_TRUE(Settings()->objWarning->activeSelf());
    // The boss limit applies as soon as the warning shows, before the boss itself is there.
    EXPECT_EQ(Settings()->enemySpawnLimit(), 2);
    EXPECT_FALSE(Settings()->bossTimerRunning());
    // Moved off the middle on purpose. Otherwise the later check that the entrance brings the
    // player there could pass without any move.
    Player()->transform()->SetPosition({3, 3, 0});
    // The entrance starts at 2.0 s and takes 3.55 s, ending at 5.55 s. This run reaches 5.7 s.
    RunFor(3.6);
    ASSERT_TRUE(Settings()->OnBossMode);
    EXPECT_FALSE(Settings()->onSpawnBoss());
    EXPECT_FALSE(Settings()->objWarning->activeSelf());
    EXPECT_LT(Player()->position2D().magnitude(), 0.5f) << "the player was brought to the middle";
    ASSERT_NE(Settings()->bossTransform(), nullptr);
    auto* boss = Settings()->bossTransform()->gameObject()->GetComponent<StandInEnemy>();
    ASSERT_NE(boss, nullptr);
    // While the boss lives, the melee loop uses its separate boss delay.
    EXPECT_FLOAT_EQ(Settings()->meleeWait(), t["enemyMelee"]["respawnDelayBoss"].get<float>());

    // Earlier effects may still be active, so the boss kill is judged by the change in this count.
    const int deathEffects = ActiveIn(Settings()->deathRing());
    boss->UpdateHealth(-100000);
    EXPECT_FALSE(Settings()->OnBossMode);
    EXPECT_EQ(Points(), t["bossScorePoint"].get<int>());
    EXPECT_EQ(ActiveIn(Settings()->starRing()), t["bossDeathStar"].get<int>());
    EXPECT_EQ(ActiveIn(Settings()->deathRing()), deathEffects) << "no death-ring effect for a boss";
    EXPECT_EQ(Settings()->enemySpawnLimit(), t["normalSpawnLimit"].get<int>());
    // The kill starts the timer again, which makes the next boss possible.
    EXPECT_TRUE(Settings()->bossTimerRunning());
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Settings()->meleeWait(), t["enemyMelee"]["respawnDelay"].get<float>());
}

// The entrance starts at 2.0 s and the match ends at 5 s, so the end falls inside it and must
// cancel it.
TEST_F(ShooterSpawn, AMatchEndingInTheBossEntranceHidesTheWarningAndBringsNoBoss) {
    Json t = QuietTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 5;  // the entrance would end at 5.55 s
    t["bossRespawnDelay"] = 2.0;
    t["bossRespawnProbability"] = 100;
    Install(t);
    ASSERT_TRUE(EnterShooter());
    RunFor(2.2);
    // Without this check the expectations after the result would also hold if the entrance had
    // never begun.
    ASSERT_TRUE(Settings()->onSpawnBoss());
    ASSERT_TRUE(RunUntilResult());
    EXPECT_FALSE(Settings()->onSpawnBoss());
    EXPECT_FALSE(Settings()->objWarning->activeSelf());
    EXPECT_FALSE(Settings()->OnBossMode);
    EXPECT_EQ(Settings()->bossTransform(), nullptr);
}

// The end of the match must empty the field and also close the reward path, so that late calls
// cannot change a final score.
TEST_F(ShooterSpawn, TheMatchEndClearsEveryLiveEnemyAndKillsAfterItChangeNothing) {
    Json t = QuietTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 2;
    Install(t);
    ASSERT_TRUE(EnterShooter());
    StandInEnemy* a = Spawn(SHT_ENEMY::MELEE, {2, 0});
    StandInEnemy* b = Spawn(SHT_ENEMY::RANGE, {-2, 0});
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(Alive(SHT_ENEMY::MELEE) + Alive(SHT_ENEMY::RANGE), 0);
    EXPECT_EQ(Settings()->killableCount(), 0u);
    const int points = Points();
    // The reward functions are called directly because no live enemy is left to kill. Neither may
    // add points or put stars on the field.
    Settings()->SpawnItemOnDethEnemy(0, 0, false);
    Settings()->SpawnStarJackpot(0, 0, 5);
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(ActiveIn(Settings()->starRing()), 0);
}

TEST_F(ShooterSpawn, ThePowerUpScalesThePlayerForItsDurationThenEnds) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterShooter());
    const Json ability = QuietTuning()["abilityComponent"];
    // The scales are checked with no frame run in between, so switching the ability on must set
    // them at once.
    Game()->SetAbility(true);
    EXPECT_FLOAT_EQ(Settings()->scalePlayerMove, ability["scaleMoveSpeed"].get<float>());
    EXPECT_FLOAT_EQ(Settings()->scalePlayerApsd, ability["scaleAspd"].get<float>());
    EXPECT_FLOAT_EQ(Settings()->scalePlayerDamage, ability["scaleDamage"].get<float>());
    EXPECT_FLOAT_EQ(Settings()->scalePlayerReload, ability["scaleReload"].get<float>());
    // Runs 0.1 s past the tuned duration. A scale of 1 leaves the player's own values as they are.
    RunFor(QuietTuning()["baseGameAttribut"]["abilityDuration"].get<double>() + 0.1);
    EXPECT_FLOAT_EQ(Settings()->scalePlayerMove, 1.0f);
    EXPECT_FLOAT_EQ(Settings()->scalePlayerDamage, 1.0f);
}

} // namespace
} // namespace testing_support
