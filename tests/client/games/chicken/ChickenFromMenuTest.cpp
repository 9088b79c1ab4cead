// The road a player takes to the chicken game: signed in on the local
// backend, a tier of the demo chicken event paid from the menu, and the match
// played on the title's own tuning to its result.
#include <gtest/gtest.h>

#include "client/models/TemporaryData.hpp"
#include "tests/client/games/chicken/ChickenMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using ChickenFromMenu = ChickenMatchTest;

TEST_F(ChickenFromMenu, TheDemoEventOpensTheChickenGameOnTheTitlesTuning) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(PayFirstTierFromMenu("game_chicken"));

    LogCapture log;  // a refused tuning or a broken sprite set would be logged here
    ASSERT_TRUE(RunUntil([] { return Chicken() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_chicken");
    ASSERT_TRUE(RunUntil([] { return Chicken()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_FALSE(log.Contains("sprite set"));
    EXPECT_EQ(Settings()->chickenAttribut.chickenEnemy.size(), Pool()->chickenEnemyAsset.size());
    RunFor(5.0);
    EXPECT_GT(Pool()->objectsCreated(), 0);
    EXPECT_GE(Settings()->updateChicken.Count(), 1) << "chickens are walking";
    ASSERT_TRUE(RunUntilResult(64 * 70));
}

} // namespace
} // namespace testing_support
