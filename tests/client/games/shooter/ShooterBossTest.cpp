/*
 * Puts bosses into a quiet match and follows their attacks through states, timers, projectiles and
 * the player's health. A test takes BossTuning, in which the attacks are too slow to start, and
 * shortens the delay of the attack it wants to see. The tuning has to be complete before Enter,
 * and the player is placed before the boss is spawned where its aim matters; later changes go
 * straight into the running match's settings. Waits are for a state or a visible object, with a
 * frame limit, because some phases have no fixed length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/games/shooter/ShtBulletBomerangBurst.hpp"
#include "client/games/shooter/ShtBulletLaserDOT.hpp"
#include "client/games/shooter/ShtBulletMeteor.hpp"
#include "client/games/shooter/ShtEnemyBomerang.hpp"
#include "client/games/shooter/ShtEnemyLaser.hpp"
#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtWeaponStomp.hpp"
#include "platform/engine/Random.hpp"
#include "tests/client/games/shooter/ShooterEnemyFixture.hpp"

namespace testing_support {
namespace {

// Slot 0 is read as the laser boss and slot 1 as the boomerang boss. The spawn helper casts, so a
// slot with another type gives null.
class ShooterBosses : public ShooterEnemyFixture {
protected:
    // A move speed of zero keeps a boss where it was spawned, so distances and angles in the tests
    // stay known. Delays of 100 lie far beyond the length of a test, which leaves just the attack
    // whose delay the test lowers.
    static Json BossTuning() {
        Json t = Tuning();
        for (const char* boss : {"enemyBossLaser", "enemyBossBomerang"}) {
            t[boss]["moveSpeed"] = 0.0;
            t[boss]["health"] = 100;
        }
        t["enemyBossLaser"]["moveSpeedRotate"] = 0.0;
        for (const char* delay : {"attBasicDelay", "attLaserDelay", "meteorDelay"}) t["enemyBossLaser"][delay] = 100.0;
        for (const char* delay : {"attBasicDelay", "attSpecialDelay", "stompDelay"}) t["enemyBossBomerang"][delay] = 100.0;
        return t;
    }
    static ShtEnemyLaser* Laser(engine::Vector2 at) { return SpawnBoss<ShtEnemyLaser>(0, at); }
    static ShtEnemyBomerang* Bomerang(engine::Vector2 at) { return SpawnBoss<ShtEnemyBomerang>(1, at); }
    static float Angle(engine::Vector2 v) { return shootergame::AngleOf(v); }
};

// Both delays are 1.0, so both timers come due together and the order of the attacks decides. The
// shot's timer goes back to zero as it starts, while the laser's keeps its value until the boss is
// in MOVE again.
TEST_F(ShooterBosses, TheLaserBossShootsBeforeItsRotatingLaserGrowingTimersOnlyInMoveAndAimsAtTheLockedPoint) {
    Json t = BossTuning();
    t["enemyBossLaser"]["attBasicDelay"] = 1.0;
    t["enemyBossLaser"]["attLaserDelay"] = 1.0;
    t["enemyBossLaser"]["rotateDuration"] = 1.0;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({6.0f, 3.0f});
    ShtEnemyLaser* boss = Laser({0.0f, 3.0f});
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::ATTACK; }, 100));
    EXPECT_EQ(boss->delayAttBasic(), 0.0f);
    const float laser = boss->delayLaser();
    EXPECT_GE(laser, 1.0f) << "due too, but the aimed shot goes first";

    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::NONE; }, 200)) << "locks on after 0.7 to 1.7 s";
    EXPECT_TRUE(boss->lineShown());
    const engine::Vector3 locked = boss->targetLaser();
    EXPECT_FLOAT_EQ(locked.x, 6.0f);
    EXPECT_FLOAT_EQ(locked.y, 3.0f);
    // The player moves after the lock. Seen from the boss at (0, 3), the locked point lies at 0
    // degrees and the new place at -45, so a beam that still followed the player would be far off.
    PlacePlayer({6.0f, -3.0f});
    ShtBulletLaserDOT* beam = boss->basicLaser.front().Get();
    ASSERT_TRUE(RunUntil([&] { return Shown(beam); }, 60));
    // The angle is taken from the shoot point, where the beam starts, and not from the boss's
    // centre.
    const engine::Vector3 from = boss->shootPoint->position();
    EXPECT_NEAR(beam->transform()->rotationZ(), Angle({locked.x - from.x, locked.y - from.y}), 0.01f) << "the locked point, not the player now";
    EXPECT_EQ(boss->delayLaser(), laser) << "no growth outside MOVE";

    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::IDDLE; }, 100)) << "its animation resets it";
    EXPECT_FLOAT_EQ(boss->idleLeft(), 1.0f);
    EXPECT_EQ(boss->delayLaser(), laser);
    // The shot's own timer began again from zero, so it can't be due here and the waiting laser
    // gets its turn.
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::SCOUTING; }, 100)) << "the laser was due: the first MOVE frame starts it";
    EXPECT_EQ(boss->delayLaser(), 0.0f);
}

// A rotate speed of zero holds the beam still, so the player stays in contact and the hits can be
// counted by time.
TEST_F(ShooterBosses, TheRotatingLaserJumpsOntoThePlayerAndHurtsEveryHalfSecondOfContact) {
    Json t = BossTuning();
    t["enemyBossLaser"]["attLaserDelay"] = 0.5;
    t["enemyBossLaser"]["rotateDuration"] = 3.0;
    t["enemyBossLaser"]["rotateSpeed"] = 0.0;
    t["enemyBossLaser"]["laserDamage"] = 2;
    t["difficultLevelParam"][0]["damageScale"] = 1.5;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({5.0f, -3.0f});
    ShtEnemyLaser* boss = Laser({-5.0f, 3.0f});
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::SCOUTING; }, 100));
    EXPECT_FALSE(Shown(boss->rotateLaser.Get()));
    ASSERT_TRUE(RunUntil([&] { return Shown(boss->rotateLaser.Get()); }, 20)) << "0.2 s later";
    EXPECT_FLOAT_EQ(boss->position2D().x, 5.0f) << "placed where the player stood";
    EXPECT_FLOAT_EQ(boss->position2D().y, -3.0f);
    ASSERT_TRUE(Shown(boss->rotateLaser.Get()));
    PlacePlayer({9.0f, -3.0f});  // on the beam, clear of the boss's body
    const int full = PlayerHealth();
    RunFor(0.1);
    EXPECT_EQ(PlayerHealth(), full - 3) << "ceil(1.5 x 2) at the first contact";
    // With the 0.1 s before, contact has lasted about 1.1 s: hits at 0, 0.5 and 1.0 s make three,
    // and 3 x 3 = 9.
    RunFor(1.0);
    EXPECT_EQ(PlayerHealth(), full - 9) << "and again every 0.5 s";
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::MOVE; }, 400));
    EXPECT_FALSE(Shown(boss->rotateLaser.Get()));
}

// The boss is killed with two of its four meteors dropped. Those two are on their own by then,
// while the two still waiting must stay hidden.
TEST_F(ShooterBosses, TheMeteorRainFallsOnThePlayerAndTheBossDeathEndsItButNotTheFallingMeteors) {
    Json t = BossTuning();
    t["enemyBossLaser"]["meteorDelay"] = 0.5;
    t["enemyBossLaser"]["meteorCount"] = 4;
    t["enemyBossLaser"]["meteorRadius"] = 0.0;  // every meteor on the player
    t["enemyBossLaser"]["meteorSpeed"] = 8.0;
    t["enemyBossLaser"]["meteorDamage"] = 3;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({4.0f, -2.0f});
    ShtEnemyLaser* boss = Laser({-6.0f, -2.0f});
    ASSERT_EQ(boss->meteors().size(), 4u);
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::NONE; }, 100));
    ShtBulletMeteor* first = boss->meteors()[0].Get();
    ASSERT_TRUE(RunUntil([&] { return Shown(first); }, 200));
    EXPECT_FLOAT_EQ(first->landingPoint().x, 4.0f) << "the first on the player's exact place";
    EXPECT_FLOAT_EQ(first->landingPoint().y, -2.0f);
    // Read while the first meteor is still in the air, so that both hits count against it.
    const int full = PlayerHealth();
    // An index of 2 means that meteors 0 and 1 have been dropped and number 2 is next, so the boss
    // dies between two drops.
    ASSERT_TRUE(RunUntil([&] { return boss->meteorIndex() == 2; }, 100));
    ShtBulletMeteor* second = boss->meteors()[1].Get();
    ASSERT_TRUE(Shown(second));
    boss->UpdateHealth(-1000);
    EXPECT_FALSE(Shown(boss));
    EXPECT_FALSE(Shown(boss->meteorTransform.Get()));
    ASSERT_TRUE(RunUntil([&] { return first->landed() && second->landed(); }, 200)) << "those falling still land";
    RunFor(0.2);
    // Two landings at 3 damage each make 6.
    EXPECT_EQ(PlayerHealth(), full - 6) << "each hurts once";
    // Long enough for a further drop to show if the rain had gone on.
    RunFor(1.0);
    EXPECT_FALSE(Shown(boss->meteors()[2].Get())) << "no more after the death";
    EXPECT_EQ(boss->meteorIndex(), 2);
}

// With nothing to drop, no landing can end the rain, yet the boss still has to leave NONE for
// IDDLE and not wait there for ever.
TEST_F(ShooterBosses, NoMeteorCountMeansAnEmptyRain) {
    Json t = BossTuning();
    t["enemyBossLaser"]["meteorDelay"] = 0.5;
    t["enemyBossLaser"]["meteorCount"] = 0;
    ASSERT_TRUE(Enter(t));
    ShtEnemyLaser* boss = Laser({-6.0f, -2.0f});
    EXPECT_TRUE(boss->meteors().empty());
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::NONE; }, 100));
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::IDDLE; }, 300)) << "the rain ends and the boss goes on";
    EXPECT_FALSE(Shown(boss->meteorTransform.Get()));
}

// The player stands at the target itself, where the boomerang turns round. At this low speed it is
// still touching the player half a second after the first hit, and is clear before a third: 2 + 2
// = 4 damage.
TEST_F(ShooterBosses, ABoomerangHitsAtOnceGoingOutAndAgainHalfASecondLaterComingBack) {
    Json t = BossTuning();
    t["enemyBossBomerang"]["attBasicDelay"] = 0.5;
    t["enemyBossBomerang"]["bomerangSpeed"] = 2;
    t["enemyBossBomerang"]["bomerangDamage"] = 2;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({-2.0f, -2.0f});
    ShtEnemyBomerang* boss = Bomerang({-6.0f, -2.0f});
    ShtBulletBomerang* bomerang = boss->bomerangBasic.Get();
    const int full = PlayerHealth();
    ASSERT_TRUE(RunUntil([&] { return boss->lineShown(); }, 100)) << "its animation locks the target";
    ASSERT_TRUE(RunUntil([&] { return Shown(bomerang); }, 100));
    Settings()->shooterAttribut.enemyBossBomerang.attBasicDelay = 100.0f;  // no second throw meanwhile
    EXPECT_EQ(bomerang->state(), BOMERANG_STATE::GO);
    EXPECT_FLOAT_EQ(bomerang->target().x, -2.0f);
    ASSERT_TRUE(RunUntil([&] { return PlayerHealth() < full; }, 200));
    EXPECT_EQ(PlayerHealth(), full - 2) << "the first contact hits at once";
    ASSERT_TRUE(RunUntil([&] { return bomerang->state() == BOMERANG_STATE::BACK; }, 200));
    // Hiding marks the end of the flight, so the health read after it holds the hits of both ways.
    ASSERT_TRUE(RunUntil([&] { return !Shown(bomerang); }, 400)) << "back at the boss, it is gone";
    EXPECT_EQ(PlayerHealth(), full - 4) << "one more hit 0.5 s later while still in contact";
    EXPECT_FALSE(boss->lineShown());
}

// The special flies to the target, stops there in IDDLE with its five signs showing, and then
// sends one boomerang along each sign. It takes no further part and vanishes without a way back.
TEST_F(ShooterBosses, TheSpecialBoomerangBurstsIntoFiveAlongItsSigns) {
    Json t = BossTuning();
    t["enemyBossBomerang"]["attSpecialDelay"] = 0.5;
    t["enemyBossBomerang"]["bomerangSpeed"] = 10;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({0.0f, -2.0f});
    ShtEnemyBomerang* boss = Bomerang({-6.0f, -2.0f});
    // The boss's field is used here as the burst type to reach its children and signs, so the
    // special's template has to be a ShtBulletBomerangBurst.
    auto* special = static_cast<ShtBulletBomerangBurst*>(boss->bomerangSpecial.Get());
    ASSERT_EQ(special->bomerangs.size(), 5u);
    ASSERT_TRUE(RunUntil([&] { return Shown(special); }, 100));
    Settings()->shooterAttribut.enemyBossBomerang.attSpecialDelay = 100.0f;
    ASSERT_TRUE(RunUntil([&] { return special->state() == BOMERANG_STATE::IDDLE; }, 200)) << "it stops at the target";
    EXPECT_TRUE(special->signParent->activeInHierarchy());
    ShtBulletBomerang* child = special->bomerangs.front().Get();
    ASSERT_TRUE(RunUntil([&] { return Shown(child); }, 60));
    // The special rests where it stopped, so its position is the point from which the five must
    // start.
    const engine::Vector3 at = special->transform()->position();
    const engine::Vector2 burst{at.x, at.y};
    for (size_t i = 0; i < special->bomerangs.size(); ++i) {
        SCOPED_TRACE(i);
        ShtBulletBomerang* b = special->bomerangs[i].Get();
        EXPECT_EQ(b->state(), BOMERANG_STATE::GO);
        // Each child flies 10 units from the burst, whatever the direction.
        const engine::Vector2 offset = b->target() - b->origin();
        EXPECT_NEAR(offset.magnitude(), 10.0f, 1e-3f);
        EXPECT_NEAR(b->origin().x, burst.x, 1e-3f);
        const float sign = special->signs()[i]->rotationZ();
        // The remainder brings the gap into -180 to 180, so equal directions written differently
        // agree: 350 against -10 differs by 360, which becomes 0.
        const float gap = std::remainder(Angle(offset) - sign, 360.0f);
        EXPECT_NEAR(gap, 0.0f, 0.01f) << "along its sign";
    }
    RunFor(1.05);
    EXPECT_FALSE(special->signParent->activeInHierarchy());
    RunFor(1.5);
    EXPECT_FALSE(Shown(special)) << "it never comes back";
}

// The phases have to be met in order: immunity starts with the stomp, the landing clears the stomp
// timer, the blow stays active for a while, immunity ends, and last the animation returns the boss
// to IDDLE.
TEST_F(ShooterBosses, TheStompIsImmuneLandsExactlyOnTheLockedPointAndHitsOnceWithAStun) {
    Json t = BossTuning();
    t["enemyBossBomerang"]["stompDelay"] = 0.5;
    t["enemyBossBomerang"]["stompDamage"] = 3;
    t["enemyBossBomerang"]["stompRadius"] = 2.0;
    t["obstacleAttribut"]["electricStunDuration"] = 1.5;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({0.0f, -2.0f});
    ShtEnemyBomerang* boss = Bomerang({-6.0f, -2.0f});
    ASSERT_TRUE(RunUntil([&] { return boss->isImmortal(); }, 100));
    // Changed in the running match, so that no second stomp adds its damage or immunity to the
    // checks below.
    Settings()->shooterAttribut.enemyBossBomerang.stompDelay = 100.0f;
    const int health = boss->crrHP;
    boss->UpdateHealth(-50);
    EXPECT_EQ(boss->crrHP, health) << "no damage during a stomp";
    PlacePlayer({4.0f, -2.0f});  // walks off: the jump still goes to the locked place
    ASSERT_TRUE(RunUntil([&] { return boss->delayStomp() == 0.0f; }, 200));
    // Compared exactly, not nearly: the jump has to finish on the locked point itself and not a
    // frame's step beside it.
    EXPECT_EQ(boss->position2D().x, 0.0f);
    EXPECT_EQ(boss->position2D().y, -2.0f);
    // The player was 4 units from the landing and out of reach. Now it is 1.6 away, inside the
    // radius of 2, and is still hit although it arrived after the landing.
    PlacePlayer({1.6f, -2.0f});
    const int full = PlayerHealth();
    RunFor(0.9);
    EXPECT_EQ(PlayerHealth(), full - 3) << "once, however long it stands there";
    EXPECT_EQ(Player()->state, CHARACTER_STATE::STUN);
    // The stun lasts 1.5 s and at most 0.9 s have gone by, so at least about 0.6 s must be left.
    EXPECT_GT(Player()->stunLeft(), 0.5f);
    // Immunity ends before the stomp's animation does, so the boss can be hurt while it is still
    // finishing.
    ASSERT_TRUE(RunUntil([&] { return !boss->isImmortal(); }, 100));
    boss->UpdateHealth(-50);
    EXPECT_EQ(boss->crrHP, health - 50);
    ASSERT_TRUE(RunUntil([&] { return boss->state == CHARACTER_STATE::IDDLE; }, 100)) << "its animation ends the stomp";
}

// At speed zero a projectile would never arrive, so it has to hide as it is launched. The launches
// are called directly, since the attack delays stay at 100.
TEST_F(ShooterBosses, ProjectileSpeedsOfZeroHideAtOnce) {
    Json t = BossTuning();
    t["enemyBossBomerang"]["bomerangSpeed"] = 0;
    t["enemyBossLaser"]["meteorSpeed"] = 0.0;
    t["enemyBossLaser"]["meteorCount"] = 1;
    ASSERT_TRUE(Enter(t));
    ShtEnemyBomerang* bomerang = Bomerang({-6.0f, -2.0f});
    bomerang->bomerangBasic->ThrowBomerang(-6, -2, 0, -2, 1);
    EXPECT_FALSE(Shown(bomerang->bomerangBasic.Get()));
    ShtEnemyLaser* laser = Laser({6.0f, -2.0f});
    ShtBulletMeteor* meteor = laser->meteors().front().Get();
    meteor->SpawnMeteor({6, 2}, {0, -2});
    EXPECT_FALSE(Shown(meteor));
    // Time passes to show that nothing started by the launch brings the meteor back later.
    RunFor(3.0);
    EXPECT_FALSE(Shown(meteor));
}

} // namespace
} // namespace testing_support
