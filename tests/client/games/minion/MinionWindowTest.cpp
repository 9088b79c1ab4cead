// The minion match in a real window: the scene is drawn, and a mouse click on
// a minion kills it, with the destroyer at the pointer.
#include "client/games/minion/MinionGame.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "tests/client/games/GameWindowTest.hpp"
#include "tests/client/games/minion/MinionMatchTest.hpp"

namespace testing_support {
namespace {

using MinionWindowTest = GameWindowTest<MinionMatchTest>;

TEST_F(MinionWindowTest, TheMatchIsDrawnAndAClickKillsTheMinionUnderThePointer) {
    ASSERT_TRUE(EnterMinion());
    RunFrames(120);  // minions cross on the default tuning
    EXPECT_GE(Colours("minion"), 6u);

    // No more spawns, so that the click finds the one minion placed for it.
    for (MinionAttribut& kind : Settings()->minionAttribut.minionNormalAttribut) kind.spawnRate = 10000.0f;
    Settings()->minionAttribut.planeAttribut.spawnRate = 10000.0f;
    MinionNormalBehaviour* minion = SpawnMinion(2, kTop, 0.0f);
    ASSERT_NE(minion, nullptr);
    Hold(*minion, {0.6f, -1.0f});
    RunFrames(2);
    const int points = Points();
    Mouse(SDL_MOUSEBUTTONDOWN, {0.6f, -1.0f, 0.0f});
    RunFrames(1);
    Mouse(SDL_MOUSEBUTTONUP, {0.6f, -1.0f, 0.0f});
    RunFrames(2);
    EXPECT_TRUE(minion->onTouched());
    EXPECT_EQ(Points(), points + minion->scoreAdd());
    EXPECT_FALSE(ActiveEffects("Destroyer").empty()) << "the destroyer at the pointer";
}

} // namespace
} // namespace testing_support
