// The box-jump match in a real window: the scene is drawn, and a mouse click
// on the sky, reaching the game as touch 0, makes the character jump.
#include "client/games/boxjump/BoxJumpGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/client/games/GameWindowTest.hpp"
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"

namespace testing_support {
namespace {

using BoxJumpWindowTest = GameWindowTest<BoxJumpMatchTest>;

TEST_F(BoxJumpWindowTest, TheMatchIsDrawnAndAMouseClickJumps) {
    Install(QuietTuning());
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", true, kBoxJumpGameScene));
    RunWindow([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 600);
    ASSERT_EQ(Game()->gameState, GAME_STATE::ON_GAME);
    RunFrames(30);
    EXPECT_GE(Colours("boxjump"), 6u);
    ASSERT_TRUE(Character()->isAllowJump());
    const float ground = Character()->transform()->position().y;
    Mouse(SDL_MOUSEBUTTONDOWN, {1.0f, 1.0f, 0.0f});
    RunFrames(1);
    Mouse(SDL_MOUSEBUTTONUP, {1.0f, 1.0f, 0.0f});
    RunFrames(10);
    EXPECT_FALSE(Character()->isAllowJump());
    EXPECT_GT(Character()->transform()->position().y, ground + 0.5f) << "in the air";
}

} // namespace
} // namespace testing_support
