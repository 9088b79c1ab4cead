#pragma once
// Whole minion matches on the match harness. The tuning is the shipped
// default unless a test changes it before entering. Spawns are placed by
// scripting the entry draws (side, coordinate, drift) before a spawn; taps go
// through the input as a finger's would, so both the event system (the tap
// on an object) and the manager (the destroyer at the finger) see them.
#include "client/games/minion/MinionGameManager.hpp"
#include "client/games/minion/MinionGamePool.hpp"
#include "client/games/minion/MinionGameSingleton.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Vector2.hpp"
#include "tests/support/match/MatchTest.hpp"

class MinionNormalBehaviour;
class MinionPlaneBehaviour;

namespace testing_support {

class MinionMatchTest : public MatchTest {
protected:
    static constexpr const char* kGameId = "game_minion";
    enum Side { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

    MinionMatchTest();

    /// The default tuning record, for a test to change and Install.
    static Json DefaultTuning();
    /// The game entry's "minionCrushAttribut" (a test may put anything there).
    static void Install(const Json& minionCrushAttribut);
    /// A quiet tuning: a long match, nothing spawns by itself and the level never changes.
    static Json QuietTuning();

    /// Enters the minion scene (practice unless told); true once it plays.
    bool EnterMinion(MODE_EVENT mode = MODE_EVENT::practice);

    /// Takes a minion of `kind` (negative: the jackpot minion) out of its
    /// queue and spawns it from `side` at `along` on that edge with `drift`.
    static MinionNormalBehaviour* SpawnMinion(int kind, Side side, float along, float drift = 0.0f);
    static MinionPlaneBehaviour* SpawnPlane(Side side, float along, float drift = 0.0f);
    /// Teleports a spawned object to a world point, keeping its velocity.
    static void Hold(engine::Component& object, engine::Vector2 at, engine::Vector2 velocity = {});

    /// A finger down on the world point this frame (then up on the next).
    void Tap(engine::Vector2 world);
    static engine::Vector2 ScreenOf(engine::Vector2 world);

    static MinionGameManager* Game();
    static MinionGameSingleton* Settings() { return MinionGameSingleton::Instance.Get(); }
    static MinionGamePool* Pool() { return MinionGamePool::Instance.Get(); }
    /// Active effect objects of the given name ("Destroyer", "Explode", "Smoke").
    static std::vector<engine::GameObject*> ActiveEffects(const std::string& name);
    static int Points();
    static int Combo();
};

} // namespace testing_support
