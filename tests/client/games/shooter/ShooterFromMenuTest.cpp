// The road a player takes: signed in on the local backend, the shooter event's
// tier paid from the menu's home row, and the match played on the title's own
// tuning to its result.
#include <gtest/gtest.h>

#include "client/games/shooter/ShooterGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using ShooterFromMenu = ShooterMatchTest;

TEST_F(ShooterFromMenu, TheDemoEventOpensTheShooterOnTheTitlesTuning) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(PayFirstTierFromMenu(kGameId)) << "the home row shows the shooter event";

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_shooter");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.gameName, kShooterGameName);
    ASSERT_TRUE(RunUntil([] { return Game()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_EQ(Settings()->shooterAttribut.difficultLevelParam.size(), 6u);
    ASSERT_TRUE(RunUntil([] { return Settings()->enemySpawnCount() > 0; }, 64 * 10)) << "enemies come on the title's tuning";
    ASSERT_TRUE(RunUntilResult(64 * 100));
}

} // namespace
} // namespace testing_support
