// The jewel-catch match in a real window: the scene is drawn, and the mouse,
// held on the tray and moved, drags it. It needs a display and skips without one.
#include "client/games/catch/CatchGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/client/games/GameWindowTest.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace testing_support {
namespace {

using CatchWindowTest = GameWindowTest<CatchMatchTest>;

TEST_F(CatchWindowTest, TheMatchIsDrawnAndTheMouseDragsTheTray) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", true, kCatchGameScene));
    RunWindow([] { return Catch() && Catch()->gameState == GAME_STATE::ON_GAME; }, 600);
    ASSERT_EQ(Catch()->gameState, GAME_STATE::ON_GAME);
    RunFrames(120);
    EXPECT_GE(Colours("catch"), 6u);

    const engine::Vector3 grip = Tray()->position() + engine::Vector3{0.0f, 1.2f, 0.0f};
    Mouse(SDL_MOUSEBUTTONDOWN, grip);
    RunFrames(1);
    for (int i = 1; i <= 10; ++i) {
        Mouse(SDL_MOUSEMOTION, grip + engine::Vector3{-0.15f * static_cast<float>(i), 0.0f, 0.0f});
        RunFrames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, grip + engine::Vector3{-1.5f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_NEAR(Tray()->position().x, grip.x - 1.5f, 0.1f);
}

} // namespace
} // namespace testing_support
