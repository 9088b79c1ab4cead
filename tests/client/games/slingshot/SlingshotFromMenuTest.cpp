// The road a player takes: signed in on the local backend, the slingshot
// event picked on the menu's home row, a tier paid, and the match played on
// the title's own tuning, with the sponsor's sign and skin, to its result.
#include <gtest/gtest.h>

#include "client/brand/BrandPlacementOnGame.hpp"
#include "client/games/slingshot/SlingshootTemplates.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using SlingshotFromMenu = SlingshotMatchTest;

TEST_F(SlingshotFromMenu, TheDemoEventOpensTheSlingshotOnTheTitlesTuningWithTheSponsor) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(PayFirstTierFromMenu("game_slingshot")) << "the home row shows the slingshot event";

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.eventID, "ev_slingshot");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.gameName, "Slingshot");
    ASSERT_TRUE(RunUntil([] { return Game()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_EQ(Settings()->smashAttribut.difficultLevelParam.size(), 6u);

    // The sponsor's main picture on the large sign and every platform, and its character skin.
    auto* placement = engine::GameObject::FindObjectOfType<BrandPlacementOnGame>();
    ASSERT_NE(placement, nullptr);
    ASSERT_FALSE(placement->mainSpriteBrand.IsEmpty());
    EXPECT_EQ(Settings()->brandSpriteMain->sprite, placement->mainSpriteBrand.key);
    EXPECT_TRUE(Settings()->brandSpriteMain->transform()->parent()->gameObject()->activeSelf());
    for (int ring = 0; ring < SlinsgshootPool::platformSize; ++ring)
        EXPECT_EQ(Platform(ring)->brandAds->sprite, placement->mainSpriteBrand.key) << ring;
    EXPECT_EQ(Character()->anime->runtimeAnimatorController(), slingshot::BrandCharacterController());

    ASSERT_TRUE(RunUntilResult(64 * 75));
}

} // namespace
} // namespace testing_support
