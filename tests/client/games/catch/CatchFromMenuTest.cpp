// The road a player takes: signed in on the local backend, a tier of the demo
// event paid from the menu, and the jewel-catch match played on the title's
// own tuning to its result.
#include <gtest/gtest.h>

#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using CatchFromMenu = CatchMatchTest;

TEST_F(CatchFromMenu, TheDemoEventOpensTheJewelCatchOnTheTitlesTuning) {
    ASSERT_TRUE(PayDemoTierFromMenu());

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Catch() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_catch");
    ASSERT_TRUE(RunUntil([] { return Catch()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_EQ(Settings()->catchAttribut.difficultLevelParam.size(), 6u);
    EXPECT_EQ(Settings()->catchAttribut.jewelNormalAttribut.size(), Pool()->prefabJewelNormal.size());
    ASSERT_TRUE(RunUntilResult(64 * 70));
    EXPECT_GT(Settings()->catchAnalytic.THD, 0);
}

} // namespace
} // namespace testing_support
