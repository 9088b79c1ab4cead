/*
 * Launches hazards and star bubbles on scripted random draws and checks their flight, their hits
 * and what a tap does to them. Enter brings a test to the same start, a running match with no
 * boxes, 500 points and a combo of 2. Spawn then fixes the draws and calls the pool, and Flying
 * picks up the object that came out. From there the test runs frames until that object switches
 * off and compares points and combo with the start. A script has to be set just before the spawn
 * that uses it, because the draws are taken in order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/games/boxjump/BoxJumpIceCream.hpp"
#include "client/games/boxjump/BoxJumpObstacle.hpp"
#include "client/games/boxjump/BoxJumpStarBubble.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animation.hpp"
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

class BoxJumpHazards : public BoxJumpMatchTest {
protected:
    // The difficulty, score and combo are set on the live match, so they come after EnterBoxJump.
    // Boxes are cleared first, which keeps a landing from changing the 500 points or the combo of
    // 2.
    void Enter(Json tuning = QuietTuning()) {
        Install(tuning);
        ASSERT_TRUE(EnterBoxJump());
        ClearBoxes();
        Settings()->currentDifficultParam.probabilityObstacle = 100;
        Score()->UpdateScoreUI(500);
        Score()->IncreaseCombo(2, CHANGE_TYPE::SET);
    }
    static float CamY() { return Settings()->cameraTransform->position().y; }
    static engine::Vector3 CharacterAt() { return Character()->transform()->position(); }
    /// A hazard from SpawnObstacle with scripted draws: the roll, x, above (0) or below (1), ice (1) or rocket (0).
    static void Spawn(float x, int below, int kind, engine::Vector3 target) {
        // The order must match the order in which SpawnObstacle draws. Spawn(2.0f, 0, 1, target)
        // scripts 1, 2, 0, 1: the roll passes at a probability of 100, and an ice cream starts at
        // x 2 above the view.
        engine::Random::Script({1.0, x, static_cast<double>(below), static_cast<double>(kind)});
        Pool()->SpawnObstacle(CamY(), target);
    }
    template <class T>
    static T* Flying() {
        // Returns the first active object of the type, so a test should have one of a kind in
        // flight. Pooled ones that are switched off are passed over.
        for (T* t : engine::GameObject::FindObjectsOfType<T>())
            if (t->gameObject()->activeSelf()) return t;
        return nullptr;
    }
    static float Speed() { return Settings()->currentDifficultParam.speedObstacle; }
};

TEST_F(BoxJumpHazards, AnIceCreamKeepsItsFirstCourseAndSplashesWithoutCostingPoints) {
    Enter();
    Spawn(2.0f, 0, 1, CharacterAt());
    auto* ice = Flying<BoxJumpIceCream>();
    ASSERT_NE(ice, nullptr);
    const engine::Vector3 start = ice->transform()->position();
    EXPECT_FLOAT_EQ(start.x, 2.0f);
    EXPECT_FLOAT_EQ(start.y, CamY() + 7.0f);
    // The course is worked out from where the character stands at launch, before any frame runs;
    // the later checks compare the flight with this direction times the speed.
    const engine::Vector3 course = (CharacterAt() - start).normalized();
    Frames(4);
    const engine::Vector2 v = ice->thisRbd->velocity();
    EXPECT_NEAR(v.x, course.x * Speed(), 1e-3f);
    EXPECT_NEAR(v.y, course.y * Speed(), 1e-3f);
    EXPECT_NE(ice->thisRbd->angularVelocity(), 0.0f) << "it spins from its launch";
    // The character jumps away; the ice cream keeps its course.
    Character()->BtnAction_Jump();
    Frames(8);
    // Had the ice cream steered after the jumping character, its sideways speed would have shifted
    // from the one measured before the jump.
    EXPECT_NEAR(ice->thisRbd->velocity().x, v.x, 1e-3f);
    ASSERT_TRUE(RunUntil([ice] { return !ice->gameObject()->activeSelf(); }, 64 * 10));
    EXPECT_EQ(Points(), 500);
    EXPECT_EQ(Combo(), 2) << "a splash leaves the combo";
    ASSERT_TRUE(ice->effectContactObj->gameObject()->activeSelf()) << "it hit the character and splashed";
    // The splash is expected in the middle of the view: x is 0 and y lies within 0.2 of the
    // camera's height.
    EXPECT_NEAR(ice->effectContactObj->position().y, CamY(), 0.2f);
    EXPECT_FLOAT_EQ(ice->effectContactObj->position().x, 0.0f);
    EXPECT_TRUE(Pool()->obstacleIcePool.contains(ice));
}

TEST_F(BoxJumpHazards, ARocketTurnsTowardTheCharacterAndCostsItsPenalty) {
    Enter();
    Spawn(3.0f, 1, 0, CharacterAt());
    auto* rocket = Flying<BoxJumpObstacle>();
    ASSERT_NE(rocket, nullptr);
    EXPECT_FLOAT_EQ(rocket->transform()->position().y, CamY() - 7.0f);
    // The heading is compared three times, ten frames apart, each time with the character's
    // present position. The loop stops early if the rocket has already hit, since a hidden rocket
    // has no course to compare.
    for (int step = 0; step < 3; ++step) {
        Frames(10);
        if (!rocket->gameObject()->activeSelf()) break;
        const engine::Vector3 toward = CharacterAt() - rocket->transform()->position();
        const engine::Vector2 v = rocket->thisRbd->velocity();
        EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(toward.y, toward.x), 0.1f);
        // 57.29578 is 180 / pi and turns radians into degrees. The 6 degrees allowed here are
        // close to the 0.1 radian allowed for the velocity, which is about 5.7 degrees.
        EXPECT_NEAR(rocket->angle(), std::atan2(toward.y, toward.x) * 57.29578f, 6.0f);
    }
    ASSERT_TRUE(RunUntil([rocket] { return !rocket->gameObject()->activeSelf(); }, 64 * 10));
    // The hit takes 20 points, 500 - 20 = 480, and drops the combo from 2 to 0, unlike an ice
    // cream, which leaves both alone.
    EXPECT_EQ(Points(), 480);
    EXPECT_EQ(Combo(), 0);
    EXPECT_TRUE(Settings()->cameraAnim->enabled());
    EXPECT_TRUE(Pool()->obstacleRocketPool.contains(rocket));
}

TEST_F(BoxJumpHazards, TheShieldAbsorbsOneHazardOfEachKind) {
    Enter();
    // A rocket on the shield, then one without.
    AbilityManager::IsActiveAbility = true;
    // The shield needs both steps: the static flag marks the ability as active, and SetAbility
    // tells the running game. The flag going false again is the sign that a hazard was absorbed.
    Game()->SetAbility(true);
    Spawn(0.0f, 0, 0, CharacterAt());
    ASSERT_TRUE(RunUntil([] { return !AbilityManager::IsActiveAbility; }, 64 * 10));
    EXPECT_EQ(Points(), 500);
    EXPECT_EQ(Combo(), 2);
    EXPECT_TRUE(Game()->objShieldBreak->activeSelf());
    EXPECT_FALSE(Game()->objAbilityShield->activeSelf());
    // The same launch with the shield used up costs 500 - 20 = 480, which shows that one shield
    // covers one hit.
    Spawn(0.0f, 0, 0, CharacterAt());
    ASSERT_TRUE(RunUntil([] { return Points() != 500; }, 64 * 10));
    EXPECT_EQ(Points(), 480);
    // An ice cream on the shield does not splash; the next one does.
    AbilityManager::IsActiveAbility = true;
    Game()->SetAbility(true);
    Spawn(0.0f, 0, 1, CharacterAt());
    // The pointer is taken while the ice cream still flies; once it switches off, Flying would no
    // longer find it.
    BoxJumpIceCream* ice = Flying<BoxJumpIceCream>();
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(RunUntil([ice] { return !ice->gameObject()->activeSelf(); }, 64 * 10));
    EXPECT_FALSE(AbilityManager::IsActiveAbility);
    EXPECT_FALSE(ice->effectContactObj->gameObject()->activeSelf());
    Spawn(0.0f, 0, 1, CharacterAt());
    // Looked up again because the pool may hand out a different ice cream than the one before.
    ice = Flying<BoxJumpIceCream>();
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(RunUntil([ice] { return !ice->gameObject()->activeSelf(); }, 64 * 10));
    EXPECT_TRUE(ice->effectContactObj->gameObject()->activeSelf());
    EXPECT_EQ(Points(), 480);
}

TEST_F(BoxJumpHazards, ATapDestroysAHazardWithoutJumpingAndATapElsewhereJumps) {
    Enter();
    for (int kind : {0, 1}) {
        // Kind 0 is the rocket and kind 1 the ice cream, so both go through the same tap.
        Spawn(-1.0f, 0, kind, {-1.0f, 100.0f, 0.0f});  // flying away, up the screen
        engine::GameObject* hazard = kind == 1 ? Flying<BoxJumpIceCream>()->gameObject() : Flying<BoxJumpObstacle>()->gameObject();
        // Placed beside and above the character, so that the tap meets the hazard and the hazard
        // does not meet the character first.
        hazard->transform()->SetPosition({-1.0f, CamY() + 1.5f, 0.0f});
        TapWorld(hazard->transform()->position());
        EXPECT_FALSE(hazard->activeSelf());
        EXPECT_TRUE(Character()->isAllowJump()) << "no jump";
        EXPECT_EQ(Points(), 500);
        EXPECT_EQ(Combo(), 2);
    }
    // The counterpart to the loop: with no hazard under the finger a tap does start a jump, so the
    // missing jumps above come from the hazards taking the touch.
    TapWorld({1.0f, CamY() + 1.0f, 0.0f});
    EXPECT_FALSE(Character()->isAllowJump()) << "an empty spot jumps";
}

TEST_F(BoxJumpHazards, AnUntouchedHazardHidesAfterSixteenOverItsSpeed) {
    Enter();
    // Starting below the view and aimed straight down at x 3, it moves away from the character and
    // nothing but its lifetime can end it.
    Spawn(3.0f, 1, 1, {3.0f, -100.0f, 0.0f});
    auto* ice = Flying<BoxJumpIceCream>();
    ASSERT_NE(ice, nullptr);
    // At a speed of 4, for example, the lifetime is 16 / 4 = 4 s. The checks fall 0.1 s before
    // that moment and 0.05 s after it.
    const double lifetime = 16.0 / Speed();
    RunFor(lifetime - 0.1);
    EXPECT_TRUE(ice->gameObject()->activeSelf());
    RunFor(0.15);
    EXPECT_FALSE(ice->gameObject()->activeSelf());
    EXPECT_FALSE(ice->effectTouchObj->gameObject()->activeSelf()) << "a time-out shows no burst";
}

TEST_F(BoxJumpHazards, EveryBoxSpawnRollsForAHazardAlsoWhenTheBoxComesLater) {
    Enter();
    // Side, later, after 0.8 s; then the hazard's draws.
    engine::Random::Script({1.0, 1.0, 0.8, 1.0, 1.0, 0.0, 1.0});
    Pool()->SpawnBox(false);
    // The box is still waiting out its 0.8 s, so nothing slides yet, while the hazard is already
    // in the air.
    EXPECT_EQ(SlidingBox(), nullptr);
    EXPECT_NE(Flying<BoxJumpIceCream>(), nullptr);
}

TEST_F(BoxJumpHazards, ALevelWithoutHazardSpeedLaunchesNoneAndSaysSoOnce) {
    Enter();
    LogCapture log;
    // With a speed of 0 the lifetime of 16 / speed would have no finite value, so a hazard
    // launched like this would neither move nor time out.
    Settings()->currentDifficultParam.speedObstacle = 0.0f;
    for (int i = 0; i < 3; ++i) Spawn(0.0f, 0, i % 2, CharacterAt());
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 0u) << "the rolls are still made";
    EXPECT_EQ(Flying<BoxJumpIceCream>(), nullptr);
    EXPECT_EQ(Flying<BoxJumpObstacle>(), nullptr);
    EXPECT_EQ(log.Count("no hazard is launched"), 1);
}

TEST_F(BoxJumpHazards, StarBubblesComeOnlyInJackpotModeAndScoreWithTheMultiplier) {
    Enter();
    Settings()->currentDifficultParam.probabilityBubbleJackpot = 100;
    // The probability is 100, so the roll of 1 would pass; what keeps the bubble back is the mode.
    engine::Random::Script({1.0, 1.0, 0.0});
    Pool()->SpawnBubbleJackpot(CamY());
    EXPECT_EQ(Flying<BoxJumpStarBubble>(), nullptr) << "none outside jackpot mode";
    // Draws left over from the refused spawn are dropped, so that later random calls do not pick
    // them up.
    engine::Random::ClearScript();
    // The combo to the jackpot: 8 of them at a threshold of 4 is level 2 (x2).
    Score()->BreakJackpotCombo();
    for (int i = 0; i < 8; ++i) Score()->IncreaseCombo(1, CHANGE_TYPE::ADD);
    ASSERT_TRUE(Score()->OnJackpotMode);
    engine::Random::Script({1.0, 1.0, 0.0});
    Pool()->SpawnBubbleJackpot(CamY());
    auto* bubble = Flying<BoxJumpStarBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->transform()->position().y, CamY() - 7.0f) << "direction 1 starts below";
    // A negative gravity scale makes the bubble rise from below. Direction 0, further down, gets
    // +0.4 and falls instead.
    EXPECT_FLOAT_EQ(bubble->thisRbd->gravityScale(), -0.4f);
    bubble->transform()->SetPosition({-1.0f, CamY() + 1.5f, 0.0f});
    const int before = Points();
    TapWorld(bubble->transform()->position());
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    // The bubble's 25 points are doubled by the x2 of jackpot level 2, which gives 50.
    EXPECT_EQ(Points() - before, 50);
    EXPECT_TRUE(Character()->isAllowJump());
    // A bubble nobody taps goes after 5 s.
    engine::Random::Script({1.0, 0.0, 0.0});
    Pool()->SpawnBubbleJackpot(CamY());
    bubble = Flying<BoxJumpStarBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->thisRbd->gravityScale(), 0.4f);
    // Runs just past the 5 s, so the bubble's own timer is what switches it off.
    RunFor(5.05);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

} // namespace
} // namespace testing_support
