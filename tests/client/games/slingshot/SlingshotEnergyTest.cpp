// The energy bar: still until the first aim, draining from then on, the
// penalty and refill of an empty bar, and no drain from a scoring contact to
// the next landing; and the camera that climbs with the landings.
#include <gtest/gtest.h>

#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

using engine::TouchPhase;

// The tuning is read when the match is entered, so each test picks its drain speed through Enter
// before it does anything else. The speed is the share of a full bar lost per second: 0.25 empties
// it in four seconds.
class SlingshotEnergy : public SlingshotMatchTest {
protected:
    void Enter(float energySpeed) {
        Json tuning = QuietTuning();
        // Every level gets the same speed, so the expected drain does not depend on the level in
        // play.
        for (Json& level : tuning["difficultLevelParam"]) level["energySpeed"] = energySpeed;
        Install(tuning);
        ASSERT_TRUE(EnterSlingshot());
    }
};

TEST_F(SlingshotEnergy, TheBarIsStillUntilTheFirstAimThenDrains) {
    Enter(0.25f);
    // Had the drain begun with the match, these 2 s would have taken half the bar.
    RunFor(2.0);
    EXPECT_FLOAT_EQ(Character()->energy(), 1.0f);
    Touch({0.5f, 0.3f}, TouchPhase::Began);
    Touch({0.5f, 0.35f}, TouchPhase::Moved);
    ASSERT_TRUE(Character()->decreasingEnergy());
    RunFor(1.0);
    // One second at 0.25 leaves 0.75. The 0.02 of slack is worth 0.08 s of drain, for what the
    // aiming frames take.
    EXPECT_NEAR(Character()->energy(), 0.75f, 0.02f);
    EXPECT_NEAR(Character()->energyFill->fillAmount(), Character()->energy(), 1e-6f) << "the bar shows it";
}

TEST_F(SlingshotEnergy, AnEmptyBarCostsPointsRefillsAndMakesTheCharacterImmune) {
    Enter(0.25f);
    // The points come first so that the penalty shows as a difference from 100.
    Score()->IncreaseScore(100);
    Touch({0.5f, 0.3f}, TouchPhase::Began);
    Touch({0.5f, 0.35f}, TouchPhase::Moved);
    // The bar is emptied by hand, and the next frame has to notice it, take the points and refill.
    Character()->SetEnergy(0.0f);
    Frames(1);
    EXPECT_EQ(Points(), 100 - DefaultTuning()["decreaseScoreZeroEnergy"].get<int>());
    EXPECT_FLOAT_EQ(Character()->energy(), 1.0f);
    EXPECT_TRUE(Character()->isImune());
    EXPECT_FLOAT_EQ(Character()->avatarAlpha(), 0.5f) << "it blinks";
}

TEST_F(SlingshotEnergy, AScoringContactStopsTheDrainUntilTheNextLanding) {
    Enter(0.25f);
    Pull({0.0f, -0.1f});
    ASSERT_TRUE(Character()->isOnFly());
    ASSERT_TRUE(Character()->decreasingEnergy()) << "it drains in flight too";
    // Half a bar makes the refill to 1 visible.
    Character()->SetEnergy(0.5f);
    Character()->ContactEvent(0.0f, -3.0f);
    EXPECT_FALSE(Character()->decreasingEnergy());
    EXPECT_FLOAT_EQ(Character()->energy(), 1.0f) << "a scoring contact refills the bar";
    EXPECT_TRUE(Character()->onContactEnemy());
    Frames(2);
    EXPECT_FLOAT_EQ(Character()->energy(), 1.0f);
    ASSERT_TRUE(RunUntilStanding());
    EXPECT_TRUE(Character()->decreasingEnergy());
    // Half a second at 0.25 takes about 0.125.
    RunFor(0.5);
    EXPECT_LT(Character()->energy(), 1.0f);
}

TEST_F(SlingshotEnergy, LandingsRaiseTheCameraWhichNeverGoesBelowZeroAndDrawsTheLayersAlong) {
    // At 0.01 a full bar lasts 100 s, so no empty bar disturbs the seconds this test runs.
    Enter(0.01f);
    SlingshootSingleton* settings = Settings();
    Pull({0.0f, -0.05f});
    ASSERT_TRUE(RunUntilStanding());
    EXPECT_FLOAT_EQ(settings->cameraDesPos.y, 0.0f) << "a landing on the ground aims lower than the start";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(settings->cameraTransform->position().y, 0.0f);

    // A landing on the second platform's floor (2.1): the camera heads for 2 above the character.
    PlaceMonster(1, kWalker, 2.0f);
    // The pull puts the character in flight. It is then moved to 2.6 with no speed, so it drops
    // half a unit onto this floor instead of following the pull, with the monster out of the way
    // at x 2.
    Pull({0.0f, -0.05f});
    PutCharacter(0.0f, 2.1f + 0.5f);
    ASSERT_TRUE(RunUntilStanding());
    const float landed = Character()->transform()->position().y;
    EXPECT_NEAR(settings->cameraDesPos.y, landed + 2.0f, 1e-4f);
    const float cityBefore = Game()->cityTransform->position().y;
    const float cloudBefore = Game()->cloudTransform->position().y;
    const float cameraBefore = settings->cameraTransform->position().y;
    RunFor(1.0);
    const float moved = settings->cameraTransform->position().y - cameraBefore;
    EXPECT_GT(moved, 1.0f);
    // The layers follow a share of the camera's own travel: for a camera that moved 2, the city
    // moves 1.7 and the clouds 1.6.
    EXPECT_NEAR(Game()->cityTransform->position().y - cityBefore, 0.85f * moved, 1e-3f);
    EXPECT_NEAR(Game()->cloudTransform->position().y - cloudBefore, 0.8f * moved, 1e-3f);

    // The limit works on the target too, not just on the camera: the -6 written here has to read 0
    // afterwards.
    settings->cameraDesPos.y = -6.0f;
    RunFor(3.0);
    EXPECT_FLOAT_EQ(settings->cameraDesPos.y, 0.0f);
    EXPECT_GE(settings->cameraTransform->position().y, 0.0f);
}

} // namespace
} // namespace testing_support
