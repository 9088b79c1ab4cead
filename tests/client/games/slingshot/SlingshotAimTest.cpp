// Aiming and launching: the drag threshold and the anchor, the power and the
// impulse with its cap, the grade fixed at release, and what a touch does in
// flight.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Rigidbody2D.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

using engine::TouchPhase;

// Enters the match before each test, so tuning can no longer be changed in the test body. Touch
// positions are fractions of the screen, with y growing upward.
class SlingshotAim : public SlingshotMatchTest {
protected:
    void SetUp() override {
        Install(QuietTuning());
        ASSERT_TRUE(EnterSlingshot());
    }
};

// A drag of 0.02 stays under the threshold. It must leave no trace, neither a press nor any loss
// of energy.
TEST_F(SlingshotAim, ADragShorterThanTheThresholdNeitherAimsNorLaunches) {
    SlingshootCharacter* c = Character();
    Touch({0.5f, 0.3f}, TouchPhase::Began);
    Touch({0.5f, 0.32f}, TouchPhase::Moved);
    EXPECT_FALSE(c->isPress());
    EXPECT_FALSE(c->isBegin()) << "the energy does not start running";
    Touch({0.5f, 0.32f}, TouchPhase::Ended);
    // A few frames give a wrongly started launch the time to show itself.
    Frames(8);
    EXPECT_TRUE(c->isStanding());
    EXPECT_FALSE(c->isOnFly());
    EXPECT_FLOAT_EQ(c->energy(), 1.0f);
}

TEST_F(SlingshotAim, TheAimIsAnchoredWhereTheDragPassedTheThreshold) {
    SlingshootCharacter* c = Character();
    Touch({0.5f, 0.3f}, TouchPhase::Began);
    // This drag of 0.04 passes the threshold, so the aim begins here and its power is still zero.
    Touch({0.5f, 0.34f}, TouchPhase::Moved);
    ASSERT_TRUE(c->isPress());
    EXPECT_TRUE(c->isBegin());
    EXPECT_NEAR(c->beginPosition().y, 0.34f, 1e-4f) << "the drag so far only passed the threshold";
    EXPECT_FLOAT_EQ(c->scalePower(), 0.0f);
    EXPECT_TRUE(c->arrowDirection->gameObject()->activeSelf());
    EXPECT_TRUE(c->objCharging->activeSelf());
    // The pull counts from the anchor at 0.34, not from the first touch at 0.30: 0.34 - 0.24 =
    // 0.10, half of the full length of 0.2.
    Touch({0.5f, 0.24f}, TouchPhase::Moved);
    EXPECT_NEAR(c->scalePower(), 0.5f, 1e-3f);
    EXPECT_NEAR(c->arrowPower->localScale.y, 0.5f, 1e-3f);
    // The finger went straight down, so the arrow points straight up at 90 degrees.
    EXPECT_NEAR(c->arrowDirection->localEulerAngles.z, 90.0f, 0.1f) << "the arrow points away from the pull";
}

// The impulse grows in proportion to the pull: 0.1 gives 210 and 0.2 gives 420. A pull of 0.35 is
// beyond the full length and gives no more than 0.2 does.
TEST_F(SlingshotAim, TheImpulseFollowsThePullUpToItsLength) {
    const struct {
        float drag;
        float impulse;
    } cases[] = {{-0.1f, 210.0f}, {-0.2f, 420.0f}, {-0.35f, 420.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        // The character must have landed from the previous case, since touches in flight are
        // ignored.
        ASSERT_TRUE(RunUntilStanding());
        // The same starting place for each case keeps the flights comparable.
        PutCharacter(0.0f, -4.0f);
        Pull({0.0f, c.drag});
        EXPECT_TRUE(Character()->isOnFly());
        EXPECT_NEAR(Character()->lastImpulse().x, 0.0f, 1e-3f);
        EXPECT_NEAR(Character()->lastImpulse().y, c.impulse, 0.5f);
        EXPECT_NEAR(Character()->launchDirection().y, 1.0f, 1e-4f) << "up, away from the pull";
        Frames(2);
        EXPECT_GT(Character()->thisRbd->velocity().y, 0.0f);
    }
}

TEST_F(SlingshotAim, ATouchInFlightDoesNothingAndAnEmptyAimLaunchesNothing) {
    SlingshootCharacter* c = Character();
    // Launches first, so the touches that follow meet a character in the air.
    Pull({0.0f, -0.2f});
    ASSERT_TRUE(c->isOnFly());
    Touch({0.5f, 0.3f}, TouchPhase::Began);
    Touch({0.5f, 0.4f}, TouchPhase::Moved);
    EXPECT_FALSE(c->isPress());
    Touch({0.5f, 0.4f}, TouchPhase::Ended);
    ASSERT_TRUE(RunUntilStanding());

    // Released where it was anchored: a zero-length aim normalises to zero.
    Touch({0.5f, 0.3f}, TouchPhase::Began);
    Touch({0.5f, 0.35f}, TouchPhase::Moved);
    Touch({0.5f, 0.35f}, TouchPhase::Ended);
    // Normalising a zero vector without a guard would divide by zero, and the result would spread
    // into the position as NaN.
    EXPECT_EQ(c->launchDirection().x, 0.0f);
    EXPECT_EQ(c->launchDirection().y, 0.0f);
    Frames(4);
    EXPECT_FALSE(std::isnan(c->transform()->position().y));
    // The character must be able to stand again soon, or this empty launch would lock out further
    // ones.
    EXPECT_TRUE(RunUntilStanding(16));
}

TEST_F(SlingshotAim, TheGradeIsFixedAtReleaseByTheEnergyLeft) {
    // Limits of the default: PERFECT from 0.7, COOL from 0.4.
    const struct {
        float energy;
        JumpBoxScore grade;
    } cases[] = {{1.0f, JumpBoxScore::PERFECT}, {0.71f, JumpBoxScore::PERFECT}, {0.69f, JumpBoxScore::COOL},
                 {0.41f, JumpBoxScore::COOL}, {0.39f, JumpBoxScore::GOOD}, {0.05f, JumpBoxScore::GOOD}};
    // The cases lie just beside each limit: 0.71 is PERFECT and 0.69 COOL, 0.41 is COOL and 0.39
    // GOOD.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        ASSERT_TRUE(RunUntilStanding());
        PutCharacter(0.0f, -4.0f);
        Touch({0.5f, 0.3f}, TouchPhase::Began);
        Touch({0.5f, 0.35f}, TouchPhase::Moved);
        // A pull of 0.02 back from the anchor gives the release a real direction.
        Touch({0.5f, 0.33f}, TouchPhase::Moved);
        // Energy runs down while aiming, so it is set right before the release. Set any earlier, a
        // value 0.01 above a limit could slip under it.
        Character()->SetEnergy(c.energy);
        Touch({0.5f, 0.33f}, TouchPhase::Ended);
        EXPECT_EQ(Character()->energyCode(), c.grade);
    }
}

using SlingshotLaunch = SlingshotMatchTest;

// Uses the plain match fixture because the force has to be changed before the match is entered. A
// full pull at a force of 600 would otherwise exceed 420.
TEST_F(SlingshotLaunch, AStrongerForceIsHeldTo420) {
    Json tuning = QuietTuning();
    tuning["forcePower"] = 600;
    Install(tuning);
    ASSERT_TRUE(EnterSlingshot());
    Pull({0.0f, -0.2f});
    EXPECT_NEAR(Character()->lastImpulse().y, 420.0f, 0.5f);
}

} // namespace
} // namespace testing_support
