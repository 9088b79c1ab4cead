// The four monsters: where they go, how they move at the level's speeds, their
// hit looks and physics, and the boss's walk and jump.
#include <gtest/gtest.h>

#include "client/games/slingshot/SlingshootMonsBoss.hpp"
#include "client/games/slingshot/SlingshootMonsFly.hpp"
#include "client/games/slingshot/SlingshootMonsGround.hpp"
#include "client/games/slingshot/SlingshootMonsJump.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

// The tests switch on one monster at a time on platform 1 and read its state straight away or
// after a measured run. Each kind has its own speed, so a number in a check also shows that the
// monster took the right entry of the tuning.
class SlingshotMonsters : public SlingshotMatchTest {
protected:
    void SetUp() override {
        Json tuning = QuietTuning();
        for (Json& level : tuning["difficultLevelParam"]) {
            level["monsterWalkSpeed"] = 1.0;
            level["monsterJumpSpeed"] = 1.2;
            level["monsterFlySpeed"] = 1.5;
            level["monsterBossSpeed"] = 2.0;
        }
        Install(tuning);
        ASSERT_TRUE(EnterSlingshot());
        // Walkers draw nothing as they go: scripted draws reach the monster under test.
        PlaceMonster(0, kWalker, 0.0f);
        PlaceMonster(2, kWalker, 0.0f);
    }
};

TEST_F(SlingshotMonsters, AWalkerWalksTowardTheMiddleAndTurnsAtTheWalls) {
    // A start right of the middle gives -1 and a start left of it gives 1. The middle itself
    // counts as left, so 0 also walks right.
    for (const float x : {1.5f, 0.0f, -1.5f}) {
        SCOPED_TRACE(x);
        auto* walker = static_cast<SlingshootMonsGround*>(PlaceMonster(1, kWalker, x));
        EXPECT_FLOAT_EQ(walker->speed().x, x > 0.0f ? -1.0f : 1.0f);
        EXPECT_EQ(walker->gameObject()->layer, Settings()->layerEnemy);
    }
    // Starting at 2 it walks left at 1 per second, so a positive speed can only come from a turn.
    auto* walker = static_cast<SlingshootMonsGround*>(PlaceMonster(1, kWalker, 2.0f));
    ASSERT_TRUE(RunUntil([walker] { return walker->speed().x > 0.0f; }, 64 * 6)) << "it turned at the left wall";
    const std::string before = walker->thisSprite->sprite;
    RunFor(0.25);
    EXPECT_NE(walker->thisSprite->sprite, before) << "its frames turn every 0.1 s";
    // A result of 0 from rfind means that the name begins with this prefix.
    EXPECT_EQ(walker->thisSprite->sprite.rfind("ss_walker_walk", 0), 0u);
}

TEST_F(SlingshotMonsters, AHitWalkerStopsTurningAndTakesItsHitLookAndThePassiveLayer) {
    auto* walker = static_cast<SlingshootMonsGround*>(PlaceMonster(1, kWalker, 0.0f));
    walker->OnContactPlayer();
    EXPECT_TRUE(walker->isHit());
    EXPECT_EQ(walker->thisSprite->sprite, "ss_walker_hit");
    EXPECT_FLOAT_EQ(walker->thisRbd->linearDamping(), 2.0f);
    EXPECT_TRUE(Platform(1)->isClearPlatform()) << "a hit without the power-up clears its platform";
    // The layer changes a moment after the hit, not with it: still the enemy layer here, passive
    // within 0.12 s.
    EXPECT_EQ(walker->gameObject()->layer, Settings()->layerEnemy);
    RunFor(0.12);
    EXPECT_EQ(walker->gameObject()->layer, Settings()->layerPassive);
    // Taken after the hit and compared 3 s later. At a picture every 0.1 s a walker still in its
    // stride would have gone through about thirty.
    const int frame = walker->frame();
    const float speed = walker->speed().x;
    RunFor(3.0);
    EXPECT_EQ(walker->frame(), frame);
    EXPECT_FLOAT_EQ(walker->speed().x, speed);
    EXPECT_EQ(walker->thisSprite->sprite, "ss_walker_hit");

    // A second clear would place another platform and move this index, so an unchanged index shows
    // that the hit was ignored.
    const int spawned = Pool()->idxPlatformSpawn();
    walker->OnContactPlayer();
    EXPECT_EQ(Pool()->idxPlatformSpawn(), spawned) << "a second hit in the same activation does nothing";
}

