// Bombs: the throw toward the middle, the fuse from the landing with its
// counter, the explosion and its blast area, a defusing tap, and the end of
// the match.
#include <gtest/gtest.h>

#include "client/games/slingshot/SlingshootBom.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

// Bombs normally depend on chance, so the fixture scripts the random draws and switches a chosen
// platform's bomb on directly.
class SlingshotBomb : public SlingshotMatchTest {
protected:
    void Enter(float bombDelay) {
        Json tuning = QuietTuning();
        // Every level gets the same delay, so the fuse does not depend on the level the match is
        // at.
        for (Json& level : tuning["difficultLevelParam"]) level["bombDelay"] = bombDelay;
        Install(tuning);
        ASSERT_TRUE(EnterSlingshot());
    }
    /// Throws ring entry 0's bomb: virus or fire, from the right or left, slow and low.
    static SlingshootBom* Throw(bool virus, bool fromRight) {
        SlingshootBom* bomb = Platform(0)->theBomb->GetComponent<SlingshootBom>();
        // The values are used up in order as the bomb is switched on: the first chooses virus or
        // fire and the second the side. The script must be set before SetActive and cleared after
        // it, so that later draws are not affected. Another draw added to the throw would shift
        // these values.
        engine::Random::Script({virus ? 1.0 : 0.0, fromRight ? 1.0 : 0.0, 1.0, 4.0, 0.0});
        Platform(0)->theBomb->SetActive(true);
        engine::Random::ClearScript();
        return bomb;
    }
};

// Ties go to the even number: 2.5 shows 2 and 1.5 also shows 2, while 0.5 shows 0. Rounding halves
// up would give 3, 2 and 1.
TEST(SlingshotBombCounter, TheFuseShowsToTheNearestWholeSecondHalvesToEven) {
    const struct {
        float fuse;
        int shown;
    } cases[] = {{2.5f, 2}, {1.5f, 2}, {0.5f, 0}, {2.6f, 3}, {2.4f, 2}, {0.2f, 0}};
    for (const auto& c : cases) EXPECT_EQ(SlingshootBom::CounterValue(c.fuse), c.shown) << c.fuse;
}

// The fuse must stay at its full 2.0 s during the flight and start to fall with the landing, so a
// long throw does not shorten the time to react.
TEST_F(SlingshotBomb, ABombIsThrownTowardTheMiddleAndItsFuseRunsFromItsLanding) {
    Enter(2.0f);
    SlingshootBom* bomb = Throw(true, true);
    EXPECT_TRUE(bomb->isVirus());
    EXPECT_NEAR(bomb->transform()->localPosition.x, 2.1f, 1e-4f);
    EXPECT_LT(bomb->thisRbd->velocity().x, 0.0f) << "from the right, to the left";
    EXPECT_FALSE(bomb->isGrounded());
    EXPECT_EQ(bomb->bomArea->name, "virusBomb");
    EXPECT_FLOAT_EQ(bomb->fuse(), 2.0f);
    ASSERT_TRUE(RunUntil([bomb] { return bomb->isGrounded(); }, 64 * 3)) << "it lands on its floor";
    EXPECT_LT(bomb->fuse(), 2.0f);
    // About 1.4 s of the fuse are left after this, which the counter rounds to 1.
    RunFor(0.6);
    EXPECT_EQ(bomb->txtCounter->text, "1");
    // The counter is held 0.6 above the bomb.
    EXPECT_NEAR(bomb->txtTransform->position().y, bomb->transform()->position().y + 0.6f, 1e-3f);
    // Read while the bomb still lies there, because the blast is compared with this height after
    // the bomb has been switched off.
    const float y = bomb->transform()->position().y;
    ASSERT_TRUE(RunUntil([bomb] { return !bomb->gameObject()->activeSelf(); }, 64 * 3)) << "it explodes";
    EXPECT_TRUE(bomb->bomArea->activeSelf());
    // The blast area is centred across the field wherever the bomb lies, and takes only its height
    // from the bomb.
    EXPECT_NEAR(bomb->bomArea->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(bomb->bomArea->transform()->position().y, y, 0.05f);
}

// A delay of 0 does not explode the bomb in the air: it has to land first, and the next frame sets
// it off.
TEST_F(SlingshotBomb, WithNoFuseABombExplodesTheFrameAfterItLands) {
    Enter(0.0f);
    SlingshootBom* bomb = Throw(false, false);
    EXPECT_FALSE(bomb->isVirus());
    EXPECT_GT(bomb->thisRbd->velocity().x, 0.0f) << "from the left, to the right";
    EXPECT_EQ(bomb->bomArea->name, "fireBomb");
    ASSERT_TRUE(RunUntil([bomb] { return bomb->isGrounded(); }, 64 * 3));
    Frames(1);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_TRUE(bomb->bomArea->activeSelf());
}

TEST_F(SlingshotBomb, ATapDefusesTheBomb) {
    // Five seconds leave room for the landing and the tap before the fuse runs out.
    Enter(5.0f);
    SlingshootBom* bomb = Throw(false, true);
    ASSERT_TRUE(RunUntil([bomb] { return bomb->isGrounded(); }, 64 * 3));
    RunFor(0.5);
    const engine::Vector3 at = bomb->transform()->position();
    // Touches are given as fractions of the screen, so the bomb's world position is converted
    // before tapping on it.
    const engine::Vector3 viewport = engine::Camera::main()->WorldToViewportPoint(at);
    Touch({viewport.x, viewport.y}, engine::TouchPhase::Began);
    Touch({viewport.x, viewport.y}, engine::TouchPhase::Ended);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_TRUE(bomb->bomSpriteTrans->activeSelf()) << "the defused bomb shows where it was";
    EXPECT_NEAR(bomb->bomSpriteTrans->transform()->position().x, at.x, 0.05f);
    EXPECT_FALSE(bomb->bomArea->activeSelf());
    // Longer than the whole fuse of 5 s, so an explosion that was only delayed would be seen.
    RunFor(6.0);
    EXPECT_FALSE(bomb->bomArea->activeSelf()) << "a defused bomb never explodes";
}

TEST_F(SlingshotBomb, TheEndOfTheMatchSwitchesABombOff) {
    // The fuse is far longer than the rest of the match, so the bomb cannot have gone off by
    // itself when it is found inactive.
    Enter(5.0f);
    SlingshootBom* bomb = Throw(true, false);
    Game()->SetTimeDuration(0.05);
    ASSERT_TRUE(RunUntil([] { return GameManagerPVP::IsGameOver; }, 64));
    // Lets the bomb's own update notice the end of the match before it is checked.
    Frames(2);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    // It must be switched off without a blast, as an explosion would also leave the bomb inactive.
    EXPECT_FALSE(bomb->bomArea->activeSelf());
}

} // namespace
} // namespace testing_support
