// The platform ring: the first placements and reuse, the obstacle roll, a
// clear (flag, roof and tags after the delay, obstacles passive, bomb roll), a
// freeze by the power-up, and a second clear that places nothing.
#include <gtest/gtest.h>

#include "client/games/slingshot/SlingshootObstacle.hpp"
#include "client/games/slingshot/SlingshootPlatformDetector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

// The tests set the chances of obstacles and bombs to 0 or 100, so a roll has one possible
// outcome, and then clear or freeze platforms directly. The pool's spawn index serves as the count
// of placements: it stands at 3 after entering and moves on by one with each platform placed.
class SlingshotPlatform : public SlingshotMatchTest {
protected:
    // Both chances are percentages, and the delay is the time in seconds from a clear until the
    // obstacles go passive. All levels get the same values.
    void Enter(int obstacle, int bomb, float disableDelay = 1.0f) {
        Json tuning = QuietTuning();
        for (Json& level : tuning["difficultLevelParam"]) {
            level["probabilityObstacle"] = obstacle;
            level["probabilityBomb"] = bomb;
            level["obstacleDisableDelay"] = disableDelay;
        }
        Install(tuning);
        ASSERT_TRUE(EnterSlingshot());
    }
    // Gives the first obstacle that is switched on, or null when the roll brought none.
    static SlingshootObstacle* LiveObstacle(int ring) {
        engine::Transform* holder = Platform(ring)->obstacleParent->transform();
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->GetChild(i)->gameObject()->activeSelf()) return holder->GetChild(i)->gameObject()->GetComponent<SlingshootObstacle>();
        return nullptr;
    }
    // The list may hold empty entries, so each is tested before its state is read.
    static bool AnyColliderOn(const SlingshootObstacle& obstacle) {
        for (const auto& collider : obstacle._thisCoilder)
            if (collider && collider->enabled()) return true;
        return false;
    }
};

TEST_F(SlingshotPlatform, TheRingPlacesThreeThenOneAboveTheLastAtEachClearAndReusesItsEntries) {
    Enter(0, 0);
    // The platforms stand 3.3 apart.
    const float first[] = {-1.2f, 2.1f, 5.4f};
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_NEAR(Platform(ring)->transform()->position().y, first[ring], 1e-4f);
        EXPECT_EQ(Platform(ring)->platformIndex, ring);
        EXPECT_TRUE(Platform(ring)->gameObject()->activeSelf());
        EXPECT_EQ(Platform(ring)->gameObject()->tag, "ground");
        EXPECT_EQ(Platform(ring)->wallLeft->gameObject()->tag, "theBox");
    }
    // The fourth entry exists already but stays off until a clear calls for it.
    EXPECT_FALSE(Platform(3)->gameObject()->activeSelf());
    Platform(0)->ClearPlatform(true);
    // One step above the last platform: 5.4 plus 3.3 is 8.7.
    EXPECT_NEAR(Platform(3)->transform()->position().y, 8.7f, 1e-4f);
    EXPECT_EQ(Platform(3)->roof->platformIndex, 3);
    Platform(0)->ClearPlatform(true);
    EXPECT_EQ(Pool()->idxPlatformSpawn(), 4) << "clearing a cleared platform places nothing";
    // These six clears place entries 4 to 9. The index goes from 4 to 10, which is the size of the
    // ring, and so wraps to 0.
    for (int ring = 1; ring <= 6; ++ring) Platform(ring)->ClearPlatform(true);
    EXPECT_EQ(Pool()->idxPlatformSpawn(), 0);
    Platform(7)->ClearPlatform(true);
    // Ten steps of 3.3 above the first place, which is 31.8. The entry also has to come back
    // without its old cleared flag, or its next clear would place nothing.
    EXPECT_NEAR(Platform(0)->transform()->position().y, -1.2f + 33.0f, 1e-3f) << "the eleventh reuses entry 0";
    EXPECT_FALSE(Platform(0)->isClearPlatform());
}

TEST_F(SlingshotPlatform, TheObstacleRollFollowsTheLevelsPercentage) {
    Enter(100, 0);
    for (int ring = 0; ring < 3; ++ring) EXPECT_NE(LiveObstacle(ring), nullptr) << ring;
    for (int ring = 0; ring < 3; ++ring) {
        engine::Transform* holder = Platform(ring)->monsterParent->transform();
        // Counts each monster's own flag, so one left on from another choice would show up here.
        int live = 0;
        for (int i = 0; i < holder->childCount(); ++i) live += holder->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(live, 1) << "one monster per platform";
    }
}

