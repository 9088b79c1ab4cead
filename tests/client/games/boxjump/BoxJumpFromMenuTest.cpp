// The road a player takes: signed in on the local backend, the box-jump event
// picked on the menu's home row, a tier paid, and the match played on the
// title's own tuning to its result.
#include <gtest/gtest.h>

#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using BoxJumpFromMenu = BoxJumpMatchTest;

TEST_F(BoxJumpFromMenu, TheDemoEventOpensTheBoxJumpOnTheTitlesTuning) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(PayFirstTierFromMenu("game_box")) << "the home row shows the box-jump event";

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_box");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.eventID, "ev_box");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.gameName, "Box Jump");
    ASSERT_TRUE(RunUntil([] { return Game()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_EQ(Settings()->jumpBoxAttribut.difficultLevelParam.size(), 6u);
    ASSERT_TRUE(RunUntilResult(64 * 75));
}

} // namespace
} // namespace testing_support
