/*
 * Plays the box-jump game on its match harness and checks how boxes and TNT are launched, how
 * landings are graded and what side hits cost. Random draws are scripted where a launch depends on
 * them, and frames run until a box has landed, hit or gone. A landing feeds the stack height,
 * score, combo, pop-up, sound and camera; a side hit takes points and combo or uses up the shield,
 * and the next box follows later. The tests share the game's static state, so they clear the boxes
 * before a launch of their own and reset the flags and recordings they read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/boxjump/BoxJumpMovement.hpp"
#include "client/games/boxjump/BoxJumpTNT.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"

namespace testing_support {
namespace {

using BoxJumpBoxes = BoxJumpMatchTest;

// The grade is taken from the square of the offset, so the bounds of 0.01 and 0.15 stand for
// offsets of 0.1 and about 0.39 from the middle. The neighbouring float values on each side of a
// bound show that the comparison is made in double: in float, 0.15f would equal its bound.
TEST(BoxJumpGrade, TheSquaredDistanceIsGradedAgainstBothBoundsInDoublePrecision) {
    struct Case {
        float distance;
        JumpBoxScore grade;
    };
    // 0.01f lies just below 0.01 and 0.15f just above 0.15 once widened to double.
    for (const Case& c : {Case{0.0f, JumpBoxScore::PERFECT}, Case{0.005f, JumpBoxScore::PERFECT}, Case{0.01f, JumpBoxScore::PERFECT},
                          Case{std::nextafter(0.01f, 1.0f), JumpBoxScore::COOL}, Case{0.1f, JumpBoxScore::COOL},
                          Case{std::nextafter(0.15f, 0.0f), JumpBoxScore::COOL}, Case{0.15f, JumpBoxScore::GOOD},
                          Case{0.6f, JumpBoxScore::GOOD}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(BoxJumpSingleton::Grade(c.distance), c.grade);
    }
}

TEST_F(BoxJumpBoxes, BoxesComeFromEitherSideAtTheStacksHeightAndStopInTheMiddle) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterBoxJump());
    ASSERT_TRUE(RunUntil([] { return SlidingBox() != nullptr; }, 64 * 2)) << "the first box comes within a second";
    // The box that came by itself is removed first, so that SlidingBox can only find the one
    // launched below.
    ClearBoxes();
    for (bool fromLeft : {true, false}) {
        LaunchBox(fromLeft);
        BoxJumpMovement* box = SlidingBox();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->transform()->position().x, fromLeft ? -3.5f : 3.5f);
        EXPECT_FLOAT_EQ(box->transform()->position().y, BoxJumpSingleton::kFirstBoxY);
        // The flag tells the side the box starts from, not the direction in which it moves.
        EXPECT_EQ(Settings()->isRightBox, !fromLeft);
        Frames(8);
        // Eight frames are 0.125 s, so at 3 units a second the box has moved 0.375 and stands near
        // 3.125, inside the two bounds below.
        const float x = box->transform()->position().x;
        EXPECT_GT(std::fabs(x), 2.0f) << "it slides at 3 units a second";
        EXPECT_LT(std::fabs(x), 3.5f);
        ClearBoxes();
    }
}

TEST_F(BoxJumpBoxes, TheNextBoxComesAtOnceWithinASecondOrAfterTheMissDelay) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterBoxJump());
    ClearBoxes();
    // At once.
    engine::Random::Script({1.0, 0.0});
    Pool()->SpawnBox(false);
    EXPECT_NE(SlidingBox(), nullptr);
    ClearBoxes();
    // Within a second: the drawn delay.
    engine::Random::Script({1.0, 1.0, 0.5});
    Pool()->SpawnBox(false);
    EXPECT_EQ(SlidingBox(), nullptr);
    EXPECT_TRUE(Pool()->IsInvoking(BoxJumpPoolManager::MTD_SPAWN_BOX));
    RunFor(0.45);
    EXPECT_EQ(SlidingBox(), nullptr);
    RunFor(0.1);
    EXPECT_NE(SlidingBox(), nullptr);
    ClearBoxes();
    // After a miss: the tuning's delay, side and height fixed at the call.
    engine::Random::Script({0.0});
    Pool()->SpawnBox(true);
    // The position is already set although the box comes a second later, so what happens in
    // between cannot change its side or height.
    EXPECT_FLOAT_EQ(Pool()->spawnPosBox().x, 3.5f);
    RunFor(0.95);
    EXPECT_EQ(SlidingBox(), nullptr);
    RunFor(0.1);
    ASSERT_NE(SlidingBox(), nullptr);
    EXPECT_FLOAT_EQ(SlidingBox()->transform()->position().y, BoxJumpSingleton::kFirstBoxY);
}

TEST_F(BoxJumpBoxes, NoMissDelayFallsBackToTheOrdinaryRule) {
    Json tuning = QuietTuning();
    // Zero means that no miss delay is set. The call then draws as after a landing, and the same
    // script as in the ordinary case launches at once.
    tuning["delaySpawnBoxAfterMiss"] = 0;
    Install(tuning);
    ASSERT_TRUE(EnterBoxJump());
    ClearBoxes();
    engine::Random::Script({1.0, 0.0});
    Pool()->SpawnBox(true);
    EXPECT_NE(SlidingBox(), nullptr) << "launched at once";
}

// A landing at a chosen offset from the middle: the box waits there (speed 0)
// and the character drops onto it.
class BoxJumpLanding : public BoxJumpMatchTest {
protected:
    void SetUp() override {
        // At speed 0 the box stays where LandAt puts it, so the offset of the landing is exact.
        Install(QuietTuning(0.0f));
        ASSERT_TRUE(EnterBoxJump());
        ClearBoxes();
    }
    // Launches a box, moves it sideways to x at the height it came with, drops the character on it
    // and waits up to a second for the stack to grow. It returns null only if no box was launched.
    // A landing that does not come still returns the box, so a caller that needs the landing must
    // check stackCount.
    BoxJumpMovement* LandAt(float x) {
        LaunchBox(true);
        BoxJumpMovement* box = SlidingBox();
        if (!box) return nullptr;
        box->transform()->SetPosition({x, box->transform()->position().y, 0.0f});
        const int before = Settings()->stackCount;
        DropOnto(*box);
        RunUntil([before] { return Settings()->stackCount > before; }, 64);
        // The landed box has left the sliding ones by now, so clearing does not touch it and the
        // pointer returned stays usable.
        ClearBoxes();  // the box the landing brought
        return box;
    }
    static BoxJumpEmoji* LastEmoji() { return Settings()->lastEmoji(); }
    // The three badges are children of the pop-up, of which the active one shows the grade. The
    // search stops at the first active one.
    static std::string Badge(BoxJumpEmoji* emoji) {
        for (const char* name : {"Perfect", "Cool", "Good"})
            if (emoji->transform()->Find(name)->gameObject()->activeSelf()) return name;
        return "";
    }
};

TEST_F(BoxJumpLanding, EachGradeScoresItsPointsWithItsTextColourAndPlace) {
    struct Case {
        float x;
        const char* badge;
        int points;
        engine::Color colour;
        int comboAfter;
    };
    // The squares are 0.0025, 0, 0.09 and 0.25, which gives two perfects, a cool and a good. The
    // cases run on one growing stack and their order matters: the perfects bring the combo to 1
    // and 2, and the cool landing sets it back to 0.
    const Case cases[] = {{0.05f, "Perfect", 30, BoxJumpEmoji::_clrPerfect, 1},
                          {0.0f, "Perfect", 30, BoxJumpEmoji::_clrPerfect, 2},
                          {0.3f, "Cool", 20, BoxJumpEmoji::_clrCool, 0},
                          {0.5f, "Good", 10, BoxJumpEmoji::_clrGood, 0}};
    int stack = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        const int before = Points();
        BoxJumpMovement* box = LandAt(c.x);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(Settings()->stackCount, ++stack);
        EXPECT_FLOAT_EQ(box->distance(), c.x * c.x);
        EXPECT_EQ(Points() - before, c.points);
        EXPECT_EQ(Combo(), c.comboAfter);
        BoxJumpEmoji* emoji = LastEmoji();
        ASSERT_NE(emoji, nullptr);
        EXPECT_EQ(Badge(emoji), c.badge);
        EXPECT_EQ(emoji->txtScore->text, "+" + std::to_string(c.points));
        EXPECT_EQ(emoji->txtScore->color, c.colour);
        const engine::Vector3 at = emoji->transform()->position();
        EXPECT_FLOAT_EQ(at.x, 0.0f) << "the pop-up keeps to the middle whatever the box's x";
        EXPECT_NEAR(at.y, box->transform()->position().y - 0.8f, 1e-4f);
        // A perfect landing leaves the combo above 0, so the combo also tells which clip must
        // play. The combo text is checked only then.
        EXPECT_EQ(emoji->anime->playingClip(), c.comboAfter > 0 ? "perfectScore" : "normalScore");
        if (c.comboAfter > 0) {
            EXPECT_EQ(emoji->txtCombo->text, "X" + std::to_string(c.comboAfter));
        }
        // The landed box joins the stack: stopped, broken art, out of the sliding parent.
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(box->transform()->parent(), nullptr);
        EXPECT_EQ(box->thisSprite->sprite, "bj_boxBroken0");
        // Each landing raises the height of the next box by 0.75, so after the fourth it lies 3
        // units above the first.
        EXPECT_FLOAT_EQ(Settings()->boxYPosition, BoxJumpSingleton::kFirstBoxY + 0.75f * static_cast<float>(stack));
    }
}

TEST_F(BoxJumpLanding, PerfectsInARowRaiseThePitchOfTheirSound) {
    // Recordings of earlier tests and of entering the match would otherwise be counted with the
    // five sounds below.
    audio::AudioRecorder::Clear();
    for (int i = 0; i < 5; ++i) ASSERT_NE(LandAt(0.0f), nullptr);
    EXPECT_EQ(Combo(), 5);
    const std::string channel = Global()->audioSFX4->gameObject()->name;
    std::vector<float> pitches;
    // Only this clip on this channel is collected, so other sounds of a landing do not disturb the
    // order of the pitches.
    for (const audio::AudioRecord& r : audio::AudioRecorder::Of(channel))
        if (r.clip == "sfx_boxPerfect") pitches.push_back(r.pitch);
    ASSERT_EQ(pitches.size(), 5u);
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_FLOAT_EQ(pitches[1], 1.1f);
    // The pitch rises by 0.1 with each perfect in a row, starting at 1.0, so the fifth plays at
    // 1.0 + 4 * 0.1 = 1.4.
    EXPECT_FLOAT_EQ(pitches[4], 1.4f);
}

TEST_F(BoxJumpLanding, TheCameraFollowsLandingsButNeverGoesBelowZero) {
    ASSERT_NE(LandAt(0.0f), nullptr);
    RunFor(1.0);
    // The target is the character's height plus 1.5, held at 0 from below. After one landing that
    // sum is not yet above 0, so the camera must not move down.
    EXPECT_FLOAT_EQ(Character()->desCameraPos().y, 0.0f) << "a landing low on the stack holds the target at 0";
    EXPECT_NEAR(Settings()->cameraTransform->position().y, 0.0f, 1e-4f);
    // Six more landings lift the stack by 6 * 0.75 = 4.5 units, enough to bring the target above
    // 0.
    for (int i = 0; i < 6; ++i) ASSERT_NE(LandAt(0.0f), nullptr);
    const float target = Character()->desCameraPos().y;
    EXPECT_NEAR(target, Character()->transform()->position().y + 1.5f, 0.05f);
    EXPECT_GT(target, 0.0f);
    // The camera moves towards its target over time and does not jump, so it gets 3 s and a small
    // tolerance.
    RunFor(3.0);
    EXPECT_NEAR(Settings()->cameraTransform->position().y, target, 0.05f);
}

class BoxJumpHits : public BoxJumpMatchTest {
protected:
    // Gives the match 500 points and a combo of 3, so that a lost point or a broken combo can be
    // seen. The boxes are cleared last, which leaves the launch to the test. A failed assertion in
    // here ends only this helper and not the test that called it.
    void Enter(Json tuning) {
        Install(tuning);
        ASSERT_TRUE(EnterBoxJump());
        Score()->UpdateScoreUI(500);
        Score()->IncreaseCombo(3, CHANGE_TYPE::SET);
        ClearBoxes();
    }
};

TEST_F(BoxJumpHits, ABoxHittingTheStandingCharacterCostsPointsBreaksTheComboShakesAndComesLater) {
    Enter(QuietTuning());
    audio::AudioRecorder::Clear();
    LaunchBox(false);
    BoxJumpMovement* box = SlidingBox();
    // The loop waits for any change of the points, up to 3 s. From 3.5 units away at 3 units a
    // second the box needs little more than a second.
    ASSERT_TRUE(RunUntil([] { return Points() != 500; }, 64 * 3));
    EXPECT_EQ(Points(), 480);
    EXPECT_EQ(Combo(), 0);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the box vanishes";
    // The box is switched off and handed back to its pool, not destroyed, so the pointer can still
    // be checked after the hit.
    EXPECT_TRUE(Pool()->boxMinionPool.contains(box));
    EXPECT_TRUE(Settings()->cameraAnim->enabled());
    EXPECT_TRUE(Settings()->cameraAnim->IsPlaying(BoxJumpSingleton::ANIM_SHAKE));
    // The sound may be started by either kind of call, so both counts are added: it must be heard
    // exactly once in all.
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_boxTonjok") +
                  audio::AudioRecorder::Count(audio::AudioOperation::Play, "sfx_boxTonjok"),
              1);
    EXPECT_TRUE(Pool()->IsInvoking(BoxJumpPoolManager::MTD_SPAWN_BOX)) << "the next box waits the miss delay";
    EXPECT_EQ(Settings()->stackCount, 0);
    EXPECT_FLOAT_EQ(Character()->transform()->position().x, 0.0f) << "the character keeps its column";
    // A second hit while the shake runs does not lengthen it.
    RunFor(0.5);
    Settings()->StartCoroutine(Settings()->EnumActiveFlash());
    // This is 1.05 s after the first hit but only 0.55 s after the second call, which tells a
    // shake that keeps its first end from one that starts over.
    RunFor(0.55);
    EXPECT_FALSE(Settings()->cameraAnim->enabled());
}

TEST_F(BoxJumpHits, ATntHitCostsItsPenaltyAndRestartsTheTimeMission) {
    Json tuning = QuietTuning();
    // A chance of 100 on every level makes sure that the launch brings a TNT whatever level the
    // match is on.
    for (Json& level : tuning["difficultLevelParam"]) level["probabilityTNT"] = 100;
    Enter(tuning);
    // The flag is static and may still be set from an earlier test, so it is lowered before the
    // hit that has to raise it.
    GameTaskTriggerEventTimer::IsResetProgress = false;
    LaunchBox(true, true);
    BoxJumpTNT* tnt = SlidingTNT();
    ASSERT_NE(tnt, nullptr);
    EXPECT_EQ(SlidingBox(), nullptr);
    // The TNT heads for a point far past the middle, while a box stops there, so a TNT that hits
    // nobody leaves the field on the other side.
    EXPECT_FLOAT_EQ(SlidingTNT()->desPos().x, 50.0f);
    ASSERT_TRUE(RunUntil([] { return Points() != 500; }, 64 * 3));
    // The penalty is 30 here, against 20 for a hit by an ordinary box.
    EXPECT_EQ(Points(), 470);
    EXPECT_EQ(Combo(), 0);
    EXPECT_TRUE(GameTaskTriggerEventTimer::IsResetProgress);
    EXPECT_TRUE(Settings()->cameraAnim->enabled());
    EXPECT_EQ(SlidingTNT(), nullptr);
    EXPECT_TRUE(Pool()->boxTNTPool.contains(tnt));
    EXPECT_FALSE(tnt->gameObject()->activeSelf());
    EXPECT_TRUE(Pool()->IsInvoking(BoxJumpPoolManager::MTD_SPAWN_BOX));
}

TEST_F(BoxJumpHits, ATntJumpedOverMeetsTheFarRecyclerAndBringsTheNextBox) {
    Json tuning = QuietTuning();
    for (Json& level : tuning["difficultLevelParam"]) level["probabilityTNT"] = 100;
    Enter(tuning);
    auto* body = Character()->gameObject()->GetComponent<physics::Rigidbody2D>();
    // Without gravity and with its velocity set to zero the character hangs in the air, so the TNT
    // passes under it with no jump to time.
    body->SetGravityScale(0.0f);  // held above the TNT's path
    body->SetPosition({0.0f, -2.0f});
    body->SetVelocity({});
    LaunchBox(false, true);
    BoxJumpTNT* tnt = SlidingTNT();
    ASSERT_NE(tnt, nullptr);
    // The points do not change when the TNT is avoided, so the wait is for the moment when the TNT
    // is switched off.
    ASSERT_TRUE(RunUntil([tnt] { return !tnt->gameObject()->activeSelf(); }, 64 * 5));
    EXPECT_LT(tnt->transform()->position().x, -5.0f) << "it passed the middle to the left recycler";
    EXPECT_EQ(Points(), 500);
    EXPECT_EQ(Combo(), 3);
    // The draws are not scripted here: the next launch may be immediate or delayed, and at a
    // chance of 100 it may be another TNT. Any of the three shows that the game goes on.
    EXPECT_TRUE(SlidingBox() || SlidingTNT() || Pool()->IsInvoking(BoxJumpPoolManager::MTD_SPAWN_BOX));
}

TEST_F(BoxJumpHits, TheShieldAbsorbsExactlyOneSideHit) {
    Enter(QuietTuning());
    // The flag says that the ability is in use and the call shows the shield. The test sets both
    // by hand in place of a purchase or a button.
    AbilityManager::IsActiveAbility = true;
    Game()->SetAbility(true);
    EXPECT_TRUE(Game()->objAbilityShield->activeSelf());
    LaunchBox(true);
    BoxJumpMovement* box = SlidingBox();
    // An absorbed hit leaves the points at 500, so the test waits for the box to vanish.
    ASSERT_TRUE(RunUntil([box] { return !box->gameObject()->activeSelf(); }, 64 * 3));
    EXPECT_EQ(Points(), 500);
    EXPECT_EQ(Combo(), 3);
    // The shield is used up by the hit itself: the flag falls, the shield is hidden and its
    // breaking effect appears.
    EXPECT_FALSE(AbilityManager::IsActiveAbility);
    EXPECT_FALSE(Game()->objAbilityShield->activeSelf());
    EXPECT_TRUE(Game()->objShieldBreak->activeSelf());
    EXPECT_TRUE(Pool()->IsInvoking(BoxJumpPoolManager::MTD_SPAWN_BOX)) << "the box still goes and the next one waits";
    ClearBoxes();
    LaunchBox(true);
    ASSERT_TRUE(RunUntil([] { return Points() != 500; }, 64 * 3));
    // The full 20 points are lost, so nothing of the shield carries over to the next hit.
    EXPECT_EQ(Points(), 480) << "the second hit is penalised";
}

TEST_F(BoxJumpHits, ATntHitOnTheShieldLeavesTheMissionAlone) {
    Json tuning = QuietTuning();
    for (Json& level : tuning["difficultLevelParam"]) level["probabilityTNT"] = 100;
    Enter(tuning);
    GameTaskTriggerEventTimer::IsResetProgress = false;
    AbilityManager::IsActiveAbility = true;
    Game()->SetAbility(true);
    LaunchBox(true, true);
    // Neither points nor mission change on an absorbed hit, so the falling ability flag is the
    // sign that the TNT has arrived.
    ASSERT_TRUE(RunUntil([] { return !AbilityManager::IsActiveAbility; }, 64 * 3));
    EXPECT_EQ(Points(), 500);
    // The shield stops the whole effect of the TNT and not only the lost points, so a mission on
    // time keeps its progress.
    EXPECT_FALSE(GameTaskTriggerEventTimer::IsResetProgress);
}

} // namespace
} // namespace testing_support