TEST_F(SlingshotPlatform, NoObstacleAtZeroPercent) {
    Enter(0, 0);
    for (int ring = 0; ring < 3; ++ring) EXPECT_EQ(LiveObstacle(ring), nullptr) << ring;
}

TEST_F(SlingshotPlatform, AClearShowsTheFlagTakesTheRoofAndTagsThenTheObstaclesAndThrowsABomb) {
    Enter(100, 100, 1.0f);
    // Picked before the clear, so the same obstacle is followed through its delay.
    SlingshootObstacle* obstacle = LiveObstacle(0);
    ASSERT_NE(obstacle, nullptr);
    Platform(0)->ClearPlatform(true);
    EXPECT_TRUE(Platform(0)->theFlag->activeSelf());
    EXPECT_TRUE(Platform(0)->theBomb->activeSelf()) << "a roll of 100 always throws a bomb";
    EXPECT_TRUE(Platform(0)->roof->gameObject()->activeSelf());
    // Past the short delay of the roof and tags, but well inside the 1 s of the obstacles. The 0.7
    // s that follow bring the total to 1.02 s.
    RunFor(0.32);
    EXPECT_FALSE(Platform(0)->roof->gameObject()->activeSelf());
    EXPECT_EQ(Platform(0)->gameObject()->tag, "nonActive");
    EXPECT_EQ(Platform(0)->wallRight->gameObject()->tag, "nonActive");
    EXPECT_TRUE(AnyColliderOn(*obstacle)) << "the obstacle still hurts until its delay";
    RunFor(0.7);
    EXPECT_FALSE(AnyColliderOn(*obstacle));
    for (const auto& art : obstacle->_thisSprite) {
        // Only the art on show is checked; the list can also hold empty or hidden entries.
        if (art && art->gameObject()->activeInHierarchy()) {
            EXPECT_FLOAT_EQ(art->color.a, 0.5f);
        }
    }
}

TEST_F(SlingshotPlatform, AFreezeByThePowerUpClearsWithoutBombOrObstacleSwitchOff) {
    // The bomb chance is 100, so a missing bomb comes from the freeze and not from the roll.
    Enter(100, 100, 0.0f);
    SlingshootObstacle* obstacle = LiveObstacle(0);
    ASSERT_NE(obstacle, nullptr);
    // Called before the power-up is on, to show that the call alone changes nothing.
    Platform(0)->FreezePlatform(false);
    EXPECT_FALSE(Platform(0)->isClearPlatform()) << "without the power-up a touch freezes nothing";
    Settings()->isLaunchAbility = true;
    Platform(0)->FreezePlatform(false);
    EXPECT_TRUE(Platform(0)->isClearPlatform());
    EXPECT_EQ(Platform(0)->thisSprite->sprite, Pool()->platformFrezze);
    EXPECT_FALSE(Platform(0)->theBomb->activeSelf());
    EXPECT_FALSE(AnyColliderOn(*obstacle));
    for (const auto& art : obstacle->_thisSprite)
        if (art && art->gameObject()->activeInHierarchy()) {
            // A clear fades the art to 0.5, so full alpha tells the freeze apart from it.
            EXPECT_FLOAT_EQ(art->color.a, 1.0f) << "frozen, not faded";
            EXPECT_NE(art->sprite.find("Frozen"), std::string::npos);
        }
    // A freeze counts as a clear for the ring: it places the next platform and moves the index
    // from 3 to 4.
    EXPECT_EQ(Pool()->idxPlatformSpawn(), 4);
    Platform(0)->ClearPlatform(true);
    EXPECT_EQ(Pool()->idxPlatformSpawn(), 4) << "a second clear places nothing";
    EXPECT_FALSE(Platform(0)->theBomb->activeSelf());
}

TEST_F(SlingshotPlatform, APlatformThatLeavesTheFieldSwitchesOffWithEverythingOnIt) {
    Enter(100, 0);
    Platform(0)->ClearPlatform(true);
    // Raising the target to 9 sends the camera up and leaves platform 0, at -1.2, behind. Platform
    // 1 stands 3.3 higher and has to survive the moment platform 0 goes.
    Settings()->cameraDesPos.y = 9.0f;
    ASSERT_TRUE(RunUntil([] { return !Platform(0)->gameObject()->activeSelf(); }, 64 * 10)) << "it met the clean-up area";
    EXPECT_TRUE(Platform(1)->gameObject()->activeSelf());
    engine::Transform* holder = Platform(0)->monsterParent->transform();
    // Each monster's own flag has to be off. Being hidden by the platform is not enough, since it
    // would reappear when the entry is used again.
    for (int i = 0; i < holder->childCount(); ++i) EXPECT_FALSE(holder->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(LiveObstacle(0), nullptr);
}

} // namespace
} // namespace testing_support
