// The road a player takes: signed in on the local backend, the minion event's
// tier paid from the menu's home row, and the match played on the title's own
// tuning to its result.
#include <gtest/gtest.h>

#include "client/games/minion/MinionGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/client/games/minion/MinionMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using MinionFromMenu = MinionMatchTest;

TEST_F(MinionFromMenu, TheDemoEventOpensTheMinionGameOnTheTitlesTuning) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(PayFirstTierFromMenu(kGameId)) << "the home row shows the minion event";

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_minion");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.gameName, kMinionGameName);
    ASSERT_TRUE(RunUntil([] { return Game()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_EQ(Settings()->minionAttribut.difficultLevelParam.size(), 6u);
    EXPECT_EQ(Settings()->minionAttribut.minionNormalAttribut.size(), Pool()->prefabsMinionNormal.size());
    ASSERT_TRUE(RunUntil([] { return Pool()->objectsCreated() > 12 || !Pool()->minionNormalPool[0].size(); }, 64 * 10))
        << "minions come on the title's tuning";
    ASSERT_TRUE(RunUntilResult(64 * 70));
}

} // namespace
} // namespace testing_support
