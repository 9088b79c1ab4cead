/*
 * Checks the shooter's enemies in running matches: walkers, ranged enemies, bombers and chests,
 * from spawning through attacking to dying and paying out. A test takes the tuning, changes what
 * it needs, enters the match with it, places an enemy and in most cases the player, then advances
 * time and compares health, score, states and pools. Tuning changes have to come before Enter, and
 * starting values are read before the event they are compared with. Time runs at 64 frames a
 * second: RunFor takes seconds, while Frames and the limit of RunUntil count frames.
 */
#include <gtest/gtest.h>

#include "client/games/shooter/ShtBulletBomb.hpp"
#include "client/games/shooter/ShtBulletEnemy.hpp"
#include "client/games/shooter/ShtEnemyChest.hpp"
#include "client/games/shooter/ShtEnemyMelee.hpp"
#include "client/games/shooter/ShtEnemyMissile.hpp"
#include "client/games/shooter/ShtEnemyRange.hpp"
#include "client/games/shooter/ShtWeaponMelee.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "tests/client/games/shooter/ShooterEnemyFixture.hpp"

namespace testing_support {
namespace {

using ShooterEnemies = ShooterEnemyFixture;

// Counts the bullets in flight. Spent bullets stay in the pool as inactive objects, so size()
// alone would count them too.
int ActiveBullets(const ShtEnemyRange& enemy) {
    int n = 0;
    for (size_t i = 0; i < enemy.bullets().size(); ++i) n += enemy.bullets().at(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

// The same count for a bomber's pool: a bomb is out for as long as its object is active.
int ActiveBombs(const ShtEnemyMissile& bomber) {
    int n = 0;
    for (size_t i = 0; i < bomber.bombs().size(); ++i) n += bomber.bombs().at(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

TEST_F(ShooterEnemies, AWalkerAsksForAPathEveryHalfSecondAndWalksItAroundTheCover) {
    ASSERT_TRUE(Enter(Tuning()));
    PlacePlayer({-2.0f, 5.0f});
    // The cover at (-5, 5) stands between them.
    auto* melee = SpawnAt<ShtEnemyMelee>(SHT_ENEMY::MELEE, {-9.0f, 5.0f});
    ASSERT_NE(melee, nullptr);
    Frames(2);  // started: its first request, answered in the next frame
    EXPECT_EQ(melee->pathFollower().requests(), 1);
    ASSERT_TRUE(melee->pathFollower().hasPath());
    const auto& path = melee->pathFollower().waypoints();
    bool aroundTheCover = false;
    // Looks for a waypoint in the cover's own column, x from -6 to -4, that lies above y 6 or
    // below y 4. A straight route along y 5 would have none.
    for (engine::Vector2 p : path) aroundTheCover |= p.x > -6.0f && p.x < -4.0f && (p.y > 6.0f || p.y < 4.0f);
    EXPECT_TRUE(aroundTheCover) << "the route passes beside the wall, not through it";
    Frames(1);
    // It walks toward the current waypoint, or the one it gave up in this frame within a distance of 1.
    const int i = melee->pathFollower().currentWaypoint();
    // True if the walker's move direction matches the unit vector to waypoint k within 0.1. The
    // bounds check lets the caller pass i - 1 when i is 0, or an index past the end of the path.
    auto toward = [&](int k) {
        if (k < 0 || k >= static_cast<int>(path.size())) return false;
        const engine::Vector2 d = (path[static_cast<size_t>(k)] - melee->position2D()).normalized();
        return (d - melee->directionMove).magnitude() < 0.1f;
    };
    // The 1.1 allows the give-up distance of 1 plus a little for the step made in the same frame.
    EXPECT_TRUE(toward(i) || (toward(i - 1) && (path[static_cast<size_t>(i - 1)] - melee->position2D()).magnitude() < 1.1f));
    RunFor(2.0);
    // The request made at the start plus 2.0 / 0.5 = 4 timed ones gives 5.
    EXPECT_EQ(melee->pathFollower().requests(), 5) << "one more every 0.5 s";
    // Straight at the player it would stay pressed against the cover.
    EXPECT_TRUE(RunUntil([&] { return (melee->position2D() - Player()->position2D()).magnitude() < 1.5f; }, 6 * 64))
        << "it reaches the player around the wall";
}

TEST_F(ShooterEnemies, APathAnsweringAfterARespawnIsNotTaken) {
    ASSERT_TRUE(Enter(Tuning()));
    PlacePlayer({5.0f, 0.0f});
    auto* melee = SpawnAt<ShtEnemyMelee>(SHT_ENEMY::MELEE, {-9.0f, 0.0f});
    ASSERT_NE(melee, nullptr);
    Frames(1);  // Start asked; the answer comes next frame
    ASSERT_EQ(melee->pathFollower().requests(), 1);
    // Spawned again elsewhere before the answer comes.
    Teleport(melee, {9.0f, -9.0f});
    // Spawns the same object a second time while its first request is still unanswered, so the
    // answer meets a walker that has begun a new life.
    melee->SpawnUnit({9.0f, -9.0f}, true);
    Frames(2);
    EXPECT_FALSE(melee->pathFollower().hasPath()) << "the old answer was for the dead one";
    // Half a second for the timer, with about three frames to spare for the answer, which comes a
    // frame after the request.
    RunFor(0.55);
    EXPECT_TRUE(melee->pathFollower().hasPath()) << "its own timer asks again";
    // The new life began at x 9 and the old one at x -9, so the first waypoint tells which of them
    // the path was made for.
    EXPECT_GT(melee->pathFollower().waypoints().front().x, 5.0f) << "a path from where it stands now";
}

// The enemy has moveSpeed 0 and stands 0.7 from the player, so contact depends only on where the
// player is placed. With aspd 1.0 and aspdScale 1.0 a blow falls due after one second, and its
// damage is ceil(1.5 x 3) = ceil(4.5) = 5.
TEST_F(ShooterEnemies, TheMeleeHitAreaHitsWhenItsTimerIsDueAtOnceAfterAPauseWithScaledDamage) {
    Json t = Tuning();
    t["enemyMelee"]["aspd"] = 1.0;
    t["enemyMelee"]["damage"] = 3;
    t["enemyMelee"]["moveSpeed"] = 0.0;
    t["difficultLevelParam"][0]["damageScale"] = 1.5;
    t["difficultLevelParam"][0]["aspdScale"] = 1.0;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({0.0f, -10.0f});
    auto* melee = SpawnAt<ShtEnemyMelee>(SHT_ENEMY::MELEE, {0.7f, -10.0f});
    ASSERT_NE(melee, nullptr);
    // Spawning may already have run the timer for some frames; zeroing it makes the 0.9 s and 1.1
    // s checks count from here.
    melee->weapon->hitTimer = 0.0f;
    const int full = PlayerHealth();
    RunFor(0.9);
    EXPECT_EQ(PlayerHealth(), full) << "the timer is not yet at aspd";
    RunFor(0.2);
    EXPECT_EQ(PlayerHealth(), full - 5) << "ceil(1.5 x 3)";
    RunFor(1.0);
    EXPECT_EQ(PlayerHealth(), full - 10) << "one blow a second while in contact";

    // Out of contact for 2.5 s, well over the one second a blow needs, so the timer is overdue
    // when the player returns.
    PlacePlayer({-8.0f, -10.0f});
    RunFor(2.5);
    const int away = PlayerHealth();
    EXPECT_EQ(away, full - 10);
    PlacePlayer({0.0f, -10.0f});
    // Three frames are about 0.05 s, far too short for a timer that started again on contact, so a
    // hit here proves that it kept running.
    Frames(3);
    EXPECT_EQ(PlayerHealth(), away - 5) << "the timer grew meanwhile: the first contact hits at once";
}

TEST_F(ShooterEnemies, ARangedEnemyHoldsFireBehindAWallAndShootsOneBulletAQuarterSecondIntoItsAttack) {
    Json t = Tuning();
    t["enemyRange"]["aspd"] = 1.0;
    t["enemyRange"]["moveSpeed"] = 0.0;
    t["enemyRange"]["radius"] = 7.0;
    t["enemyRange"]["damage"] = 2;
    t["enemyRange"]["bulletSpeed"] = 8.0;
    ASSERT_TRUE(Enter(t));
    // The player is 6 units away, inside the radius of 7, with the cover halfway between. Range
    // and line of sight are thus tested apart: the first holds and the second fails.
    PlacePlayer({-2.0f, 5.0f});
    auto* range = SpawnAt<ShtEnemyRange>(SHT_ENEMY::RANGE, {-8.0f, 5.0f});
    ASSERT_NE(range, nullptr);
    Frames(2);
    ASSERT_TRUE(range->InRange());
    EXPECT_FALSE(range->ClearLine()) << "the cover at (-5, 5) is in the way";
    // Long enough for two shots at aspd 1.0, so the lack of bullets comes from the blocked line
    // and not from the timer.
    RunFor(2.5);
    EXPECT_EQ(range->state, CHARACTER_STATE::MOVE);
    EXPECT_EQ(ActiveBullets(*range), 0);
    EXPECT_LT(range->shotTimer(), 1.0f) << "a blocked line restarts the timer";

    // Straight below the enemy at 4.5 units: still in range, and the line no longer crosses the
    // cover.
    PlacePlayer({-8.0f, 0.5f});
    const int full = PlayerHealth();
    ASSERT_TRUE(RunUntil([&] { return range->state == CHARACTER_STATE::ATTACK; }, 100));
    EXPECT_TRUE(range->ClearLine());
    // The checks at 0.2 s and 0.3 s into the attack bracket the shot at 0.25 s.
    RunFor(0.2);
    EXPECT_EQ(ActiveBullets(*range), 0) << "nothing in the first 0.2 s";
    RunFor(0.1);
    EXPECT_EQ(ActiveBullets(*range), 1) << "one bullet at 0.25 s";
    ASSERT_TRUE(RunUntil([&] { return range->state == CHARACTER_STATE::SCOUTING; }, 30));
    EXPECT_TRUE(RunUntil([&] { return PlayerHealth() < full; }, 100));
    EXPECT_EQ(PlayerHealth(), full - 2);
    EXPECT_EQ(ActiveBullets(*range), 0) << "the bullet is spent on the player";

    // 12.9 - 5 = 7.9 units away, just beyond the radius of 7.
    PlacePlayer({-8.0f, 12.9f});  // out of range
    Frames(2);
    EXPECT_EQ(range->state, CHARACTER_STATE::MOVE) << "scouting out of range walks on";
}

TEST_F(ShooterEnemies, ABomberWorksOnlyOnScreenAndSkipsALaunchWhileThatBombIsOut) {
    Json t = Tuning();
    // A radius of 40 takes range out of the question, so being on screen decides whether the
    // bomber works. The long duration and the crawling speed keep launched bombs out, which is
    // what makes a later launch find its bomb still in use.
    t["enemyMissile"]["radius"] = 40.0;
    t["enemyMissile"]["aspd"] = 0.5;
    t["enemyMissile"]["missileDuration"] = 30.0;
    t["enemyMissile"]["missileSpeed"] = 0.02;  // crawling, so they stay out
    ASSERT_TRUE(Enter(t));
    PlacePlayer({10.0f, -9.0f});
    RunFor(3.0);  // the camera follows
    auto* bomber = SpawnAt<ShtEnemyMissile>(SHT_ENEMY::BOMBER, {-9.0f, 9.0f});
    ASSERT_NE(bomber, nullptr);
    RunFor(3.0);
    EXPECT_FALSE(bomber->enabled()) << "off screen";
    EXPECT_EQ(ActiveBombs(*bomber), 0);

    PlacePlayer({-9.0f, 4.0f});  // the camera follows: 5 units below it, the bomber comes into view
    ASSERT_TRUE(RunUntil([&] { return ActiveBombs(*bomber) > 0; }, 400));
    EXPECT_TRUE(bomber->enabled());
    // One bomb is already out, and 2.6 s leaves room for five more intervals of 0.5 s, yet the
    // count must be 5 and not 6.
    RunFor(0.5 * 5 + 0.1);
    EXPECT_EQ(ActiveBombs(*bomber), 5);
    const size_t index = bomber->bombIndex();
    // The index moves on even when the launch is skipped, so it shows that a turn has passed while
    // the number of bombs stays the same.
    ASSERT_TRUE(RunUntil([&] { return bomber->bombIndex() != index; }, 100)) << "the bomb of that index is out: skipped";
    EXPECT_EQ(bomber->state, CHARACTER_STATE::ATTACK) << "but it still cools down";
    EXPECT_EQ(ActiveBombs(*bomber), 5);
}

TEST_F(ShooterEnemies, AHomingBombExplodesOnThePlayerOnCoverAndByItselfInTime) {
    Json t = Tuning();
    t["enemyMissile"]["radius"] = 40.0;
    // With aspd at 100 a second launch cannot fall within a case, so the bomb found below is the
    // only one. The first launch does not wait for that interval.
    t["enemyMissile"]["aspd"] = 100.0;
    t["enemyMissile"]["damage"] = 3;
    t["enemyMissile"]["missileDuration"] = 1.0;
    t["enemyMissile"]["missileSpeed"] = 1.0;
    t["difficultLevelParam"][0]["damageScale"] = 1.2;
    struct Case {
        const char* name;
        engine::Vector2 bomber, player;
        int damage;
    };
    const Case cases[] = {
        // Each bomber straight above or below the player, within the camera's view.
        {"on the player", {2.0f, -6.0f}, {2.0f, -2.0f}, 4},    // ceil(1.2 x 3)
        {"on the cover", {-5.0f, 7.5f}, {-5.0f, 2.0f}, 0},     // the cover at (-5, 5) is "tag_nampan"
        {"by itself", {7.5f, -6.5f}, {7.5f, 0.0f}, 0},         // 5 units a second for 1 s: short
    };
    ASSERT_TRUE(Enter(t));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePlayer(c.player);
        // Gives the camera time to reach the new place before the bomber spawns, because a bomber
        // off screen does not launch.
        RunFor(2.0);
        auto* bomber = SpawnAt<ShtEnemyMissile>(SHT_ENEMY::BOMBER, c.bomber);
        ASSERT_NE(bomber, nullptr);
        // Read anew in each case, since the damage of the first case carries over into the next
        // ones.
        const int full = PlayerHealth();
        ASSERT_TRUE(RunUntil([&] { return ActiveBombs(*bomber) == 1; }, 200));
        ShtBulletBomb* bomb = nullptr;
        for (size_t i = 0; i < bomber->bombs().size(); ++i)
            if (bomber->bombs().at(i)->gameObject()->activeSelf()) bomb = bomber->bombs().at(i);
        ASSERT_NE(bomb, nullptr);
        EXPECT_FALSE(bomb->Shoot(0, 0, 1)) << "refused while out";
        ASSERT_TRUE(RunUntil([&] { return !bomb->gameObject()->activeSelf(); }, 200));
        EXPECT_TRUE(bomb->explodeEff->gameObject()->activeSelf()) << "the explosion shows";
        EXPECT_EQ(PlayerHealth(), full - c.damage);
        // Removes this bomber so that the next case starts without it.
        bomber->KillEnemy();
        RunFor(1.0);
    }
}

TEST_F(ShooterEnemies, AChestGivesItsStarsAndAMissionCountButNoScore) {
    Json t = Tuning();
    t["enemyChest"]["starCount"] = 4;
    KillMission();
    ASSERT_TRUE(Enter(t));
    auto* chest = dynamic_cast<ShtEnemyChest*>(Settings()->TakeEnemy(SHT_ENEMY::CHEST));
    ASSERT_NE(chest, nullptr);
    chest->SpawnUnit({}, false);
    const int points = Points();
    const int stars = ActiveIn(Settings()->starRing());
    // Read after TakeEnemy, so the chest itself is not in the count and its return shows as
    // exactly one more.
    const size_t queued = Settings()->queued(SHT_ENEMY::CHEST);
    chest->UpdateHealth(-100);
    // The second blow lands on a chest that is already dead. It must not give stars, count for the
    // mission or queue the chest again.
    chest->UpdateHealth(-100);
    EXPECT_FALSE(Shown(chest));
    EXPECT_EQ(ActiveIn(Settings()->starRing()), stars + 4);
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(Combo(), 0);
    EXPECT_EQ(MissionProgress(), 1);
    EXPECT_EQ(Settings()->queued(SHT_ENEMY::CHEST), queued + 1) << "back once";
}

TEST_F(ShooterEnemies, AnEnemyHitSeveralTimesInOneFrameDiesOnceWithOneRewardAndOneCount) {
    Json t = Tuning();
    t["normalScorePoint"] = 10;
    KillMission();
    ASSERT_TRUE(Enter(t));
    PlacePlayer({0.0f, -10.0f});
    auto* melee = SpawnAt<ShtEnemyMelee>(SHT_ENEMY::MELEE, {3.0f, -10.0f});
    auto* range = SpawnAt<ShtEnemyRange>(SHT_ENEMY::RANGE, {-3.0f, -10.0f});
    ASSERT_TRUE(melee && range);
    const int points = Points();
    const size_t meleeQueued = Settings()->queued(SHT_ENEMY::MELEE);
    const size_t killable = Settings()->killableCount();
    // The casts give both list entries one common type, which the braced list needs. No frame runs
    // between the blows, so the second and third reach an enemy that has not yet had a frame to
    // settle its death.
    for (ShtEnemyBasic* enemy : {static_cast<ShtEnemyBasic*>(melee), static_cast<ShtEnemyBasic*>(range)})
        for (int hit = 0; hit < 3; ++hit) enemy->UpdateHealth(-50);
    // Two kills at 10 points each; six rewarded blows would give 60.
    EXPECT_EQ(Points(), points + 20);
    EXPECT_EQ(Combo(), 2);
    EXPECT_EQ(MissionProgress(), 2);
    EXPECT_EQ(Settings()->queued(SHT_ENEMY::MELEE), meleeQueued + 1);
    EXPECT_EQ(Settings()->killableCount(), killable - 2);
    EXPECT_EQ(Settings()->enemySpawnCount(), 0);
}

TEST_F(ShooterEnemies, AKillAfterTheMatchEndedChangesNothing) {
    KillMission();
    ASSERT_TRUE(Enter(Tuning()));
    auto* melee = SpawnAt<ShtEnemyMelee>(SHT_ENEMY::MELEE, {3.0f, -10.0f});
    ASSERT_NE(melee, nullptr);
    const int points = Points();
    // Sets the flag directly instead of playing to the end, so the enemy is still alive and the
    // kill itself is what gets ignored.
    GameManagerPVP::IsGameOver = true;
    melee->UpdateHealth(-100);
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(Combo(), 0);
    EXPECT_EQ(MissionProgress(), 0);
}

TEST_F(ShooterEnemies, AZeroBulletSpeedHidesTheBulletAtOnce) {
    Json t = Tuning();
    t["enemyRange"]["bulletSpeed"] = 0.0;
    ASSERT_TRUE(Enter(t));
    auto* range = SpawnAt<ShtEnemyRange>(SHT_ENEMY::RANGE, {-3.0f, -10.0f});
    ASSERT_NE(range, nullptr);
    Frames(2);
    ShtBulletEnemy* bullet = range->bullets().at(0);
    ASSERT_NE(bullet, nullptr);
    // Called on the bullet directly, with no frame before the check, so hiding has to happen
    // inside Shoot. The second after it shows that nothing brings the bullet back.
    bullet->Shoot({0.0f, -10.0f});
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    RunFor(1.0);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

} // namespace
} // namespace testing_support
