// The slingshot match in a real window: the scene is drawn, and a mouse drag
// downward, reaching the game as touch 0, aims and launches the character up.
#include "client/games/slingshot/SlingshotGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/client/games/GameWindowTest.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"

namespace testing_support {
namespace {

using SlingshotWindowTest = GameWindowTest<SlingshotMatchTest>;

TEST_F(SlingshotWindowTest, TheMatchIsDrawnAndAMouseDragLaunches) {
    Install(QuietTuning());
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", true, kSlingshotGameScene));
    RunWindow([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME && Settings()->SlingshootUpdater.Count() > 0; }, 600);
    ASSERT_EQ(Game()->gameState, GAME_STATE::ON_GAME);
    RunFrames(30);
    EXPECT_GE(Colours("slingshot"), 6u);
    ASSERT_TRUE(Character()->isStanding());
    const float ground = Character()->transform()->position().y;
    // Down, past the threshold (the aim's anchor), a full pull below it, and released.
    Mouse(SDL_MOUSEBUTTONDOWN, {0.0f, -1.0f, 0.0f});
    RunFrames(1);
    Mouse(SDL_MOUSEMOTION, {0.0f, -1.6f, 0.0f});
    RunFrames(1);
    ASSERT_TRUE(Character()->isPress()) << "aiming";
    Mouse(SDL_MOUSEMOTION, {0.0f, -4.5f, 0.0f});
    RunFrames(1);
    Mouse(SDL_MOUSEBUTTONUP, {0.0f, -4.5f, 0.0f});
    RunFrames(10);
    EXPECT_TRUE(Character()->isOnFly());
    EXPECT_GT(Character()->transform()->position().y, ground + 0.5f) << "in the air";
}

} // namespace
} // namespace testing_support