TEST_F(SlingshotMonsters, AJumperHopsAtThreeTimesItsSpeedTowardTheMiddle) {
    auto* jumper = static_cast<SlingshootMonsJump*>(PlaceMonster(1, kJumper, 1.0f));
    EXPECT_FALSE(jumper->rightDir());
    // No frame has run since the monster was switched on, so these are the launch values before
    // gravity acts. At speed 1.2 it moves 1.2 sideways and 3 times 1.2, or 3.6, up.
    EXPECT_NEAR(jumper->thisRbd->velocity().x, -1.2f, 1e-4f);
    EXPECT_NEAR(jumper->thisRbd->velocity().y, 3.6f, 1e-4f);
    EXPECT_NEAR(jumper->thisRbd->gravityScale(), 1.8f, 1e-4f);
    EXPECT_FLOAT_EQ(jumper->gameObject()->GetComponent<physics::Collider2D>()->sharedMaterial().bounciness,
                    Settings()->bounceMatt.bounciness);
    jumper = static_cast<SlingshootMonsJump*>(PlaceMonster(1, kJumper, -1.0f));
    EXPECT_TRUE(jumper->rightDir());
    RunFor(2.0);
    EXPECT_GT(jumper->transform()->position().y, Platform(1)->transform()->position().y) << "it stays in its cage";
    jumper->OnContactPlayer();
    // The hit replaces the hopping physics: gravity goes from 1.8 to 2 and the bouncy material
    // gives way to one without friction.
    EXPECT_FLOAT_EQ(jumper->thisRbd->gravityScale(), 2.0f);
    EXPECT_FLOAT_EQ(jumper->thisRbd->angularDamping(), 0.5f);
    EXPECT_FLOAT_EQ(jumper->gameObject()->GetComponent<physics::Collider2D>()->sharedMaterial().friction, 0.0f);
}

TEST_F(SlingshotMonsters, AFlyerFloatsTowardItsWaypointAtTheCurrentSpeedAndFallsWhenHit) {
    auto* flyer = static_cast<SlingshootMonsFly*>(PlaceMonster(1, kFlyer, -2.0f));
    EXPECT_FLOAT_EQ(flyer->thisRbd->gravityScale(), 0.0f);
    // The flyer begins with the waypoint (-2, 1) and draws the next one within a frame, so the
    // script has to be in place before that frame runs.
    engine::Random::Script({2.0, 1.0});  // the next waypoint
    Frames(1);
    engine::Random::ClearScript();
    ASSERT_NEAR(flyer->nextDes().x, 2.0f, 1e-4f);
    const float x = flyer->transform()->localPosition.x;
    RunFor(1.0);
    // Both waypoints have a y of 1, so the path is level and the whole speed of 1.5 shows in x.
    EXPECT_NEAR(flyer->transform()->localPosition.x - x, 1.5f, 0.05f);
    flyer->OnContactPlayer();
    EXPECT_FLOAT_EQ(flyer->thisRbd->gravityScale(), 2.0f);
    EXPECT_FALSE(flyer->thisRbd->freezeRotation()) << "it tumbles as it falls";
    const float y = flyer->transform()->position().y;
    RunFor(0.3);
    EXPECT_LT(flyer->transform()->position().y, y);
}

TEST_F(SlingshotMonsters, TheBossWalksAtLeastOnceBetweenJumpsAndReleasesItsStarsWhenHit) {
    // The normal monsters step aside for the boss, as they do in the jackpot.
    Platform(1)->monsterParent->SetActive(false);
    SlingshootMonsBoss* boss = Platform(1)->bossMonster.Get();
    // Its x, then a "jump" toss (refused: it has to walk first) and the direction.
    engine::Random::Script({1.0, 1.0, 1.0});
    boss->SetBoss(true);
    engine::Random::ClearScript();
    // The scripted direction gives plus 2, the level's boss speed, and the jump count of 0 shows
    // that the jump was refused.
    EXPECT_FLOAT_EQ(boss->speed().x, 2.0f);
    EXPECT_EQ(boss->jumpDelay(), 0);
    EXPECT_FLOAT_EQ(boss->anime->GetFloat("speedMulti"), 1.4f);
    EXPECT_TRUE(boss->avatarParent->activeSelf());
    EXPECT_FALSE(boss->thisSprite->enabled());
    // The choice falls within the next 3.05 s, when the first walk ends. The script is cleared
    // right after, so later draws are free again.
    engine::Random::Script({1.0});  // after the walk: jump
    RunFor(3.05);
    engine::Random::ClearScript();
    RunFor(0.25);
    EXPECT_GT(boss->thisRbd->velocity().y, 5.0f) << "up it goes, at 8 less what gravity took since";
    EXPECT_EQ(boss->jumpDelay(), 1);

    const int queued = static_cast<int>(Pool()->bubbleJackpotPool.size());
    boss->OnContactPlayer();
    // The first level's count applies because the quiet tuning keeps the match on that level and
    // leaves the star counts alone.
    const int stars = DefaultTuning()["difficultLevelParam"][0]["jackpotBubbleCount"].get<int>();
    EXPECT_EQ(static_cast<int>(Pool()->bubbleJackpotPool.size()), queued - stars);
    EXPECT_TRUE(boss->thisSprite->enabled()) << "the hit look";
    EXPECT_FALSE(boss->avatarParent->activeSelf());
    // The hit changes the looks but leaves the jump count where it was.
    EXPECT_EQ(boss->jumpDelay(), 1);
}

} // namespace
} // namespace testing_support
