/*
 * Follows the thunder from the lane a cloud appears in to the strike, the stun and the immunity
 * after it. The state lives in the game's settings object: onStun while the tray is out of action,
 * and onKebal from the strike until the blinking ends, so it normally outlasts the stun. One test
 * lets a real cloud strike; those about timing call GiveStunEffect themselves, which takes the
 * same cost without waiting for a cloud. Blink steps last 0.1 s, and their number is worked out
 * from kebalDuration.
 */
#include <gtest/gtest.h>

#include <set>

#include "client/games/catch/CatchThunderObject.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"

namespace testing_support {
namespace {

using CatchThunder = CatchMatchTest;

// Clouds that exist but are switched off are left out, so the result holds just those on show.
std::vector<CatchThunderObject*> ActiveClouds() {
    std::vector<CatchThunderObject*> out;
    for (CatchThunderObject* cloud : engine::GameObject::FindObjectsOfType<CatchThunderObject>())
        if (cloud->gameObject()->activeInHierarchy()) out.push_back(cloud);
    return out;
}

TEST_F(CatchThunder, CloudsAppearOverFiveEvenLanesAcrossTheScreen) {
    Json tuning = QuietTuning();
    // A cloud in every frame, each kept for 100 s, so none disappears before the lanes are
    // compared.
    for (Json& level : tuning["difficultLevelParam"]) level = {{"thunderRate", 0.0}, {"thunderDuration", 100.0}};
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    const auto& lanes = Catch()->xSpawnPos();
    EXPECT_NEAR(lanes[2], 0.0f, 1e-4f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(lanes[i + 1] - lanes[i], lanes[1] - lanes[0], 1e-4f);
    EXPECT_NEAR(lanes[0], -lanes[4], 1e-4f);
    // 300 of the canvas's 720 pixels from the centre.
    const float halfWidth = engine::Camera::main()->orthographicSize * engine::Camera::main()->aspect();
    // Half the canvas is 360 pixels, so the outer lane lies at 300/360 of the half width: a half
    // width of 3 would put it at 2.5.
    EXPECT_NEAR(lanes[4], halfWidth * 300.0f / 360.0f, 0.01f);

    // A period of 0: a cloud every frame, each at the lane drawn (x, x, lane per frame).
    const int before = Settings()->catchAnalytic.THD;
    // Five frames take 15 values, three each, and the third of each group visits lanes 4, 3, 2, 1
    // and 0 once.
    engine::Random::Script({0, 0, 4, 0, 0, 3, 0, 0, 2, 0, 0, 1, 0, 0, 0});
    Frames(5);
    EXPECT_EQ(Settings()->catchAnalytic.THD, before + 5);
    // Clouds from earlier frames may stand in the same lanes. The set merges them, so a count of 1
    // means that the lane was used, not that it holds one cloud.
    std::set<float> seen;
    for (CatchThunderObject* cloud : ActiveClouds()) seen.insert(cloud->transform()->position().x);
    for (float lane : lanes) EXPECT_EQ(seen.count(lane), 1u) << lane;
    for (CatchThunderObject* cloud : ActiveClouds()) EXPECT_FLOAT_EQ(cloud->transform()->position().y, 3.25f);
}

TEST_F(CatchThunder, ACloudInTheTraysLaneStrikesOnceStunsAndBlinksTheImmunity) {
    Json tuning = QuietTuning();
    tuning["scoreDecrease"] = 50;
    tuning["stunDuration"] = 1.0;
    tuning["kebalDuration"] = 0.35;  // 4 blink steps
    for (Json& level : tuning["difficultLevelParam"]) level = {{"thunderRate", 2.0}, {"thunderDuration", 0.5}};
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    EXPECT_EQ(Settings()->kebalCounterMax(), 4);
    MoveTray(0.0f);
    // Points and a combo are given first so that the strike has something to take: 200 - 50 leaves
    // 150, and the combo falls to 0.
    Score()->IncreaseScore(200);
    Score()->IncreaseCombo(3, CHANGE_TYPE::SET);
    ScriptDraws(64 * 3 * 3, 2.0);  // lane 2: x 0, over the tray

    ASSERT_TRUE(RunUntil([] { return Settings()->onStun; }, 64 * 4));
    EXPECT_EQ(Points(), 150);
    EXPECT_EQ(Combo(), 0);
    EXPECT_TRUE(Settings()->onKebal());
    // With its collider off the tray catches nothing during the stun, while the electric figure
    // takes the place of the avatar and the collected jewels are hidden.
    EXPECT_FALSE(Settings()->nampanColider->enabled());
    EXPECT_FALSE(Settings()->avatarImage->enabled());
    EXPECT_TRUE(Settings()->objectElectricCharacter->activeSelf());
    EXPECT_FALSE(Settings()->jewelParentNampan->activeSelf());
    EXPECT_TRUE(Settings()->animeGetar->IsPlaying(CatchGameSingleton::ANIM_SHAKE));
    // The animation has only just been started, so a few frames must pass before the camera is
    // seen off its centre.
    Frames(3);
    EXPECT_NE(engine::Camera::main()->transform()->position().x, 0.0f) << "the camera shakes";
    EXPECT_EQ(ActiveClouds().size(), 1u);
    EXPECT_TRUE(ActiveClouds()[0]->isStunned());

    // The stun is over: catching again, immune, blinking 0.5 / 1 every 0.1 s.
    ASSERT_TRUE(RunUntil([] { return !Settings()->onStun; }, 64 * 2));
    EXPECT_TRUE(Settings()->nampanColider->enabled());
    EXPECT_TRUE(Settings()->avatarImage->enabled());
    EXPECT_FALSE(Settings()->objectElectricCharacter->activeSelf());
    EXPECT_TRUE(Settings()->jewelParentNampan->activeSelf());
    EXPECT_TRUE(Settings()->onKebal());
    // Compared exactly: the shake may not leave even a small offset behind.
    EXPECT_EQ(engine::Camera::main()->transform()->position().x, 0.0f);
    std::vector<float> alphas;
    // The alpha is noted before the immunity is tested, so the frame in which it ends is recorded
    // too. Four steps of 0.1 s take well under the 64 frames allowed.
    ASSERT_TRUE(RunUntil([&] {
        alphas.push_back(Settings()->avatarImage->color.a);
        return !Settings()->onKebal();
    }, 64));
    // Each step lasts several frames; runs of equal values are joined so that the changes remain,
    // whatever the number of frames.
    std::vector<float> steps;
    for (float a : alphas)
        if (steps.empty() || steps.back() != a) steps.push_back(a);
    EXPECT_EQ(steps, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f}));
    EXPECT_EQ(Settings()->avatarImage->color.a, 1.0f);
    EXPECT_EQ(Points(), 150) << "the cloud struck once";
}

TEST(CatchBlinkSteps, TheImmunityInSinglePrecisionHalvesToEven) {
    struct Case {
        float kebal;
        int steps;
    };
    // 0.35f / 0.1f is 3.5 in single precision (3.4999999999999996 in double).
    for (const Case c : {Case{0.25f, 2}, Case{0.35f, 4}, Case{0.05f, 0}, Case{1.0f, 10}, Case{0.15f, 2}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.kebal);
        // The quotient is rounded to the nearest whole number and a half goes to the even one:
        // 0.25 gives 2.5 and then 2, 0.35 gives 3.5 and then 4, 0.05 gives 0.5 and then 0.
        // Rounding halves up would give 3 and 1 for the first and last.
        EXPECT_EQ(CatchGameSingleton::KebalSteps(c.kebal, 0.1f), c.steps);
    }
}

TEST_F(CatchThunder, WithoutBlinkStepsTheImmunityEndsWithTheStun) {
    Json tuning = QuietTuning();
    tuning["stunDuration"] = 0.5;
    // Half a step rounds to 0, so there is no blinking and both flags must be down once the 0.5 s
    // stun is over.
    tuning["kebalDuration"] = 0.05;
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    Settings()->GiveStunEffect();
    EXPECT_TRUE(Settings()->onStun);
    RunFor(0.55);
    EXPECT_FALSE(Settings()->onStun);
    EXPECT_FALSE(Settings()->onKebal());
    EXPECT_EQ(Settings()->avatarImage->color.a, 1.0f);
}

TEST_F(CatchThunder, TwoStrikesWithinOneImmunityCostOnce) {
    Json tuning = QuietTuning();
    tuning["scoreDecrease"] = 30;
    tuning["stunDuration"] = 0.5;
    tuning["kebalDuration"] = 1.0;
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    Score()->IncreaseScore(100);
    Settings()->GiveStunEffect();
    RunFor(0.6);  // stunned no more, immune
    ASSERT_TRUE(Settings()->onKebal());
    // At 0.6 s the stun is over but the 1 s of blinking is not. This second strike must do
    // nothing: 100 - 30 stays 70, where a second cost would leave 40.
    Settings()->GiveStunEffect();
    EXPECT_EQ(Points(), 70);
    EXPECT_FALSE(Settings()->onStun);
}

TEST_F(CatchThunder, AStunThatEndsAfterTheMatchLeavesTheTrayOff) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["timeGameDuration"] = 2;
    // Struck at 1 s, the stun would end at 4 s, two seconds after the match; the run below goes on
    // to 4.5 s to pass that point.
    tuning["stunDuration"] = 3.0;
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    RunFor(1.0);
    Score()->IncreaseScore(100);
    Settings()->GiveStunEffect();
    RunFor(3.5);
    ASSERT_TRUE(GameManagerPVP::IsGameOver);
    // The electric figure is taken away when the stun time is up, but the collider stays off and
    // both flags stay set, since the match is already over.
    EXPECT_FALSE(Settings()->objectElectricCharacter->activeSelf());
    EXPECT_FALSE(Settings()->nampanColider->enabled());
    EXPECT_TRUE(Settings()->onStun);
    EXPECT_TRUE(Settings()->onKebal());
    // After the end nothing changes the score.
    Settings()->GiveStunEffect();
    // Only the first strike counted: 100 less the 50 that the default tuning takes.
    EXPECT_EQ(Points(), 50);
}

} // namespace
} // namespace testing_support
