/*
 * Checks the player in a quiet match: aiming and firing with the sticks, dashing, stun, health and
 * pick-ups. Input is given by setting the fields of the joysticks and running frames, because the
 * player reads them once a frame. Other actions, such as the dash, stun and health changes, are
 * called directly and take effect at once. Tests with several cases share one match, so a case has
 * to clear up its enemies or wait out a delay before the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "client/games/shooter/ShtJoystick.hpp"
#include "client/games/shooter/ShtWeaponManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"

namespace testing_support {
namespace {

class ShooterPlayer : public ShooterMatchTest {
protected:
    void SetUp() override {
        Install(QuietTuning());
        ASSERT_TRUE(EnterShooter());
        Frames(2);  // the player and its guns, shown as play starts, have started
    }
    // Moves the transform and the physics body together, so that the two agree on where the player
    // is when the next frame runs.
    static void Place(engine::Vector2 at) {
        Player()->transform()->SetPosition({at.x, at.y, 0});
        if (auto* body = Player()->GetComponent<physics::Rigidbody2D>()) body->SetPosition(at);
    }
    static ShtWeaponManager* Gun() { return Player()->weapon.Get(); }
    /// A tap on the aim stick held for `frames` frames.
    void TapAim(int frames) {
        Player()->jsAim->isPointerDown = true;
        Frames(frames);
        Player()->jsAim->isPointerDown = false;
        // One frame with the stick up, so the player has seen the release before the caller looks.
        Frames(1);
    }
};

TEST_F(ShooterPlayer, HoldingTheAimStickUnderATenthOfASecondNeverFires) {
    // A large counter means the fire rate cannot be what holds the shot back.
    Gun()->crrDelayCounter = 100.0f;
    const int ammo = Gun()->crrAmmo;
    TapAim(6);  // 6/64 s
    EXPECT_EQ(Gun()->crrAmmo, ammo);
    // 8/64 = 0.125 s, just over the tenth of a second that 6/64 = 0.094 s falls short of.
    TapAim(8);
    EXPECT_EQ(Gun()->crrAmmo, ammo - 1);
}

TEST_F(ShooterPlayer, ATapAimsAtTheNearestEnemyTheEarlierOnATieAndRightWithNoneInReach) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> enemies;
        float expectedAngle;
    };
    // The case with nobody in reach has to come first: it expects the starting aim of 0, and the
    // later cases turn the aim.
    const std::vector<Case> cases{
        {"none in reach: the last aim, to the right at the start", {{13.5f, 0}}, 0.0f},
        {"nearest", {{6, 0}, {0, -3}}, -90.0f},
        {"tie: the earlier", {{0, 4}, {0, -4}}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({0, 0});
        std::vector<StandInEnemy*> spawned;
        for (engine::Vector2 at : c.enemies) spawned.push_back(Spawn(SHT_ENEMY::MELEE, at));
        Frames(2);
        Gun()->crrDelayCounter = 100.0f;
        const int ammo = Gun()->crrAmmo;
        TapAim(8);
        EXPECT_EQ(Gun()->crrAmmo, ammo - 1);
        EXPECT_NEAR(Player()->angleArrow, c.expectedAngle, 1.0f);
        // An enemy left alive would be a target in the next case. The shot may already have killed
        // one, so only active ones are killed.
        for (StandInEnemy* e : spawned)
            if (e && e->gameObject()->activeSelf()) e->KillEnemy();
    }
}

TEST_F(ShooterPlayer, TheDashGoesItsRangeOrStopsOneUnitShortOfAWall) {
    const float range = QuietTuning()["dashRange"].get<float>();
    struct Case {
        const char* name;
        engine::Vector2 start;
        float expectedX;
    };
    // The arena's inner wall face on the right is at x 14.
    for (const Case& c : {Case{"open floor", {0, 0}, 0 + range}, Case{"wall ahead", {12, 0}, 13.0f},
                          Case{"wall within a unit: behind the start", {13.5f, 0}, 13.0f}}) {
        SCOPED_TRACE(c.name);
        Place(c.start);
        Player()->jsMovement->input = {1, 0};
        Frames(2);
        ASSERT_EQ(Player()->state, CHARACTER_STATE::MOVE);
        const float from = Player()->position2D().x;
        Player()->BtnAction_Dash();
        EXPECT_EQ(Player()->state, CHARACTER_STATE::DASH);
        // On the open floor the end is measured from the spot reached after two frames of walking,
        // not from the start of the case. The wall cases have a fixed end, whatever the walking
        // added.
        EXPECT_NEAR(Player()->position2D().x, c.start.x == 0 ? from + range : c.expectedX, 0.02f);
        Player()->jsMovement->input = {};
        Frames(10);
        EXPECT_EQ(Player()->state, CHARACTER_STATE::IDDLE);
        // The dash has a delay of its own, and the next case could not dash before it is over.
        RunFor(QuietTuning()["dashDelay"].get<double>() + 0.1);
    }
}

TEST_F(ShooterPlayer, ANewStunRestartsTheTimerAndThePlayerStandsStill) {
    // The stick stays pushed for the whole test, so standing still is the work of the stun.
    Player()->jsMovement->input = {1, 0};
    Frames(2);
    Player()->GiveStunEffect(1.0f, 1);
    EXPECT_EQ(Player()->state, CHARACTER_STATE::STUN);
    EXPECT_TRUE(Player()->stunAnim->activeSelf());
    RunFor(0.5);
    const float x = Player()->position2D().x;
    Player()->GiveStunEffect(1.0f, 0);
    // This is 1.4 s after the first stun, which alone would have ended at 1.0 s. The last check,
    // at 1.6 s, shows that the two do not add up to 2.0 s either.
    RunFor(0.9);
    EXPECT_EQ(Player()->state, CHARACTER_STATE::STUN);
    EXPECT_NEAR(Player()->position2D().x, x, 0.01f);
    RunFor(0.2);
    EXPECT_NE(Player()->state, CHARACTER_STATE::STUN);
    EXPECT_FALSE(Player()->stunAnim->activeSelf());
}

TEST_F(ShooterPlayer, AtZeroHealthThePlayerIsSetBackWithHalvesToEvenAndPaysBothPenalties) {
    const Json t = QuietTuning();
    ASSERT_EQ(t["playerHealth"], 25);
    ASSERT_FLOAT_EQ(t["playerHealthScaleOnDeath"].get<float>(), 0.5f);
    // Gives the penalties a score to be taken from.
    Score()->IncreaseScore(500);
    // 25 - 30 falls below zero, so health becomes 25 x 0.5 = 12.5, rounded to 12. The blow costs
    // the damage penalty and the death penalty together.
    Player()->UpdateHealth(-30);
    EXPECT_EQ(Player()->crrHP, 12) << "12.5 rounds to even";
    EXPECT_FALSE(Player()->isDeath);
    EXPECT_EQ(Points(), 500 - t["decreaseScoreOnDeath"].get<int>() - t["decreaseScoreOnDamage"].get<int>());

    Player()->UpdateHealth(-2);
    EXPECT_EQ(Player()->crrHP, 10);
    // A blow that leaves health above zero adds only a second damage penalty.
    EXPECT_EQ(Points(), 500 - t["decreaseScoreOnDeath"].get<int>() - 2 * t["decreaseScoreOnDamage"].get<int>());
    const int points = Points();
    Player()->UpdateHealth(+100);
    EXPECT_EQ(Player()->crrHP, 25) << "capped at full";
    EXPECT_EQ(Points(), points) << "a heal costs nothing";
}

TEST_F(ShooterPlayer, PickUpsHealUpToFullAndAStarPaysOnlyWhileTheMatchRuns) {
    Player()->UpdateHealth(-10);
    const int health = Player()->crrHP;
    Settings()->healRing().Show(0, 0);
    Frames(3);
    EXPECT_EQ(Player()->crrHP, std::min(25, health + QuietTuning()["healPoint"].get<int>()));
    EXPECT_EQ(ActiveIn(Settings()->healRing()), 0) << "used up";
    Settings()->healRing().Show(0, 0);
    // No frame has run since the pick-up was shown, so the player is already at full health on
    // touching it.
    Player()->UpdateHealth(+100);
    Frames(3);
    EXPECT_EQ(ActiveIn(Settings()->healRing()), 0) << "taken at full health, without effect";

    const int points = Points();
    Settings()->starRing().Show(0, 0);
    Frames(3);
    EXPECT_EQ(Points(), points + QuietTuning()["jackpotBubblePoint"].get<int>());
    GameManagerPVP::IsGameOver = true;
    // Away from the earlier spot; the star is then shown right on the player, so only the ended
    // match keeps it from being taken.
    Place({5, -8});
    Frames(1);
    Settings()->starRing().Show(5, -8);
    const int after = Points();
    Frames(3);
    EXPECT_EQ(Points(), after);
    EXPECT_EQ(ActiveIn(Settings()->starRing()), 1) << "it stays where it is";
}

} // namespace
} // namespace testing_support
